// Start-up: the application object, its name, icon and style, the main window maximised with
// the info page on top, then the message loop until the window closes.

#include <QApplication>
#include <memory>

#include "model/galaxystate.h"
#include "ui/startup.h"
#include "ui/unit1.h"

int main(int argc, char* argv[]) {
  // The layout is in device pixels and is never scaled, whatever the screen's resolution.
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  QApplication application(argc, argv);
  PrepareApplication(application);
  auto state = std::make_unique<sternwirbel::GalaxyState>();
  TForm1 Form1(*state);
  Form1.showMaximized();
  return QApplication::exec();
}
