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
#include "handlers/texts.h"
#include "model/galaxy/mystery.h"
#include "model/galaxystate.h"

using namespace sternwirbel;

namespace {

// The aids' part of the window without a toolkit, recording what it was told.
class FakeAidControls : public AidControls {
 public:
  void ShowAidsPanel(bool shown) override { panelShown = shown; }
  void ShowSpokeDirection(int degrees) override { spoke = degrees; }
  void ShowProjector(bool on) override { projector = on; }
  void SetClockText(const std::string& text) override { clock = text; }
  void SetCurveTitle(const std::string& text) override { title = text; }
  void ShowRotationCurve(const Raster&) override { ++curves; }
  void ShowObserving(const TeachingAids& aids) override {
    doppler = aids.Doppler;
    slit = aids.Slit;
  }
  void ShowDataSet(DataSet shown) override { data = shown; }
  void SetPanelText(PanelText, const std::string&) override {}
  void ShowSlitDiagram(const Raster&) override {}
  void ShowDopplerLegend(const Raster&) override {}
  void ShowMystery(bool, const std::string&) override {}
  void CopyLesson(const Lesson& lesson) override { copied = lesson; }
  void SavePicture(const std::string&) override {}

  bool panelShown = false;
  bool doppler = false;
  bool slit = false;
  DataSet data = DataSet::None;
  int spoke = Lesson::kNoSpoke;
  bool projector = false;
  std::string clock;
  std::string title;
  int curves = 0;
  Lesson copied;
};

// The query of a lesson with one parameter changed, as a link gives it.
Lesson With(void (*change)(Lesson&)) {
  Lesson lesson;
  change(lesson);
  return lesson;
}

}  // namespace

Q_DECLARE_METATYPE(Lesson)

class TestLesson : public QObject {
  Q_OBJECT

 private slots:
  // Good values: the lesson they make, read from a link's query and from the command line.
  void goodValues_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<Lesson>("expected");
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
    QTest::newRow("lehrhilfen 0") << "lehrhilfen=0" << Lesson{};
    QTest::newRow("speiche 0") << "speiche=0" << With([](Lesson& l) { l.spoke = 0; });
    QTest::newRow("speiche 359") << "speiche=359" << With([](Lesson& l) { l.spoke = 359; });
    QTest::newRow("projektor 1") << "projektor=1" << With([](Lesson& l) { l.projector = true; });
    QTest::newRow("doppler 1") << "doppler=1" << With([](Lesson& l) { l.doppler = true; });
    QTest::newRow("doppler 0") << "doppler=0" << Lesson{};
    QTest::newRow("spalt 1") << "spalt=1" << With([](Lesson& l) { l.slit = true; });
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
    QTest::newRow("raetsel code, written in upper case") << "raetsel=k7q2m" << With([](Lesson& l) {
      l.start = LessonStart::Mystery();
      l.mystery = "K7Q2M";
    });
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
  }
  void goodValues() {
    QFETCH(QString, query);
    QFETCH(Lesson, expected);
    const LessonReading link = ReadLesson(ParametersFromQuery("?" + query.toStdString()));
    QVERIFY(link.messages.empty());
    QVERIFY(link.lesson == expected);
    QCOMPARE(link.given, !query.isEmpty());
    std::vector<std::string> arguments;
    for (const QString& part : query.split('&', Qt::SkipEmptyParts)) {
      arguments.push_back("--" + part.section('=', 0, 0).toStdString());
      arguments.push_back(part.section('=', 1).toStdString());
    }
    const LessonReading options = ReadLessonArguments(arguments);
    QVERIFY(options.messages.empty());
    QVERIFY(options.lesson == expected);
    // Written out again, either way, the lesson reads back the same.
    QVERIFY(ReadLesson(ParametersFromQuery(LessonQuery(expected))).lesson == expected);
    const QStringList words = QString::fromStdString(LessonCommandLine(expected)).split(' ');
    QCOMPARE(words.front(), QStringLiteral("sternwirbel"));
    std::vector<std::string> written;
    for (const QString& word : words.mid(1)) written.push_back(word.toStdString());
    QVERIFY(ReadLessonArguments(written).lesson == expected);
  }

  // Bad values: a message naming the parameter and its range, and the defaults for everything.
  void badValues_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("range");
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
    QTest::newRow("messdaten unknown") << "messdaten=andromeda"
                                       << "messdaten"
                                       << "keine, milchstrasse oder ngc3198";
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
    QTest::newRow("unknown name") << "sterne=5000&farbe=rot"
                                  << "farbe"
                                  << "sterne, schaerfe";
    QTest::newRow("repeated") << "sterne=5000&sterne=6000"
                              << "sterne"
                              << "mehrfach";
    QTest::newRow("raetsel empty") << "raetsel="
                                   << "raetsel"
                                   << "1 bis 12 Buchstaben oder Ziffern";
    QTest::newRow("raetsel not a letter") << "raetsel=AB-C"
                                          << "raetsel"
                                          << "1 bis 12 Buchstaben oder Ziffern";
    QTest::newRow("raetsel too long") << "raetsel=ABCDEFGHJKMNP"
                                      << "raetsel"
                                      << "1 bis 12 Buchstaben oder Ziffern";
    QTest::newRow("raetsel with another start") << "start=dm&raetsel=AB12"
                                                << "start"
                                                << "raetsel";
    QTest::newRow("huge number") << "sterne=99999999999999999999"
                                 << "sterne"
                                 << "4000 bis 11000";
  }
  void badValues() {
    QFETCH(QString, query);
    QFETCH(QString, named);
    QFETCH(QString, range);
    const LessonReading reading = ReadLesson(ParametersFromQuery(query.toStdString()));
    QCOMPARE(reading.messages.size(), std::size_t{1});
    const QString message = QString::fromStdString(reading.messages.front());
    QVERIFY2(message.contains(QStringLiteral("„%1“").arg(named)), qPrintable(message));
    QVERIFY2(message.contains(range), qPrintable(message));
    QVERIFY(reading.lesson == Lesson{});
  }

  // The command line's own faults: a stray word, an option without its value.
  void badArguments_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");
    QTest::newRow("no option") << QStringList{"11000"} << "11000";
    QTest::newRow("single dash") << QStringList{"-sterne", "5000"} << "-sterne";
    QTest::newRow("value missing") << QStringList{"--lehrhilfen", "1", "--sterne"} << "sterne";
    QTest::newRow("bad value with =") << QStringList{"--speiche=400"} << "speiche";
  }
  void badArguments() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    std::vector<std::string> words;
    for (const QString& word : arguments) words.push_back(word.toStdString());
    const LessonReading reading = ReadLessonArguments(words);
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
    QTest::newRow("a setting alone") << QStringList{"--sterne", "5000"} << "" << true;
  }
  void languageParameter() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, language);
    QFETCH(bool, given);
    std::vector<std::string> words;
    QString query;
    for (const QString& word : arguments) words.push_back(word.toStdString());
    for (qsizetype k = 0; k < arguments.size(); ++k) {
      const QString word = arguments[k];
      if (!word.startsWith("--")) continue;
      if (!query.isEmpty()) query += '&';
      query += word.mid(2).contains('=') ? word.mid(2) : word.mid(2) + '=' + arguments[k + 1];
    }
    for (const LessonReading& reading :
         {ReadLessonArguments(words), ReadLesson(ParametersFromQuery(query.toStdString()))}) {
      QVERIFY(reading.messages.empty());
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
    lesson.spoke = 45;
    lesson.language = language.toStdString();
    const QString query = QString::fromStdString(LessonQuery(lesson));
    const QString commandLine = QString::fromStdString(LessonCommandLine(lesson));
    QVERIFY2(query.endsWith("speiche=45" + inQuery), qPrintable(query));
    QVERIFY2(commandLine.endsWith("--speiche 45" + onCommandLine), qPrintable(commandLine));
    QCOMPARE(query.count("lang"), language.isEmpty() ? 0 : 1);
    QCOMPARE(commandLine.count("lang"), language.isEmpty() ? 0 : 1);
    QVERIFY(ReadLesson(ParametersFromQuery(query.toStdString())).lesson == lesson);
  }

  void queryDecoding() {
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
      QVERIFY2(seen.insert(entry.code).second, entry.code.data());
      const LessonReading reading = ReadLesson(ParametersFromQuery(entry.query));
      QVERIFY2(reading.messages.empty(), entry.code.data());
      QVERIFY(reading.given);
    }
    QCOMPARE(LessonQueryOfCode(" a1 2 "), LessonQueryOfCode("A1-2"));
    QCOMPARE(LessonQueryOfCode("a3.4"), LessonQueryOfCode("A3-4"));
    QVERIFY(LessonQueryOfCode("A1-2").has_value());
    QVERIFY(!LessonQueryOfCode("A9-9").has_value());
    QVERIFY(!LessonQueryOfCode("").has_value());
    QVERIFY(!LessonQueryOfCode("A1-2x").has_value());
  }

  void textsFillTheirGaps_data() {
    QTest::addColumn<double>("outer");
    QTest::addColumn<double>("inner");
    QTest::addColumn<QString>("text");
    QTest::newRow("the example") << 1.3 << 6.8
                                 << QStringLiteral("außen 1,3 Umläufe · innen 6,8 Umläufe");
    QTest::newRow("rounded") << 0.04 << 12.96
                             << QStringLiteral("außen 0,0 Umläufe · innen 13,0 Umläufe");
  }
  void textsFillTheirGaps() {
    QFETCH(double, outer);
    QFETCH(double, inner);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(
                 FillText(TextId::Clock, {OneDecimalText(outer), OneDecimalText(inner)})),
             text);
  }

  // A mystery's code names its law for a whole class: read from a link any number of times, in
  // either case, it gives the same law; codes give all three laws, and so do codes drawn anew,
  // each a code a link can carry.
  void mysteryCodes() {
    std::map<Law, int> laws;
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
      QVERIFY(MysteryLaw(lower) == law);
      ++laws[law];
    }
    QCOMPARE(laws.size(), std::size_t{3});
    std::map<Law, int> drawnLaws;
    std::set<std::string> drawn;
    for (std::uint64_t seed = 0; seed < 30; ++seed) {
      const std::string code = NewMysteryCode(seed);
      QVERIFY2(IsMysteryCode(code), code.c_str());
      QCOMPARE(MysteryCodeOf(code), code);
      drawn.insert(code);
      ++drawnLaws[MysteryLaw(code)];
    }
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
                             "messdaten=ngc3198"
                          << true;
    QTest::newRow("one bad value") << "sterne=11000&schaerfe=22&inklination=90" << false;
  }
  void lessonOnTheControls() {
    QFETCH(QString, query);
    QFETCH(bool, applied);
    auto state = std::make_unique<GalaxyState>();
    FakeHost host;
    FakeControls controls;
    FakeAidControls aidControls;
    FormHandlers handlers(*state, host, controls);
    AidHandlers aids(*state, host, controls, aidControls, handlers);
    handlers.FormCreate();
    const LessonReading reading = ReadLesson(ParametersFromQuery(query.toStdString()));
    QVERIFY(!aids.ApplyLesson(reading));
    QCOMPARE(controls.errors.size(), std::size_t(applied ? 0 : 1));
    using C = Control;
    if (!applied) {
      QVERIFY(QString::fromStdString(controls.errors.front()).contains("inklination"));
      QCOMPARE(controls.positions[C::TrackBar2], 4);
      QVERIFY(!state->Aids.Shown);
      return;
    }
    QCOMPARE(controls.positions[C::TrackBar2], 8);
    QCOMPARE(controls.texts[C::Edit2], std::string("11000"));
    QCOMPARE(controls.positions[C::TrackBar1], 22);
    QCOMPARE(controls.positions[C::ScrollBar2], 60);
    QCOMPARE(controls.texts[C::Edit3], std::string("60"));
    QCOMPARE(state->CosInclination, std::cos(60 * M_PI / 180));
    QCOMPARE(controls.positions[C::ScrollBar1], 120);
    QCOMPARE(state->Speed, 120);
    QVERIFY(state->Aids.Shown && aidControls.panelShown);
    QVERIFY(state->Aids.Projector && aidControls.projector);
    QCOMPARE(state->Aids.SpokeDegrees, 45);
    QCOMPARE(aidControls.spoke, 45);
    QVERIFY(state->Aids.Doppler && aidControls.doppler);
    QVERIFY(state->Aids.Slit && aidControls.slit);
    QVERIFY(state->Aids.Data == DataSet::Ngc3198);
    QVERIFY(aidControls.data == DataSet::Ngc3198);
    aids.CopyLinkClick();
    QVERIFY(aidControls.copied == reading.lesson);
  }
};

QTEST_GUILESS_MAIN(TestLesson)
#include "tst_lesson.moc"
