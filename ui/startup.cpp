#include "ui/startup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>
#include <cstdlib>
#include <memory>

#include "handlers/lessonlink.h"
#include "ui/accessiblefactory.h"
#include "ui/resources/fonts.h"
#include "ui/resources/pictures.h"
#include "ui/resources/qttext.h"
#include "ui/resources/visualstyle.h"

void PrepareApplication(QApplication& application) {
  QApplication::setApplicationName(QStringLiteral("Sternwirbel"));
  QApplication::setApplicationVersion(QStringLiteral("1.0.0.0"));
  QApplication::setWindowIcon(ApplicationIcon());
  InstallAccessibleFactory();
  InstallFontSubstitutes();
  if (!ApplyVisualStyle(application, kStartStyleName)) {
    QMessageBox::critical(nullptr, QApplication::applicationName(),
                          QtText(sternwirbel::TextId::StyleNotFound).arg(kStartStyleName));
  }
}

namespace {

// Qt's own texts (the buttons of message boxes, the file dialog) in the program's language,
// from the system's Qt translations; none is needed for English, Qt's own language. Without
// the file, Qt speaks English.
void LoadToolkitTranslations() {
  static QTranslator* toolkit = nullptr;
  if (toolkit) {
    QCoreApplication::removeTranslator(toolkit);
    delete toolkit;
    toolkit = nullptr;
  }
  const QString language = FromUtf8(sternwirbel::CurrentLanguage());
  if (language == QLatin1String("en")) return;
  auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
  if (translator->load(QStringLiteral("qtbase_") + language,
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    toolkit = translator.release();
    QCoreApplication::installTranslator(toolkit);
  }
}

// Qt's numbers (a spin box's digits, its decimal mark) in the program's language, not in the
// system's: under an Arabic system locale a QSpinBox would show Arabic-Indic digits beside
// every other number's Latin ones. For every widget made after it.
void UseLanguageForNumbers() {
  QLocale::setDefault(QLocale(FromUtf8(sternwirbel::CurrentLanguage())));
}

}  // namespace

sternwirbel::LessonReading ChooseLanguageAndLesson(const std::vector<std::string>& arguments,
                                                   QString* siteAddress) {
  sternwirbel::SetLanguage(sternwirbel::LanguageFromEnvironment(
      [](const char* name) -> const char* { return std::getenv(name); }));
  sternwirbel::ProgramArguments program = sternwirbel::ReadProgramArguments(arguments);
  // A language on the command line wins; the lesson is read again so that what it says about
  // itself is in that language too.
  if (!program.lesson.lesson.language.empty()) {
    sternwirbel::SetLanguage(program.lesson.lesson.language);
    program = sternwirbel::ReadProgramArguments(arguments);
  }
  LoadToolkitTranslations();
  UseLanguageForNumbers();
  if (siteAddress != nullptr) *siteAddress = FromUtf8(program.siteAddress);
  return program.lesson;
}
