// Start-up: the application object, the language, the application's name, icon and style, the
// main window maximised with the info page on top (or a lesson given on the command line) and
// the site's address for the QR codes (--adresse), then the message loop until the window
// closes.

#include <QApplication>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "handlers/lesson.h"
#include "model/galaxystate.h"
#include "ui/aidspanel.h"
#include "ui/startup.h"
#include "ui/unit1.h"

int main(int argc, char* argv[]) {
  // The layout is in device pixels and is never scaled, whatever the screen's resolution.
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  QApplication application(argc, argv);
  // A lesson on the command line (--sterne 11000 --lehrhilfen 1 ...). The toolkit has taken
  // its own options out of argv by now.
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  QString siteAddress;
  const sternwirbel::LessonReading lesson = ChooseLanguageAndLesson(arguments, &siteAddress);
  PrepareApplication(application);
  auto state = std::make_unique<sternwirbel::GalaxyState>();
  TForm1 Form1(*state);
  Form1.Aids().SetSiteAddress(siteAddress);
  Form1.showMaximized();
  if (!arguments.empty()) Form1.Aids().OpenLesson(lesson);
  return QApplication::exec();
}
