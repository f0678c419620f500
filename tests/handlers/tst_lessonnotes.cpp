// The teachers' notes agree with the program: every expected answer that lehrer.de.html and
// teacher.en.html mark is what the program shows on the same lesson code's link, in the notes'
// language. A probe's answer, data-probe="CODE RADIUS WHAT" (WHAT: v, share, T or M), must
// stand as a number in the probe's readout line of WHAT at RADIUS under the lesson's law and
// data; a turns answer, data-turns="CODE", is the clock's inner turns per outer turn of the
// lesson's galaxy and spoke, to one decimal.

#include <QtTest>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "aidsruns.h"
#include "galaxyfixture.h"
#include "handlers/lesson.h"
#include "handlers/lessoncodes.h"
#include "handlers/texts.h"
#include "handlers/unittexts.h"
#include "model/observe/probe.h"
#include "model/teachingaids.h"

using namespace sternwirbel;

namespace {

struct Answer {
  std::string attribute;  // the data-probe or data-turns value
  std::string text;       // what the notes say
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Qt's regular expressions rather than std::regex, whose inlined state g++ 12 warns about under
// the sanitizers.
std::vector<Answer> Answers(const std::string& page, const std::string& kind) {
  const QRegularExpression marked(
      QString::fromStdString("<span data-" + kind + "=\"([^\"]+)\">([^<]+)</span>"));
  std::vector<Answer> answers;
  for (auto at = marked.globalMatch(QString::fromStdString(page)); at.hasNext();) {
    const QRegularExpressionMatch match = at.next();
    answers.push_back({match.captured(1).toStdString(), match.captured(2).toStdString()});
  }
  return answers;
}

Lesson LessonOfCode(const std::string& code) {
  const auto query = LessonQueryOfCode(code);
  if (!query) return {};
  return ReadLesson(ParametersFromQuery(*query)).lesson;
}

// Whether text holds number as a number of its own: no digit or decimal mark joined to it.
bool HoldsNumber(const std::string& text, const std::string& number) {
  const QRegularExpression alone("(^|[^0-9.,])" +
                                 QRegularExpression::escape(QString::fromStdString(number)) +
                                 "($|[^0-9]|[.,][^0-9]|[.,]$)");
  return alone.match(QString::fromStdString(text)).hasMatch();
}

double TurnsRatio(const Lesson& lesson) {
  GalaxyFixture galaxy(7);
  for (const DensityRow& row : kDensityTable)
    if (ExpectedStars(row) == lesson.stars) galaxy.state->DensityFactor = row.DensityFactor;
  galaxy.Generate(lesson.sharpness);
  GalaxyState& state = *galaxy.state;
  state.Speed = lesson.speed;
  state.Aids.Shown = true;
  MarkSpoke(state, lesson.spoke);
  RunToFrame(galaxy, *lesson.start.law, 40);
  const TurnCount turns = TurnsSinceStart(state);
  return turns.inner / turns.outer;
}

}  // namespace

class TestLessonNotes : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { SetLanguage("de"); }

  void answers_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("language");
    QTest::newRow("lehrer.de.html") << "lehrer.de.html"
                                    << "de";
    QTest::newRow("teacher.en.html") << "teacher.en.html"
                                     << "en";
  }

  void answers() {
    QFETCH(QString, page);
    QFETCH(QString, language);
    const std::string text = ReadFile(std::string(STERNWIRBEL_LESSONS) + "/" + page.toStdString());
    QVERIFY2(!text.empty(), qPrintable(page));
    SetLanguage(language.toStdString());

    const std::vector<Answer> probes = Answers(text, "probe");
    QVERIFY(!probes.empty());
    for (const Answer& answer : probes) {
      std::istringstream words(answer.attribute);
      std::string code, what;
      double kpc = 0;
      words >> code >> kpc >> what;
      const auto query = LessonQueryOfCode(code);
      QVERIFY2(query, answer.attribute.c_str());
      const Lesson lesson = LessonOfCode(code);
      QVERIFY2(lesson.start.law, answer.attribute.c_str());
      const ProbeTexts readout = ProbeReadoutTexts(ReadProbe(kpc, *lesson.start.law, lesson.data));
      const std::string* line = what == "v"       ? &readout.speed
                                : what == "share" ? &readout.visibleShare
                                : what == "T"     ? &readout.orbit
                                : what == "M"     ? &readout.mass
                                                  : nullptr;
      QVERIFY2(line, answer.attribute.c_str());
      QVERIFY2(HoldsNumber(*line, answer.text), (answer.attribute + ": the notes say " +
                                                 answer.text + ", the probe \"" + *line + "\"")
                                                    .c_str());
    }

    const std::vector<Answer> turns = Answers(text, "turns");
    QCOMPARE(turns.size(), std::size_t{3});
    for (const Answer& answer : turns) {
      const Lesson lesson = LessonOfCode(answer.attribute);
      QVERIFY2(lesson.start.law && lesson.spoke != Lesson::kNoSpoke, answer.attribute.c_str());
      const double ratio = std::round(TurnsRatio(lesson) * 10) / 10;
      const std::string shown =
          ratio == std::round(ratio) ? WholeNumberText(ratio) : OneDecimalText(ratio);
      QVERIFY2(
          shown == answer.text,
          (answer.attribute + ": the notes say " + answer.text + ", the clock " + shown).c_str());
    }
  }

  // Both languages' notes give the same answers, each read at the same lesson and radius.
  void sameAnswersInEveryLanguage() {
    const std::string de = ReadFile(std::string(STERNWIRBEL_LESSONS) + "/lehrer.de.html");
    const std::string en = ReadFile(std::string(STERNWIRBEL_LESSONS) + "/teacher.en.html");
    for (const std::string kind : {"probe", "turns"}) {
      std::vector<std::string> german, english;
      for (const Answer& answer : Answers(de, kind)) german.push_back(answer.attribute);
      for (const Answer& answer : Answers(en, kind)) english.push_back(answer.attribute);
      QVERIFY(!german.empty());
      QVERIFY(german == english);
    }
  }
};

QTEST_GUILESS_MAIN(TestLessonNotes)
#include "tst_lessonnotes.moc"
