// A lesson prepared as a link or a command line: good and bad values of every parameter, the
// link and command line written for the present settings, and a lesson put on the controls
// by the aids' handlers. No toolkit: the handlers run with fake controls and a fake window.

#include <QtTest>
#include <map>
#include <memory>
#include <set>

#include "fakecontrols.h"
#include "fakehost.h"
#include "handlers/aidhandlers.h"
#include "handlers/formhandlers.h"
#include "handlers/lesson.h"
#include "handlers/lessoncodes.h"
#include "handlers/lessonlink.h"
#include "handlers/texts.h"
#include "model/galaxy/mystery.h"
#include "model/galaxystate.h"

using namespace sternwirbel;

namespace {

// The aids' part of the window without a toolkit, recording what it was told.
class FakeAidControls : public AidControls {
 public:
  // The overrides keep the value of the latest call, so a test compares what the handlers last
  // told the window with what the state holds.
  void ShowAidsPanel(bool shown) override { panelShown = shown; }
  void ShowSpokeDirection(int degrees) override { spoke = degrees; }
  void ShowProjector(bool on) override { projector = on; }
  void SetClockText(const std::string& text) override { clock = text; }
  void SetCurveTitle(const std::string& text) override { title = text; }
  // The picture itself is dropped and only the number of calls is counted.
  void ShowRotationCurve(const Raster&) override { ++curves; }
  // Keeps just the two switches out of the aids, which lets a test see that state and window agree
  // on them.
  void ShowObserving(const TeachingAids& aids) override {
    doppler = aids.Doppler;
    slit = aids.Slit;
  }
  void ShowDataSet(DataSet shown) override { data = shown; }
  // Stored by the place on the panel, a later text replacing the earlier one. This is how a test
  // follows the copy button from one wording to the next.
  void SetPanelText(PanelText which, const std::string& text) override { texts[which] = text; }
  void ShowSlitDiagram(const Raster&) override {}
  void ShowPitchDiagram(const Raster&) override {}
  void ShowDopplerLegend(const Raster&) override {}
  void ShowMystery(bool, bool, const std::string&) override {}
  void CopyLesson(const Lesson& lesson) override { copied = lesson; }
  void ShowArms(const TeachingAids& aids, const std::string& text) override {
    arms = aids.Arms;
    resonances = aids.Resonances;
    armsReadout = text;
  }
  // Plays the input field: a test sets typedCode first and then calls OpenLessonCodeClick, which
  // reads it from here.
  std::string TypedLessonCode() const override { return typedCode; }
  // Records the lesson together with its code; the code is empty when the lesson is not one of the
  // worksheet steps.
  void ShowLessonQr(const Lesson& lesson, const std::string& code) override {
    qrLesson = lesson;
    qrCode = code;
  }
  void SavePicture(const std::string&) override {}

  bool panelShown = false;
  ArmMotion arms = ArmMotion::Fixed;
  bool resonances = false;
  std::string armsReadout;
  bool doppler = false;
  bool slit = false;
  DataSet data = DataSet::None;
  // Starts as no spoke and not as 0, because 0 is a real direction.
  int spoke = Lesson::kNoSpoke;
  bool projector = false;
  std::string clock;
  std::string title;
  int curves = 0;
  Lesson copied;
  std::map<PanelText, std::string> texts;
  std::string typedCode;
  Lesson qrLesson;
  // Differs from the empty string on purpose: "" is what a lesson without a code shows, so this
  // value means that no QR code was asked for yet.
  std::string qrCode = "none shown";
};

// The query of a lesson with one parameter changed, as a link gives it.
Lesson With(void (*change)(Lesson&)) {
  // Begins with the defaults, so a row names only the fields its query changes. A lambda without
  // captures converts to the function pointer this takes.
  Lesson lesson;
  change(lesson);
  return lesson;
}

// The aids' handlers on fake controls, made as the window makes them.
struct LessonFixture {
  // The order of the members matters twice. C++ builds them from top to bottom, and the handlers
  // take references to the state, host and controls above them, as the aids do to the form
  // handlers. The tests also unpack the fixture by position, so a new or moved member changes what
  // their names stand for.
  std::unique_ptr<GalaxyState> state = std::make_unique<GalaxyState>();
  FakeHost host;
  FakeControls controls;
  FakeAidControls aidControls;
  FormHandlers handlers{*state, host, controls};
  AidHandlers aids{*state, host, controls, aidControls, handlers};
  // Runs when all members exist, so the form is set up with the aids' handlers already in place.
  LessonFixture() { handlers.FormCreate(); }
};

}  // namespace

// Lets a Lesson be a column of a test table, which stores its values as QVariant. The macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(Lesson)

class TestLesson : public QObject {
  Q_OBJECT

 private slots:
  // Good values: the lesson they make, read from a link's query and from the command line.
  void goodValues_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<Lesson>("expected");
    // The only row without a parameter, and so the only one for which the reading must say that no
    // lesson was given.
    QTest::newRow("nothing") << "" << Lesson{};
    QTest::newRow("sterne lowest") << "sterne=4000" << With([](Lesson& l) { l.stars = 4000; });
    QTest::newRow("sterne highest") << "sterne=11000" << With([](Lesson& l) { l.stars = 11000; });
    QTest::newRow("schaerfe 20") << "schaerfe=20" << With([](Lesson& l) { l.sharpness = 20; });
    QTest::newRow("schaerfe 30") << "schaerfe=30" << With([](Lesson& l) { l.sharpness = 30; });
    QTest::newRow("inklination 80")
        << "inklination=80" << With([](Lesson& l) { l.inclination = 80; });
    QTest::newRow("geschwindigkeit 0")
        << "geschwindigkeit=0" << With([](Lesson& l) { l.speed = 0; });
    QTest::newRow("geschwindigkeit 200")
        << "geschwindigkeit=200" << With([](Lesson& l) { l.speed = 200; });
    QTest::newRow("lehrhilfen 1") << "lehrhilfen=1" << With([](Lesson& l) { l.aids = true; });
    // Naming a default value gives the default lesson, yet it still counts as a lesson given,
    // since the query is not empty.
    QTest::newRow("lehrhilfen 0") << "lehrhilfen=0" << Lesson{};
    // Direction 0 has to stay different from no spoke at all, or this lesson would equal the
    // default one.
    QTest::newRow("speiche 0") << "speiche=0" << With([](Lesson& l) { l.spoke = 0; });
    QTest::newRow("speiche 359") << "speiche=359" << With([](Lesson& l) { l.spoke = 359; });
    QTest::newRow("projektor 1") << "projektor=1" << With([](Lesson& l) { l.projector = true; });
    QTest::newRow("doppler 1") << "doppler=1" << With([](Lesson& l) { l.doppler = true; });
    QTest::newRow("doppler 0") << "doppler=0" << Lesson{};
    QTest::newRow("spalt 1") << "spalt=1" << With([](Lesson& l) { l.slit = true; });
    QTest::newRow("loesung 1") << "loesung=1" << With([](Lesson& l) { l.solution = true; });
    QTest::newRow("loesung 0") << "loesung=0" << Lesson{};
    QTest::newRow("resonanzen 1") << "resonanzen=1" << With([](Lesson& l) { l.resonances = true; });
    QTest::newRow("resonanzen 0") << "resonanzen=0" << Lesson{};
    QTest::newRow("messdaten keine") << "messdaten=keine" << Lesson{};
    QTest::newRow("messdaten milchstrasse")
        << "messdaten=milchstrasse" << With([](Lesson& l) { l.data = DataSet::MilkyWay; });
    QTest::newRow("messdaten ngc3198")
        << "messdaten=ngc3198" << With([](Lesson& l) { l.data = DataSet::Ngc3198; });
    QTest::newRow("observing lesson")
        << "sterne=11000&inklination=60&lehrhilfen=1&doppler=1&spalt=1&start=dm"
        << With([](Lesson& l) {
             l.stars = 11000;
             l.inclination = 60;
             l.aids = true;
             l.doppler = true;
             l.slit = true;
             l.start = LessonStart::Of(Law::WithDarkMatter);
           });
    QTest::newRow("start dm") << "start=dm" << With([](Lesson& l) {
      l.start = LessonStart::Of(Law::WithDarkMatter);
    });
    QTest::newRow("start ohne") << "start=ohne" << With([](Lesson& l) {
      l.start = LessonStart::Of(Law::WithoutDarkMatter);
    });
    QTest::newRow("start starr") << "start=starr"
                                 << With([](Lesson& l) { l.start = LessonStart::Of(Law::Rigid); });
    QTest::newRow("start raetsel")
        << "start=raetsel" << With([](Lesson& l) { l.start = LessonStart::Mystery(); });
    // Two things happen beyond storing the code: it is turned into capitals, and the start becomes
    // the mystery although the link has no start parameter.
    QTest::newRow("raetsel code, written in upper case") << "raetsel=k7q2m" << With([](Lesson& l) {
      l.start = LessonStart::Mystery();
      l.mystery = "K7Q2M";
    });
    // Saying start=raetsel as well is allowed because it agrees with what the code means. Any
    // other start beside a code is an error, as the row "raetsel with another start" below shows.
    QTest::newRow("raetsel with its start") << "start=raetsel&raetsel=AB12" << With([](Lesson& l) {
      l.start = LessonStart::Mystery();
      l.mystery = "AB12";
    });
    QTest::newRow("the example link")
        << "sterne=11000&lehrhilfen=1&speiche=45&start=dm" << With([](Lesson& l) {
             l.stars = 11000;
             l.aids = true;
             l.spoke = 45;
             l.start = LessonStart::Of(Law::WithDarkMatter);
           });
    // The spiral arms, and the density wave's link in front of a class.
    QTest::newRow("arme fest") << "arme=fest" << Lesson{};
    QTest::newRow("arme praezession")
        << "arme=praezession" << With([](Lesson& l) { l.arms = ArmMotion::Precessing; });
    // 5 is the lowest pattern speed a link may give; the next row has the highest, 60.
    QTest::newRow("muster 5 and 60") << "arme=dichtewelle&muster=5" << With([](Lesson& l) {
      l.arms = ArmMotion::DensityWave;
      l.patternSpeed = 5;
    });
    QTest::newRow("muster 60") << "muster=60" << With([](Lesson& l) { l.patternSpeed = 60; });
    QTest::newRow("staerke 0") << "staerke=0" << With([](Lesson& l) { l.forcePercent = 0; });
    QTest::newRow("staerke 20") << "staerke=20" << With([](Lesson& l) { l.forcePercent = 20; });
    QTest::newRow("steigung 5") << "steigung=5" << With([](Lesson& l) { l.pitchDegrees = 5; });
    QTest::newRow("steigung 45") << "steigung=45" << With([](Lesson& l) { l.pitchDegrees = 45; });
    QTest::newRow("the density wave's link")
        << "sterne=11000&lehrhilfen=1&arme=dichtewelle&start=dm&geschwindigkeit=200"
        << With([](Lesson& l) {
             l.stars = 11000;
             l.aids = true;
             l.arms = ArmMotion::DensityWave;
             l.start = LessonStart::Of(Law::WithDarkMatter);
             l.speed = 200;
           });
  }
  // Sends each row through four ways: read as a query, read as command line words, written as a
  // query and read back, written as a command line and read back. All four have to end in the same
  // lesson, so a parameter added to a reader but not to a writer fails here.
  void goodValues() {
    QFETCH(QString, query);
    QFETCH(Lesson, expected);
    // The leading "?" is put in front because a link's query comes with it; the reader has to drop
    // it.
    const LessonReading link = ReadLesson(ParametersFromQuery("?" + query.toStdString()));
    QVERIFY(link.messages.empty());
    QVERIFY(link.lesson == expected);
    QCOMPARE(link.given, !query.isEmpty());
    std::vector<std::string> arguments;
    // Turns the query into words: "sterne=4000&spalt=1" becomes --sterne, 4000, --spalt, 1. Empty
    // parts are skipped so that the empty query gives no words at all.
    for (const QString& part : query.split('&', Qt::SkipEmptyParts)) {
      arguments.push_back("--" + part.section('=', 0, 0).toStdString());
      arguments.push_back(part.section('=', 1).toStdString());
    }
    const LessonReading options = ReadLessonArguments(arguments);
    QVERIFY(options.messages.empty());
    QVERIFY(options.lesson == expected);
    // Written out again, either way, the lesson reads back the same.
    QVERIFY(ReadLesson(ParametersFromQuery(LessonQuery(expected))).lesson == expected);
    // Splitting at spaces works because neither the program name used here nor the values written
    // contain one.
    const QStringList words = QString::fromStdString(LessonCommandLine(expected)).split(' ');
    QCOMPARE(words.front(), QStringLiteral("sternwirbel"));
    std::vector<std::string> written;
    // The first word is the program's name, which ReadLessonArguments does not expect.
    for (const QString& word : words.mid(1)) written.push_back(word.toStdString());
    QVERIFY(ReadLessonArguments(written).lesson == expected);
  }

  // Bad values: a message naming the parameter and its range, and the defaults for everything.
  void badValues_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("range");
    // 4500 lies inside the range but between two steps, so the message has to speak of the steps
    // as well.
    QTest::newRow("sterne not in steps") << "sterne=4500"
                                         << "sterne"
                                         << "4000 bis 11000 in Schritten von 1000";
    QTest::newRow("sterne too many") << "sterne=12000"
                                     << "sterne"
                                     << "4000 bis 11000";
    QTest::newRow("sterne too few") << "sterne=3000"
                                    << "sterne"
                                    << "4000 bis 11000";
    QTest::newRow("schaerfe 19") << "schaerfe=19"
                                 << "schaerfe"
                                 << "20 bis 30";
    QTest::newRow("schaerfe 31") << "schaerfe=31"
                                 << "schaerfe"
                                 << "20 bis 30";
    QTest::newRow("inklination 81") << "inklination=81"
                                    << "inklination"
                                    << "0 bis 80";
    QTest::newRow("inklination negative") << "inklination=-5"
                                          << "inklination"
                                          << "0 bis 80";
    QTest::newRow("geschwindigkeit 201") << "geschwindigkeit=201"
                                         << "geschwindigkeit"
                                         << "0 bis 200";
    QTest::newRow("geschwindigkeit text") << "geschwindigkeit=schnell"
                                          << "geschwindigkeit"
                                          << "0 bis 200";
    // Numbers are whole: 4.5 is refused and not cut to 4.
    QTest::newRow("geschwindigkeit decimal") << "geschwindigkeit=4.5"
                                             << "geschwindigkeit"
                                             << "0 bis 200";
    QTest::newRow("lehrhilfen 2") << "lehrhilfen=2"
                                  << "lehrhilfen"
                                  << "0 oder 1";
    QTest::newRow("lehrhilfen ja") << "lehrhilfen=ja"
                                   << "lehrhilfen"
                                   << "0 oder 1";
    QTest::newRow("speiche 360") << "speiche=360"
                                 << "speiche"
                                 << "0 bis 359";
    // An empty value is an error and does not turn into 0, which would be a valid direction.
    QTest::newRow("speiche empty") << "speiche="
                                   << "speiche"
                                   << "0 bis 359";
    QTest::newRow("projektor -1") << "projektor=-1"
                                  << "projektor"
                                  << "0 oder 1";
    QTest::newRow("doppler 2") << "doppler=2"
                               << "doppler"
                               << "0 oder 1";
    QTest::newRow("spalt ja") << "spalt=ja"
                              << "spalt"
                              << "0 oder 1";
    QTest::newRow("loesung ja") << "loesung=ja"
                                << "loesung"
                                << "0 oder 1";
    QTest::newRow("resonanzen 2") << "resonanzen=2"
                                  << "resonanzen"
                                  << "0 oder 1";
    QTest::newRow("messdaten unknown") << "messdaten=andromeda"
                                       << "messdaten"
                                       << "keine, milchstrasse oder ngc3198";
    // The fixed words are matched in small letters only, unlike the mystery's code, which is read
    // in either case.
    QTest::newRow("messdaten in capitals") << "messdaten=NGC3198"
                                           << "messdaten"
                                           << "keine, milchstrasse oder ngc3198";
    QTest::newRow("messdaten empty") << "messdaten="
                                     << "messdaten"
                                     << "keine, milchstrasse oder ngc3198";
    QTest::newRow("start unknown") << "start=schnell"
                                   << "start"
                                   << "dm, ohne, starr oder raetsel";
    QTest::newRow("start in capitals") << "start=DM"
                                       << "start"
                                       << "dm, ohne, starr oder raetsel";
    QTest::newRow("lang not in the catalogue") << "lang=fr"
                                               << "lang"
                                               << "eine der Sprachen de, en";
    QTest::newRow("lang in capitals") << "lang=EN"
                                      << "lang"
                                      << "de, en";
    QTest::newRow("lang empty") << "lang="
                                << "lang"
                                << "de, en";
    // The good sterne=5000 does not survive the unknown name beside it. The message lists the
    // known names, of which the row checks the first two.
    QTest::newRow("unknown name") << "sterne=5000&farbe=rot"
                                  << "farbe"
                                  << "sterne, schaerfe";
    // Both values are good on their own. Neither the first nor the last one wins; the repetition
    // itself is the error.
    QTest::newRow("repeated") << "sterne=5000&sterne=6000"
                              << "sterne"
                              << "mehrfach";
    QTest::newRow("raetsel empty") << "raetsel="
                                   << "raetsel"
                                   << "1 bis 12 Buchstaben oder Ziffern";
    QTest::newRow("raetsel not a letter") << "raetsel=AB-C"
                                          << "raetsel"
                                          << "1 bis 12 Buchstaben oder Ziffern";
    // Thirteen letters, one more than allowed.
    QTest::newRow("raetsel too long") << "raetsel=ABCDEFGHJKMNP"
                                      << "raetsel"
                                      << "1 bis 12 Buchstaben oder Ziffern";
    // The code implies a mystery and start=dm contradicts it. The message names start as the
    // parameter at fault.
    QTest::newRow("raetsel with another start") << "start=dm&raetsel=AB12"
                                                << "start"
                                                << "raetsel";
    // Twenty nines do not fit into 64 bits. Reading them has to fail with the usual range message
    // and must not wrap round to some other number.
    QTest::newRow("huge number") << "sterne=99999999999999999999"
                                 << "sterne"
                                 << "4000 bis 11000";
    QTest::newRow("arme unknown") << "arme=spirale"
                                  << "arme"
                                  << "fest, praezession oder dichtewelle";
    QTest::newRow("arme in capitals") << "arme=FEST"
                                      << "arme"
                                      << "fest, praezession oder dichtewelle";
    QTest::newRow("muster 4") << "muster=4"
                              << "muster"
                              << "5 bis 60";
    QTest::newRow("muster 61") << "muster=61"
                               << "muster"
                               << "5 bis 60";
    QTest::newRow("staerke 21") << "staerke=21"
                                << "staerke"
                                << "0 bis 20";
    QTest::newRow("staerke negative") << "staerke=-1"
                                      << "staerke"
                                      << "0 bis 20";
    QTest::newRow("steigung 4") << "steigung=4"
                                << "steigung"
                                << "5 bis 45";
    QTest::newRow("steigung 46") << "steigung=46"
                                 << "steigung"
                                 << "5 bis 45";
    QTest::newRow("steigung decimal") << "steigung=20.5"
                                      << "steigung"
                                      << "5 bis 45";
  }
  void badValues() {
    QFETCH(QString, query);
    QFETCH(QString, named);
    QFETCH(QString, range);
    const LessonReading reading = ReadLesson(ParametersFromQuery(query.toStdString()));
    // One fault gives exactly one message, so a bad value is not reported a second time in other
    // words.
    QCOMPARE(reading.messages.size(), std::size_t{1});
    const QString message = QString::fromStdString(reading.messages.front());
    // The quotation marks belong to the check: the name has to appear as the parameter named and
    // not merely inside some other word.
    QVERIFY2(message.contains(QStringLiteral("„%1“").arg(named)), qPrintable(message));
    QVERIFY2(message.contains(range), qPrintable(message));
    // A reading is all or nothing: with any message the lesson is the default one, so no half of a
    // faulty link is ever put on the controls.
    QVERIFY(reading.lesson == Lesson{});
  }

  // The command line's own faults: a stray word, an option without its value.
  void badArguments_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");
    QTest::newRow("no option") << QStringList{"11000"} << "11000";
    QTest::newRow("single dash") << QStringList{"-sterne", "5000"} << "-sterne";
    // The first option is complete and good, but the last has no word after it. The lesson still
    // falls back to the defaults.
    QTest::newRow("value missing") << QStringList{"--lehrhilfen", "1", "--sterne"} << "sterne";
    // The form with "=" splits the word into name and value, after which 400 fails the same range
    // of 0 to 359 as in a link.
    QTest::newRow("bad value with =") << QStringList{"--speiche=400"} << "speiche";
  }
  void badArguments() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    std::vector<std::string> words;
    for (const QString& word : arguments) words.push_back(word.toStdString());
    const LessonReading reading = ReadLessonArguments(words);
    // Only the first message is looked at, and their number is left open: a row such as "-sterne"
    // followed by "5000" holds two words that are no option.
    QVERIFY(!reading.messages.empty());
    QVERIFY(QString::fromStdString(reading.messages.front()).contains(named));
    QVERIFY(reading.lesson == Lesson{});
  }

  // lang chooses the language and nothing else: alone it is no lesson, so the window opens
  // as without one, in that language.
  void languageParameter_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("given");
    QTest::newRow("--lang en") << QStringList{"--lang", "en"} << "en" << false;
    QTest::newRow("--lang=en") << QStringList{"--lang=en"} << "en" << false;
    QTest::newRow("--lang de") << QStringList{"--lang", "de"} << "de" << false;
    QTest::newRow("with a setting")
        << QStringList{"--sterne", "5000", "--lang", "en"} << "en" << true;
    // Without lang the language stays empty, which means that the lesson does not choose one.
    QTest::newRow("a setting alone") << QStringList{"--sterne", "5000"} << "" << true;
  }
  void languageParameter() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, language);
    QFETCH(bool, given);
    std::vector<std::string> words;
    QString query;
    for (const QString& word : arguments) words.push_back(word.toStdString());
    // Builds the query that matches the words, so that both readers are held to the same
    // expectation. --sterne 5000 --lang en becomes sterne=5000&lang=en.
    for (qsizetype k = 0; k < arguments.size(); ++k) {
      const QString word = arguments[k];
      // A word without the dashes is a value and was already used together with the option before
      // it.
      if (!word.startsWith("--")) continue;
      if (!query.isEmpty()) query += '&';
      // A word with "=" is taken as it is, without its dashes; any other takes the next word as
      // its value. A row therefore has to give each such option a value, or the index runs past
      // the end.
      query += word.mid(2).contains('=') ? word.mid(2) : word.mid(2) + '=' + arguments[k + 1];
    }
    for (const LessonReading& reading :
         {ReadLessonArguments(words), ReadLesson(ParametersFromQuery(query.toStdString()))}) {
      QVERIFY(reading.messages.empty());
      // Compared for the rows without a language too, where it has to be the empty string.
      QCOMPARE(QString::fromStdString(reading.lesson.language), language);
      QCOMPARE(reading.given, given);
    }
  }

  // The link and the command line name the language only when the lesson has one.
  void languageWritten_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("inQuery");
    QTest::addColumn<QString>("onCommandLine");
    QTest::newRow("none") << ""
                          << ""
                          << "";
    QTest::newRow("en") << "en"
                        << "&lang=en"
                        << " --lang en";
    QTest::newRow("de") << "de"
                        << "&lang=de"
                        << " --lang de";
  }
  void languageWritten() {
    QFETCH(QString, language);
    QFETCH(QString, inQuery);
    QFETCH(QString, onCommandLine);
    Lesson lesson;
    // The spoke gives the written text a known end. The language comes after it as the last
    // parameter, which is what the endsWith checks below rely on.
    lesson.spoke = 45;
    lesson.language = language.toStdString();
    const QString query = QString::fromStdString(LessonQuery(lesson));
    const QString commandLine = QString::fromStdString(LessonCommandLine(lesson));
    QVERIFY2(query.endsWith("speiche=45" + inQuery), qPrintable(query));
    QVERIFY2(commandLine.endsWith("--speiche 45" + onCommandLine), qPrintable(commandLine));
    // Counting catches a language written twice, or written with an empty value when the lesson
    // has none.
    QCOMPARE(query.count("lang"), language.isEmpty() ? 0 : 1);
    QCOMPARE(commandLine.count("lang"), language.isEmpty() ? 0 : 1);
    QVERIFY(ReadLesson(ParametersFromQuery(query.toStdString())).lesson == lesson);
  }

  // "Auflösen" is a teacher's choice: a link or command line names it only when it is allowed.
  void solutionWrittenOnlyWhenSet() {
    Lesson lesson;
    // A mystery alone, without the teacher's permission, must not bring the parameter into the
    // link.
    lesson.mystery = "K7Q2M";
    QVERIFY(LessonQuery(lesson).find("loesung") == std::string::npos);
    QVERIFY(LessonCommandLine(lesson).find("loesung") == std::string::npos);
    lesson.solution = true;
    // The "&" on both sides shows that it stands as a whole parameter between others; the command
    // line check does the same with spaces.
    QVERIFY2(LessonQuery(lesson).find("&loesung=1&") != std::string::npos,
             LessonQuery(lesson).c_str());
    QVERIFY2(LessonCommandLine(lesson).find(" --loesung 1 ") != std::string::npos,
             LessonCommandLine(lesson).c_str());
  }

  void queryDecoding() {
    // Holds the odd cases in one query: the "?" is dropped, %61 becomes "a", the empty part
    // between "&&" is skipped, "+" becomes a space even in a name, and "x" without "=" is still a
    // parameter. That leaves three.
    const auto parameters = ParametersFromQuery("?start=st%61rr&&sterne+=5000&x");
    QCOMPARE(parameters.size(), std::size_t{3});
    QCOMPARE(parameters[0].second, std::string("starr"));
    QCOMPARE(parameters[1].first, std::string("sterne "));
    QCOMPARE(parameters[2].first, std::string("x"));
  }

  // Every worksheet step's code opens a lesson whole (no message), each code once, and a code
  // reads the same however a pupil types it.
  void lessonCodes() {
    std::set<std::string_view> seen;
    for (const LessonCode& entry : LessonCodes()) {
      // insert reports false in its second part when the code was there already, so a code used
      // twice in the table fails at its second entry.
      QVERIFY2(seen.insert(entry.code).second, entry.code.data());
      // The queries in the table go through the same reader as any link, so a typing error in the
      // table shows up here and not in front of a class.
      const LessonReading reading = ReadLesson(ParametersFromQuery(entry.query));
      QVERIFY2(reading.messages.empty(), entry.code.data());
      QVERIFY(reading.given);
    }
    // Spaces, the dash and the case of the letter make no difference, and the next line shows the
    // same for a dot in place of the dash.
    QCOMPARE(LessonQueryOfCode(" a1 2 "), LessonQueryOfCode("A1-2"));
    QCOMPARE(LessonQueryOfCode("a3.4"), LessonQueryOfCode("A3-4"));
    // Shows that the first comparison above compared two queries and not two empty results.
    QVERIFY(LessonQueryOfCode("A1-2").has_value());
    QVERIFY(!LessonQueryOfCode("A9-9").has_value());
    QVERIFY(!LessonQueryOfCode("").has_value());
    // Only the whole code counts: a valid one with a letter added is unknown.
    QVERIFY(!LessonQueryOfCode("A1-2x").has_value());
  }

  // The message about an unknown parameter names every parameter a lesson reads, from the
  // lesson's own list; each name on it is read (a bad value is a bad value, not an unknown
  // parameter), and every parameter a lesson writes is on it.
  void everyParameterListed() {
    const auto names = LessonParameterNames();
    const std::set<std::string_view> unique(names.begin(), names.end());
    // A set drops duplicates, so equal sizes mean that no name is listed twice.
    QCOMPARE(unique.size(), names.size());
    const LessonReading unknown = ReadLesson(ParametersFromQuery("farbe=rot"));
    QCOMPARE(unknown.messages.size(), std::size_t{1});
    const QString message = QString::fromStdString(unknown.messages.front());
    QVERIFY2(message.contains(QStringLiteral("„farbe“")), qPrintable(message));
    // Takes the fixed words in front of the first gap from the catalogue text. A message that
    // begins with them is the one about an unknown parameter, whatever name was filled in.
    const std::string_view unknownText = Text(TextId::UnknownParameter);
    const std::string unknownStart(unknownText.substr(0, unknownText.find("%1")));
    for (const std::string_view name : names) {
      QVERIFY2(message.contains(QString::fromUtf8(name.data(), qsizetype(name.size()))),
               qPrintable(message));
      // "~" is a bad value for every name on the list, so each gives exactly one message. If the
      // reader did not know a listed name, the message would begin like the one for farbe=rot.
      const LessonReading bad = ReadLesson({{std::string(name), "~"}});
      QCOMPARE(bad.messages.size(), std::size_t{1});
      QVERIFY2(bad.messages.front().rfind(unknownStart, 0) != 0, bad.messages.front().c_str());
    }
    QVERIFY(message.contains(QStringLiteral("raetsel")));
    // Moves these parts away from their defaults, because a parameter such as lang is written only
    // when it is set. Each name that then appears in the query is looked up in the list.
    Lesson everything;
    everything.doppler = everything.slit = everything.resonances = true;
    everything.data = DataSet::Ngc3198;
    everything.spoke = 10;
    everything.mystery = "AB";
    everything.start = LessonStart::Mystery();
    everything.language = "en";
    everything.arms = ArmMotion::DensityWave;
    for (const auto& [name, value] : ParametersFromQuery(LessonQuery(everything)))
      QVERIFY2(unique.count(name) == 1, name.c_str());
  }

  // lektion=CODE (and --lektion CODE) stands for the step's parameters; a code not in the table
  // is a bad value, and a parameter the step sets again is repeated.
  void lessonCodeParameter_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("sameAs");
    QTest::addColumn<QString>("named");
    // One row for each code in the table, so a new worksheet step is tested without a change here.
    // The code is given in small letters to show that its case does not matter in a link either.
    for (const LessonCode& entry : LessonCodes()) {
      const QString code = QString::fromUtf8(entry.code.data(), qsizetype(entry.code.size()));
      QTest::newRow(entry.code.data())
          << "lektion=" + code.toLower()
          << QString::fromUtf8(entry.query.data(), qsizetype(entry.query.size())) << "";
    }
    // Spells out the step's parameters by hand, so a changed table entry for A2-3 is noticed. The
    // language may stand beside a code because the step does not set it.
    QTest::newRow("with lang") << "lektion=A2-3&lang=en"
                               << "inklination=60&lehrhilfen=1&doppler=1&start=dm&lang=en"
                               << "";
    QTest::newRow("no such code") << "lektion=A9-1"
                                  << ""
                                  << "„A9-1“";
    // The code stands for inklination=60 among others, so the second inklination is a repetition.
    // The message names that parameter and not lektion.
    QTest::newRow("set again") << "lektion=A2-3&inklination=30"
                               << ""
                               << "„inklination“";
  }
  void lessonCodeParameter() {
    QFETCH(QString, query);
    QFETCH(QString, sameAs);
    QFETCH(QString, named);
    const LessonReading reading = ReadLesson(ParametersFromQuery(query.toStdString()));
    // A lesson counts as given even when its code is unknown, as the row A9-1 shows.
    QVERIFY(reading.given);
    // A text in this column marks a row that has to fail; sameAs is empty there and is not used.
    if (!named.isEmpty()) {
      QCOMPARE(reading.messages.size(), std::size_t{1});
      QVERIFY2(QString::fromStdString(reading.messages.front()).contains(named),
               reading.messages.front().c_str());
      QVERIFY(reading.lesson == Lesson{});
      return;
    }
    QVERIFY(reading.messages.empty());
    QVERIFY(reading.lesson == ReadLesson(ParametersFromQuery(sameAs.toStdString())).lesson);
    const auto parameters = ParametersFromQuery(query.toStdString());
    std::vector<std::string> words;
    // Makes words out of name and value, so lektion=a2-3 becomes --lektion a2-3 and has to open
    // the same lesson from the command line.
    for (const auto& [name, value] : parameters) words.insert(words.end(), {"--" + name, value});
    QVERIFY(ReadLessonArguments(words).lesson == reading.lesson);
  }

  // Each step's lesson knows a code, in every language: its own, or the first step's that opens
  // the same lesson (two sheets may share a step); any other lesson has none. A code not in the
  // table reads as a message that names it as typed.
  void codeOfALesson() {
    for (const LessonCode& entry : LessonCodes()) {
      Lesson lesson = ReadLesson(ParametersFromQuery(entry.query)).lesson;
      const auto code = LessonCodeOf(lesson);
      QVERIFY2(code, entry.code.data());
      // When two steps open the same lesson the first code is given back, so the answer may come
      // before this entry's code but never after it. The codes are compared as text.
      QVERIFY(*code <= entry.code);
      // The code found may be another step's, so what counts is that it opens the same lesson
      // again.
      QVERIFY(ReadLesson(ParametersFromQuery(*LessonQueryOfCode(*code))).lesson == lesson);
      lesson.language = "en";
      // The language is left out when a lesson is looked up, so a class working in English gets
      // the same codes.
      QCOMPARE(LessonCodeOf(lesson), code);
      // One different setting is enough to make it a lesson of its own, which no code stands for.
      lesson.speed += 1;
      QCOMPARE(LessonCodeOf(lesson), std::nullopt);
    }
    QCOMPARE(LessonCodeOf(Lesson{}), std::nullopt);
    // The spaces round the code are dropped in the message, but its small letters are kept, so
    // pupils recognise what they typed.
    const LessonReading typed = ReadLessonCode(" b7-x ");
    QCOMPARE(typed.messages.size(), std::size_t{1});
    QVERIFY2(QString::fromStdString(typed.messages.front()).contains(QStringLiteral("„b7-x“")),
             typed.messages.front().c_str());
    QVERIFY(ReadLessonCode("a1 2").lesson ==
            ReadLesson(ParametersFromQuery(*LessonQueryOfCode("A1-2"))).lesson);
  }

  // --adresse gives the site's address beside a lesson: http or https with a host, no query;
  // anything else is a message naming it, and the lesson is not used.
  void siteAddressOption_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("good");
    QTest::newRow("https") << QStringList{"--adresse", "https://schule.example/sternwirbel/",
                                          "--lehrhilfen", "1"}
                           << "https://schule.example/sternwirbel/" << true;
    // The scheme may be in capitals and a port may follow the host. The address is kept as typed.
    QTest::newRow("http with =") << QStringList{"--adresse=HTTP://10.0.0.5:8600/"}
                                 << "HTTP://10.0.0.5:8600/" << true;
    // Leaving the option out is no error: the address is empty and the lesson is read as usual.
    QTest::newRow("none") << QStringList{"--lehrhilfen", "1"} << "" << true;
    QTest::newRow("file") << QStringList{"--adresse", "file:///home/x/site/"} << "" << false;
    QTest::newRow("no host") << QStringList{"--adresse", "https:///x"} << "" << false;
    // The lesson's own query is added behind the address with a "?", so an address that already
    // has one is refused.
    QTest::newRow("a query") << QStringList{"--adresse", "https://a.example/?x=1"} << "" << false;
    QTest::newRow("a space") << QStringList{"--adresse", "https://a.example/a b"} << "" << false;
    QTest::newRow("bare word") << QStringList{"--adresse", "schule.example"} << "" << false;
    // The lesson part of this row is good, yet the option at the end without a value discards it
    // as well.
    QTest::newRow("no value") << QStringList{"--lehrhilfen", "1", "--adresse"} << "" << false;
  }
  void siteAddressOption() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, address);
    QFETCH(bool, good);
    std::vector<std::string> words;
    for (const QString& word : arguments) words.push_back(word.toStdString());
    const ProgramArguments program = ReadProgramArguments(words);
    QCOMPARE(QString::fromStdString(program.siteAddress), address);
    QCOMPARE(program.lesson.messages.empty(), good);
    if (!good) {
      // The last message is the one checked: the message about the address has to stand at the end
      // of the list.
      QVERIFY2(QString::fromStdString(program.lesson.messages.back()).contains("adresse"),
               program.lesson.messages.back().c_str());
      QVERIFY(program.lesson.lesson == Lesson{});
    } else {
      // The address option must not disturb the lesson beside it: the aids are on exactly in the
      // rows that ask for them.
      QCOMPARE(program.lesson.lesson.aids, arguments.contains("--lehrhilfen"));
      Lesson lesson;
      lesson.spoke = 5;
      // The link is the address, a "?" and the query. It is built only when there is an address to
      // put in front.
      if (!address.isEmpty())
        QCOMPARE(QString::fromStdString(LessonLink(program.siteAddress, lesson)),
                 address + '?' + QString::fromStdString(LessonQuery(lesson)));
    }
  }

  // The copied command runs: the installed name when the PATH finds the program running, its
  // full path (quoted for the shell where needed) otherwise.
  void commandProgram_data() {
    QTest::addColumn<QString>("running");
    QTest::addColumn<QString>("onPath");
    QTest::addColumn<QString>("program");
    QTest::newRow("installed") << "/usr/bin/sternwirbel"
                               << "/usr/bin/sternwirbel"
                               << "sternwirbel";
    // Another copy is the one found on the path, so the bare name would start that one. The full
    // path names the program that is running.
    QTest::newRow("a build") << "/home/a/sternwirbel/build/app/sternwirbel"
                             << "/usr/bin/sternwirbel"
                             << "/home/a/sternwirbel/build/app/sternwirbel";
    // An empty second value means that the path finds no such program.
    QTest::newRow("none on the path") << "/opt/s/sternwirbel"
                                      << ""
                                      << "/opt/s/sternwirbel";
    QTest::newRow("a space") << "/home/a/Eigene Dateien/sternwirbel"
                             << ""
                             << "'/home/a/Eigene Dateien/sternwirbel'";
    // Inside single quotes a shell knows no escape, so the quote in the name closes the quoting,
    // follows as \' and opens it again. The doubled backslash in the literal is a single one in
    // the text.
    QTest::newRow("a quote") << "/home/o'neil/sternwirbel"
                             << ""
                             << "'/home/o'\\''neil/sternwirbel'";
  }
  void commandProgram() {
    QFETCH(QString, running);
    QFETCH(QString, onPath);
    QFETCH(QString, program);
    QCOMPARE(QString::fromStdString(CommandProgram(running.toStdString(), onPath.toStdString())),
             program);
    Lesson lesson;
    // The program stands in front exactly as given, already quoted, and the options follow after
    // one space.
    QVERIFY(QString::fromStdString(LessonCommandLine(lesson, program.toStdString()))
                .startsWith(program + " --sterne "));
  }

  void worksheetPlaces() {
    // The folder ends in a slash and the places are joined to it directly. The worksheets beside
    // the program's folder come first, then the place below share/doc.
    const auto places = WorksheetIndexCandidates("/home/a/build/app/");
    QCOMPARE(places.size(), std::size_t{2});
    QCOMPARE(places[0], std::string("/home/a/build/app/../worksheets/index.html"));
    QCOMPARE(places[1],
             std::string("/home/a/build/app/../share/doc/sternwirbel/worksheets/index.html"));
  }

  // The aids' handlers: a code opens its step, a bad one goes to the error box named; "Link
  // kopieren" says it has copied until the lesson changes or its time is over; "QR-Code" shows
  // the present lesson and its code.
  void lessonGroupHandlers() {
    auto state = std::make_unique<GalaxyState>();
    FakeHost host;
    FakeControls controls;
    FakeAidControls aidControls;
    FormHandlers handlers(*state, host, controls);
    AidHandlers aids(*state, host, controls, aidControls, handlers);
    handlers.FormCreate();
    // No step has this code, so the click has to end in the error box and leave the aids closed.
    aidControls.typedCode = "x1-1";
    aids.OpenLessonCodeClick();
    QCOMPARE(controls.errors.size(), std::size_t{1});
    QVERIFY2(QString::fromStdString(controls.errors.front()).contains(QStringLiteral("„x1-1“")),
             controls.errors.front().c_str());
    QVERIFY(!state->Aids.Shown);
    // What the step does not name is its default, whatever was set before.
    QVERIFY(!aids.ApplyLesson(ReadLesson(ParametersFromQuery("speiche=90&projektor=1"))));
    QCOMPARE(state->Aids.SpokeDegrees, 90);
    aidControls.typedCode = "a2 1";
    aids.OpenLessonCodeClick();
    // Still the one error from the unknown code: the good one adds none.
    QCOMPARE(controls.errors.size(), std::size_t{1});
    const Lesson step = ReadLesson(ParametersFromQuery(*LessonQueryOfCode("A2-1"))).lesson;
    // Reads the lesson back from the present settings. It equals the step only if the spoke at 90
    // degrees and the projector are gone again.
    QVERIFY(aids.CurrentLesson() == step);
    // Opening the step also makes a galaxy; the stars are there without a further click.
    QVERIFY(state->StarCount > 0);
    aids.QrCodeClick();
    QVERIFY(aidControls.qrLesson == step);
    QCOMPARE(aidControls.qrCode, std::string("A2-1"));
    using PanelText = AidControls::PanelText;
    aids.CopyLinkClick();
    QCOMPARE(aidControls.texts[PanelText::CopyLink], std::string(Text(TextId::LinkCopied)));
    // Refreshing the panel alone does not take the note away, since neither the lesson nor the
    // clock has moved.
    aids.RefreshPanel();
    QCOMPARE(aidControls.texts[PanelText::CopyLink], std::string(Text(TextId::LinkCopied)));
    // A new spoke direction changes the lesson, so the link copied before no longer matches it and
    // the button returns to its usual text at once.
    aids.SpokeDirectionChange(30);
    QCOMPARE(aidControls.texts[PanelText::CopyLink], std::string(Text(TextId::CopyLink)));
    aids.QrCodeClick();
    // With the spoke at 30 degrees the lesson is no worksheet step any more, so the QR code is
    // shown with an empty code.
    QCOMPARE(aidControls.qrCode, std::string());
    aids.CopyLinkClick();
    // The fake host's clock moves only when a test moves it, so nothing has to wait. After one
    // second the note still stands; after five more, six in all, a refresh takes it away.
    host.now += std::chrono::seconds(1);
    aids.RefreshPanel();
    QCOMPARE(aidControls.texts[PanelText::CopyLink], std::string(Text(TextId::LinkCopied)));
    host.now += std::chrono::seconds(5);
    aids.RefreshPanel();
    QCOMPARE(aidControls.texts[PanelText::CopyLink], std::string(Text(TextId::CopyLink)));
  }

  void textsFillTheirGaps_data() {
    QTest::addColumn<double>("outer");
    QTest::addColumn<double>("inner");
    QTest::addColumn<QString>("text");
    QTest::newRow("the example") << 1.3 << 6.8
                                 << QStringLiteral("außen 1,3 Umläufe · innen 6,8 Umläufe");
    // Both numbers are rounded before they are filled in: 0.04 becomes 0,0 and 12.96 becomes 13,0.
    // The commas come from German, the language in force here.
    QTest::newRow("rounded") << 0.04 << 12.96
                             << QStringLiteral("außen 0,0 Umläufe · innen 13,0 Umläufe");
  }
  void textsFillTheirGaps() {
    QFETCH(double, outer);
    QFETCH(double, inner);
    QFETCH(QString, text);
    // The text has only gaps for finished strings, so OneDecimalText formats the two numbers
    // first, the outer one for %1 and the inner one for %2.
    QCOMPARE(QString::fromStdString(
                 FillText(TextId::Clock, {OneDecimalText(outer), OneDecimalText(inner)})),
             text);
  }

  // A mystery's code names its law for a whole class: read from a link any number of times, in
  // either case, it gives the same law; codes give all three laws, and so do codes drawn anew,
  // each a code a link can carry.
  void mysteryCodes() {
    std::map<Law, int> laws;
    // Twenty-six codes, A7 to Z7. They are fixed, so the laws counted below are the same in each
    // run.
    for (char first = 'A'; first <= 'Z'; ++first) {
      const std::string code{first, '7'};
      const LessonReading reading = ReadLesson(ParametersFromQuery("raetsel=" + code));
      QVERIFY(reading.messages.empty());
      const Law law = MysteryLaw(reading.lesson.mystery);
      for (int again = 0; again < 3; ++again)
        QVERIFY(MysteryLaw(ReadLesson(ParametersFromQuery("raetsel=" + code)).lesson.mystery) ==
                law);
      std::string lower = code;
      lower[0] = static_cast<char>(lower[0] - 'A' + 'a');
      // The small letters go straight to MysteryLaw here, not through the reader, which would turn
      // them into capitals. The law itself must not depend on the case.
      QVERIFY(MysteryLaw(lower) == law);
      ++laws[law];
    }
    QCOMPARE(laws.size(), std::size_t{3});
    std::map<Law, int> drawnLaws;
    std::set<std::string> drawn;
    // The seed decides the code, so counting seeds gives the same thirty codes each time and the
    // test cannot fail by chance.
    for (std::uint64_t seed = 0; seed < 30; ++seed) {
      const std::string code = NewMysteryCode(seed);
      QVERIFY2(IsMysteryCode(code), code.c_str());
      // A drawn code is already in its normal form: normalising it again changes nothing, so the
      // code shown is the code a link carries.
      QCOMPARE(MysteryCodeOf(code), code);
      drawn.insert(code);
      ++drawnLaws[MysteryLaw(code)];
    }
    // No two of the thirty seeds may give the same code.
    QCOMPARE(drawn.size(), std::size_t{30});
    QCOMPARE(drawnLaws.size(), std::size_t{3});
  }

  // The handlers put a lesson on the controls and the model; a bad one goes to the error box
  // and changes nothing; "Link kopieren" gives back the settings.
  void lessonOnTheControls_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("applied");
    QTest::newRow("good") << "sterne=11000&schaerfe=22&inklination=60&geschwindigkeit=120&"
                             "lehrhilfen=1&speiche=45&projektor=1&doppler=1&spalt=1&"
                             "messdaten=ngc3198&arme=dichtewelle&muster=30&staerke=5&steigung=15&"
                             "resonanzen=1"
                          << true;
    // Only the last value is bad, as 90 is above 80. The two good ones in front of it must not
    // reach the controls.
    QTest::newRow("one bad value") << "sterne=11000&schaerfe=22&inklination=90" << false;
  }
  void lessonOnTheControls() {
    QFETCH(QString, query);
    QFETCH(bool, applied);
    LessonFixture fixture;
    // Binds by reference to the fixture's members in the order they are declared; the names on
    // this line have to follow that order.
    auto& [state, host, controls, aidControls, handlers, aids] = fixture;
    const LessonReading reading = ReadLesson(ParametersFromQuery(query.toStdString()));
    // The result is false for the good and for the bad lesson alike, so it is the number of errors
    // on the next line that tells them apart.
    QVERIFY(!aids.ApplyLesson(reading));
    QCOMPARE(controls.errors.size(), std::size_t(applied ? 0 : 1));
    using C = Control;
    if (!applied) {
      QVERIFY(QString::fromStdString(controls.errors.front()).contains("inklination"));
      // The star slider is still where it started, although sterne=11000 is a good value; with the
      // lesson applied it would stand at 8.
      QCOMPARE(controls.positions[C::TrackBar2], 4);
      QVERIFY(!state->Aids.Shown);
      return;
    }
    // From 4000 to 11000 in steps of 1000 there are eight values, and the highest sits at position
    // 8.
    QCOMPARE(controls.positions[C::TrackBar2], 8);
    QCOMPARE(controls.texts[C::Edit2], std::string("11000"));
    QCOMPARE(controls.positions[C::TrackBar1], 22);
    QCOMPARE(controls.positions[C::ScrollBar2], 60);
    QCOMPARE(controls.texts[C::Edit3], std::string("60"));
    // The model holds the cosine and not the angle, here 0.5 up to rounding. QCOMPARE allows for
    // such tiny differences between doubles.
    QCOMPARE(state->CosInclination, std::cos(60 * M_PI / 180));
    QCOMPARE(controls.positions[C::ScrollBar1], 120);
    QCOMPARE(state->Speed, 120);
    // From here on state and window are checked in pairs: a handler that changes the model but
    // does not tell the window fails, and so does the reverse.
    QVERIFY(state->Aids.Shown && aidControls.panelShown);
    QVERIFY(state->Aids.Projector && aidControls.projector);
    QCOMPARE(state->Aids.SpokeDegrees, 45);
    QCOMPARE(aidControls.spoke, 45);
    QVERIFY(state->Aids.Doppler && aidControls.doppler);
    QVERIFY(state->Aids.Slit && aidControls.slit);
    QVERIFY(state->Aids.Data == DataSet::Ngc3198);
    QVERIFY(aidControls.data == DataSet::Ngc3198);
    QVERIFY(state->Aids.Arms == ArmMotion::DensityWave &&
            aidControls.arms == ArmMotion::DensityWave);
    QCOMPARE(state->Aids.PatternSpeed, 30);
    QCOMPARE(state->Aids.ForcePercent, 5);
    QCOMPARE(state->Aids.PitchDegrees, 15);
    // The flat law's corotation for 30 km/s/kpc lies at 7.33 kpc.
    QCOMPARE(aidControls.armsReadout, std::string("Korotation bei 7,3 kpc"));
    QVERIFY(state->Aids.Resonances && aidControls.resonances);
    QCOMPARE(aidControls.title, std::string("Resonanzen mit Dunkler Materie"));
    aids.CopyLinkClick();
    // Closes the circle: the lesson gathered from the present settings equals the one read from
    // the link, so a setting lost on either way shows up here.
    QVERIFY(aidControls.copied == reading.lesson);
  }

  // However many parameters are wrong, the error box lists the first five and says how many
  // more there are, in the box's language: its button stays on the screen.
  void longListsCutShort_data() {
    QTest::addColumn<int>("unknown");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("listed");
    QTest::addColumn<QString>("last");
    QTest::newRow("one") << 1 << "de" << 1 << QString::fromUtf8("„p0“");
    // The limit itself: five messages fit, so there is no closing line and the last one listed is
    // p4, counting from p0.
    QTest::newRow("five, all listed") << 5 << "de" << 5 << QString::fromUtf8("„p4“");
    // One above the limit: p0 to p4 are listed and the closing line counts the single one left
    // over.
    QTest::newRow("six") << 6 << "de" << 5 << QString::fromUtf8("… und 1 weitere");
    QTest::newRow("a hundred") << 100 << "de" << 5 << QString::fromUtf8("… und 95 weitere");
    // 100 less the five listed leaves 95. The closing line follows the language like the rest of
    // the box.
    QTest::newRow("a hundred in English") << 100 << "en" << 5 << QString::fromUtf8("… and 95 more");
  }
  void longListsCutShort() {
    QFETCH(int, unknown);
    QFETCH(QString, language);
    QFETCH(int, listed);
    QFETCH(QString, last);
    // Comes before the reading and the fixture, since the messages are put together in the
    // language in force at that moment.
    SetLanguage(language.toStdString());
    // A failed check leaves the function at once, and the guard still puts German back. Other
    // tests in this class compare German texts without setting the language themselves.
    const auto restore = qScopeGuard([] { SetLanguage("de"); });
    LessonFixture fixture;
    auto& [state, host, controls, aidControls, handlers, aids] = fixture;
    std::string query;
    // Makes &p0=1&p1=1 and so on, names that no lesson has, so each gives one message. The empty
    // part in front of the first "&" is skipped by the reader.
    for (int k = 0; k < unknown; ++k) query += "&p" + std::to_string(k) + "=1";
    QVERIFY(!aids.ApplyLesson(ReadLesson(ParametersFromQuery(query))));
    // All the faults share one box; they do not open one each.
    QCOMPARE(controls.errors.size(), std::size_t{1});
    const QStringList lines = QString::fromStdString(controls.errors.front()).split('\n');
    QCOMPARE(lines.first(), QString::fromUtf8(Text(TextId::LessonIgnored).data()));
    // The box has a heading, the listed messages and perhaps a closing line: 1 + 5 + 1 = 7 lines
    // for a hundred faults, 1 + 5 = 6 for five.
    const qsizetype more = unknown > listed ? 1 : 0;
    QCOMPARE(lines.size(), 1 + listed + more);
    for (int k = 0; k < listed; ++k)
      QVERIFY2(lines[1 + k].contains(QStringLiteral("p%1").arg(k)), qPrintable(lines[1 + k]));
    // For one or five faults this is the last message itself, for more it is the line that counts
    // the rest.
    QVERIFY2(lines.last().contains(last), qPrintable(lines.last()));
  }
};

// Runs the tests without a display, as the handlers only meet fakes. The moc file below belongs to
// the Q_OBJECT class defined in this source file.
QTEST_GUILESS_MAIN(TestLesson)
#include "tst_lesson.moc"
