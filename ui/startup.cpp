#include "ui/startup.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdlib>

#include "resources/fonts.h"
#include "resources/pictures.h"
#include "resources/qttext.h"
#include "resources/visualstyle.h"

void PrepareApplication(QApplication& application) {
  QApplication::setApplicationName(QStringLiteral("Sternwirbel"));
  QApplication::setApplicationVersion(QStringLiteral("1.0.0.0"));
  QApplication::setWindowIcon(ApplicationIcon());
  InstallFontSubstitutes();
  if (!ApplyVisualStyle(application, kStartStyleName)) {
    QMessageBox::critical(nullptr, QApplication::applicationName(),
                          QtText(sternwirbel::TextId::StyleNotFound).arg(kStartStyleName));
  }
}

sternwirbel::LessonReading ChooseLanguageAndLesson(const std::vector<std::string>& arguments) {
  sternwirbel::SetLanguage(sternwirbel::LanguageFromEnvironment(
      [](const char* name) -> const char* { return std::getenv(name); }));
  sternwirbel::LessonReading reading = sternwirbel::ReadLessonArguments(arguments);
  // A language on the command line wins; the lesson is read again so that what it says about
  // itself is in that language too.
  if (!reading.lesson.language.empty()) {
    sternwirbel::SetLanguage(reading.lesson.language);
    reading = sternwirbel::ReadLessonArguments(arguments);
  }
  return reading;
}
