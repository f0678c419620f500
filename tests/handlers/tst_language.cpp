// The language of the texts: which one the user's settings name, how a locale or language tag
// names one, and the language-dependent pieces the texts are made of (decimal mark, gaps).
// No toolkit: the rules live in the handlers.

#include <QtTest>
#include <map>
#include <string>

#include "handlers/texts.h"

using namespace sternwirbel;

namespace {

// The environment LanguageFromEnvironment reads in a test: a variable absent from the map is
// not set.
std::map<std::string, std::string>& Environment() {
  // A function-local static is built at the first call and then lives for the whole run. The test
  // writes through the returned reference what TestVariable reads, so entries also outlive the row
  // that set them.
  static std::map<std::string, std::string> variables;
  return variables;
}

// Stands in for the lookup that LanguageFromEnvironment is handed. An absent name gives nullptr,
// while a variable set to the empty string gives a pointer to "", so the two cases stay apart. The
// pointer belongs to the map's string and ends when that entry is changed or cleared.
const char* TestVariable(const char* name) {
  const auto found = Environment().find(name);
  return found == Environment().end() ? nullptr : found->second.c_str();
}

// A row's value of a variable; "-" for not set.
const QString kUnset = QStringLiteral("-");

}  // namespace

// Qt Test runs a slot once for each row of the _data slot of the same name. The language is state
// shared by the whole program, so the slots that depend on it set it themselves and cleanup puts
// German back.
class TestLanguage : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this after every row, a failed one included, so a row that chose English cannot
  // colour the next one.
  void cleanup() { SetLanguage("de"); }

  void languageFromEnvironment_data() {
    QTest::addColumn<QString>("language");  // LANGUAGE
    QTest::addColumn<QString>("all");       // LC_ALL
    QTest::addColumn<QString>("messages");  // LC_MESSAGES
    QTest::addColumn<QString>("lang");      // LANG
    QTest::addColumn<QString>("expected");
    const QString u = kUnset;
    QTest::newRow("nothing set") << u << u << u << u << "de";
    QTest::newRow("LANG en") << u << u << u << "en_US.UTF-8"
                             << "en";
    QTest::newRow("LANG de") << u << u << u << "de_DE.UTF-8"
                             << "de";
    QTest::newRow("LANG C") << u << u << u << "C"
                            << "de";
    QTest::newRow("LANG POSIX") << u << u << u << "POSIX"
                                << "de";
    QTest::newRow("LANG C.UTF-8") << u << u << u << "C.UTF-8"
                                  << "de";
    QTest::newRow("LANG a language the catalogue lacks") << u << u << u << "fr_FR.UTF-8"
                                                         << "de";
    QTest::newRow("LANG just en") << u << u << u << "en"
                                  << "en";
    QTest::newRow("LANG in capitals") << u << u << u << "EN"
                                      << "en";
    QTest::newRow("LANGUAGE first of its list") << "en_GB:de" << u << u << "de_DE.UTF-8"
                                                << "en";
    // The first entry alone decides. "fr" is not in the catalogue, so the answer is German at
    // once; neither the "en" later in the list nor the en_US of LANG is asked.
    QTest::newRow("LANGUAGE only its first counts") << "fr:en" << u << u << "en_US.UTF-8"
                                                    << "de";
    // An empty variable counts like one that is not set: the search goes on past LC_ALL and
    // LC_MESSAGES to LANG and finds en.
    QTest::newRow("LANGUAGE empty is skipped") << "" << u << u << "en_US.UTF-8"
                                               << "en";
    QTest::newRow("LC_ALL before LANG") << u << "de_DE.UTF-8" << u << "en_US.UTF-8"
                                        << "de";
    QTest::newRow("LC_ALL before LC_MESSAGES") << u << "en_US.UTF-8"
                                               << "de_DE.UTF-8" << u << "en";
    QTest::newRow("LANGUAGE before LC_ALL") << "de"
                                            << "en_US.UTF-8" << u << u << "de";
    QTest::newRow("LC_MESSAGES before LANG") << u << u << "en_US.UTF-8"
                                             << "de"
                                             << "en";
    // Two rules at once: the empty LC_ALL is passed over, and LC_MESSAGES with en_GB is asked
    // before LANG with de_AT.
    QTest::newRow("LC_ALL empty is skipped") << u << ""
                                             << "en_GB.UTF-8"
                                             << "de_AT"
                                             << "en";
    QTest::newRow("everything empty") << ""
                                      << ""
                                      << ""
                                      << ""
                                      << "de";
  }
  void languageFromEnvironment() {
    QFETCH(QString, language);
    QFETCH(QString, all);
    QFETCH(QString, messages);
    QFETCH(QString, lang);
    QFETCH(QString, expected);
    // The map is shared by all rows, so without this a LANGUAGE set by one row would still outrank
    // the LANG of a later one.
    Environment().clear();
    const std::pair<const char*, QString> variables[] = {
        {"LANGUAGE", language}, {"LC_ALL", all}, {"LC_MESSAGES", messages}, {"LANG", lang}};
    // Only "-" leaves a variable out. An empty value is stored, which is what the rows about empty
    // variables need.
    for (const auto& [name, value] : variables)
      if (value != kUnset) Environment()[name] = value.toStdString();
    QCOMPARE(QString::fromStdString(std::string(LanguageFromEnvironment(TestVariable))), expected);
  }

  // Locale names and language tags are matched by their primary subtag alone, whatever its
  // case (language tags ignore case); a longer or shorter code is another language.
  void languageOfLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");
    QTest::newRow("locale") << "en_US.UTF-8"
                            << "en";
    QTest::newRow("language tag") << "en-GB"
                                  << "en";
    // The "@" ends the language code just as "_", "-", "." and ":" do in the rows around it.
    QTest::newRow("modifier") << "en@shaw"
                              << "en";
    QTest::newRow("LANGUAGE list") << "en:de"
                                   << "en";
    QTest::newRow("capitals") << "EN"
                              << "en";
    QTest::newRow("mixed case tag") << "En-gb"
                                    << "en";
    QTest::newRow("German") << "de_CH.UTF-8"
                            << "de";
    QTest::newRow("C") << "C"
                       << "de";
    QTest::newRow("POSIX") << "POSIX"
                           << "de";
    QTest::newRow("empty") << ""
                           << "de";
    // Guards against comparing just the first two letters: the code here is "eng", which is not
    // "en", so the default German is the answer.
    QTest::newRow("a code that starts as en") << "eng_US"
                                              << "de";
    QTest::newRow("part of a code") << "e"
                                    << "de";
    QTest::newRow("not in the catalogue") << "fr_FR"
                                          << "de";
  }
  void languageOfLocale() {
    QFETCH(QString, locale);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(std::string(LanguageOfLocale(locale.toStdString()))), expected);
  }

  void setLanguage_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("generate");
    QTest::newRow("de") << "de"
                        << "de"
                        << "Galaxie erzeugen";
    QTest::newRow("en") << "en"
                        << "en"
                        << "Create galaxy";
    QTest::newRow("unknown chooses German") << "fr"
                                            << "de"
                                            << "Galaxie erzeugen";
  }
  void setLanguage() {
    QFETCH(QString, code);
    QFETCH(QString, current);
    QFETCH(QString, generate);
    // Starts from the other language, so that for "de" and "en" the next call has to change
    // something. For "de" the start is "en"; otherwise an ignored call could pass unnoticed.
    SetLanguage(code == "de" ? "en" : "de");
    SetLanguage(code.toStdString());
    QCOMPARE(QString::fromStdString(std::string(CurrentLanguage())), current);
    // The code alone is not enough: looking up a text has to follow the language too.
    QCOMPARE(QString::fromStdString(std::string(Text(TextId::Generate))), generate);
  }

  void oneDecimalText_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("de 1.3") << "de" << 1.3 << "1,3";
    QTest::newRow("en 1.3") << "en" << 1.3 << "1.3";
    QTest::newRow("de zero") << "de" << 0.0 << "0,0";
    QTest::newRow("en zero") << "en" << 0.0 << "0.0";
    QTest::newRow("de whole") << "de" << 12.0 << "12,0";
    QTest::newRow("en rounded down") << "en" << 6.84 << "6.8";
    QTest::newRow("en rounded up") << "en" << 6.86 << "6.9";
    // The carry runs into the whole part: 12.96 becomes 13.0, and the digit after the mark is
    // still written.
    QTest::newRow("de rounded up to a whole") << "de" << 12.96 << "13,0";
    QTest::newRow("de rounded to zero") << "de" << 0.04 << "0,0";
    // Rounding -0.04 to one decimal gives a negative zero, which plain formatting would print as
    // "-0.0". The sign has to go once nothing but zeros is left.
    QTest::newRow("en small negative shows no sign") << "en" << -0.04 << "0.0";
    QTest::newRow("de negative") << "de" << -1.26 << "-1,3";
    // Large numbers get no mark between the thousands.
    QTest::newRow("en many turns") << "en" << 1234.56 << "1234.6";
  }
  void oneDecimalText() {
    QFETCH(QString, language);
    QFETCH(double, value);
    QFETCH(QString, expected);
    // OneDecimalText takes its decimal mark from the current language, so this comes before the
    // call.
    SetLanguage(language.toStdString());
    QCOMPARE(QString::fromStdString(OneDecimalText(value)), expected);
  }

  // Every row fills its text with the two values "a" and "b".
  void fillText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("in order") << "%1 und %2"
                              << "a und b";
    QTest::newRow("in the other order") << "%2 before %1"
                                        << "b before a";
    QTest::newRow("one value twice") << "%1%1"
                                     << "aa";
    // There are two values, so %3 has nothing to put in and stays as written.
    QTest::newRow("gap without a value stays") << "%1 %3"
                                               << "a %3";
    // After a gap that stays, reading goes on directly behind it: %9 is kept and the %2 that
    // follows is still filled with "b".
    QTest::newRow("%9 without a value stays") << "%9%2"
                                              << "%9b";
    // Gaps count from %1, so %0 is ordinary text.
    QTest::newRow("%0 is no gap") << "%0"
                                  << "%0";
    // Nothing follows this percent sign, so the search for a digit has to stop at the end of the
    // text.
    QTest::newRow("percent at the end") << "100%"
                                        << "100%";
    QTest::newRow("no gaps") << "Pause"
                             << "Pause";
    // The quotation marks and the dot take several bytes in UTF-8. Filling works next to them and
    // must leave those bytes whole.
    QTest::newRow("multi-byte neighbours") << "„%1“·%2"
                                           << "„a“·b";
  }
  void fillText() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(FillText(text.toStdString(), {"a", "b"})), expected);
  }

  // A value that holds a gap's mark is put in as it is, not filled again.
  void fillTextValuesStayAsGiven() {
    // A second pass over the result would turn the inserted "%2" into "b" and give "b b".
    QCOMPARE(QString::fromStdString(FillText("%1 %2", {"%2", "b"})), QStringLiteral("%2 b"));
  }

  // A catalogue text's gaps filled in the current language.
  void fillTextById_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");
    QTest::newRow("de") << "de" << QStringLiteral("Stil 'Aqua' nicht gefunden.");
    QTest::newRow("en") << "en" << QStringLiteral("Style 'Aqua' not found.");
  }
  void fillTextById() {
    QFETCH(QString, language);
    QFETCH(QString, expected);
    SetLanguage(language.toStdString());
    // This overload takes the text's id: it looks the text up in the current language and then
    // fills its gap.
    QCOMPARE(QString::fromStdString(FillText(TextId::StyleNotFound, {"Aqua"})), expected);
  }
};

// The guiless main makes a core application only, so no display is needed. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
