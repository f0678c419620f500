// The teachers' notes agree with the program: every expected answer that lehrer.de.html and
// teacher.en.html mark is what the program shows on the same lesson code's link, in the notes'
// language. A probe's answer, data-probe="CODE RADIUS WHAT" (WHAT: v, share, T or M), must
// stand as a number in the probe's readout line of WHAT at RADIUS under the lesson's law and
// data; a turns answer, data-turns="CODE", is the clock's inner turns per outer turn of the
// lesson's galaxy and spoke, to one decimal. A resonance's answer, data-resonance="CODE KIND [N]"
// (KIND: corotation, inner or outer), is the Nth radius (the first without N), innermost first, of
// that resonance inside the disc under the lesson's law and pattern speed, to one decimal as the
// group "Spiralarme" reads corotation out. A pitch answer, data-pitch="CODE MYR", is the arms'
// pitch at 8.5 kpc from the stars of the lesson's run after MYR million years, and an amplitude
// answer, data-amplitude="CODE MYR", their two-armed amplitude A2 in 2-12 kpc, each for every
// one of three galaxies within its tolerance (kArmMeasures).

#include <QtTest>
#include <array>
#include <cmath>
#include <fstream>
#include <memory>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "aidsruns.h"
#include "galaxyfixture.h"
#include "handlers/lesson.h"
#include "handlers/lessoncodes.h"
#include "handlers/texts.h"
#include "handlers/unittexts.h"
#include "model/galaxy/epicycles.h"
#include "model/galaxy/physicalunits.h"
#include "model/observe/armpitch.h"
#include "model/observe/probe.h"
#include "model/teachingaids.h"
#include "model/wavemotion.h"

using namespace sternwirbel;

namespace {

// The arms measured from the stars of a run, as the notes give them. The pitch, at the pitch
// diagram's radius, of one galaxy of 11000 stars scatters about the notes' figure by up to about
// a degree (11 to 13 for the fixed ellipses), the figures being rounded to half a degree: each
// galaxy within 1.5 degrees. A2 carries the noise of 11000 stars, about 0.03 alone, and the arms'
// own beat of a few hundredths: within 0.02 and a tenth of the figure.
struct ArmMeasure {
  const char* kind;  // the data- attribute's name
  double (*measure)(std::span<const PlanePoint> stars);
  double absoluteTolerance;
  double relativeTolerance;
  int answers;  // how many the notes mark
};
constexpr double kPitchRadiusKpc = 8.5;
const std::array<ArmMeasure, 2> kArmMeasures{{
    {"pitch",
     [](std::span<const PlanePoint> stars) {
       return ArmPitchDegrees(stars, kPitchRadiusKpc).value_or(-1);
     },
     1.5, 0, 4},
    {"amplitude", [](std::span<const PlanePoint> stars) { return TwoArmedAmplitude(stars, 2, 12); },
     0.02, 0.1, 2},
}};
constexpr std::array<std::uint64_t, 3> kArmSeeds{1, 2, 3};

struct Answer {
  std::string attribute;  // the data- attribute's value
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

// The lesson's galaxy, generated from seed, with the aids shown as the lesson sets them.
std::unique_ptr<GalaxyFixture> LessonGalaxy(const Lesson& lesson, std::uint64_t seed) {
  auto galaxy = std::make_unique<GalaxyFixture>(seed);
  for (const DensityRow& row : kDensityTable)
    if (ExpectedStars(row) == lesson.stars) galaxy->state->DensityFactor = row.DensityFactor;
  galaxy->Generate(lesson.sharpness);
  GalaxyState& state = *galaxy->state;
  state.Speed = lesson.speed;
  TeachingAids& aids = state.Aids;
  aids.Shown = true;
  aids.Arms = lesson.arms;
  aids.PatternSpeed = lesson.patternSpeed;
  aids.ForcePercent = lesson.forcePercent;
  aids.PitchDegrees = lesson.pitchDegrees;
  if (lesson.spoke != Lesson::kNoSpoke) MarkSpoke(state, lesson.spoke);
  return galaxy;
}

double TurnsRatio(const Lesson& lesson) {
  const auto galaxy = LessonGalaxy(lesson, 7);
  RunToFrame(*galaxy, *lesson.start.law, 40);
  const TurnCount turns = TurnsSinceStart(*galaxy->state);
  return turns.inner / turns.outer;
}

const std::vector<double>* ResonanceList(const Resonances& radii, const std::string& kind) {
  return kind == "corotation" ? &radii.corotation
         : kind == "inner"    ? &radii.innerLindblad
         : kind == "outer"    ? &radii.outerLindblad
                              : nullptr;
}

// Record j in the frame on show, in kpc in the disc's plane. REQUIRES: a run of a differential
// law at inclination 0, where a pixel of the frame is the plane's.
PlanePoint PlaneKpc(const GalaxyState& state, int j) {
  const FrameMotion& motion = state.Aids.Motion;
  if (motion.Wave()) return WavePlace(state, j);
  const double kpcPerPixel = units::kKpcPerModelLength / state.Scale;
  if (motion.Precessing()) {
    const StarInSight place = state.Frames.PrecessingPlace(ViewOf(state), j, motion.elapsed);
    return {place.x * kpcPerPixel, place.y * kpcPerPixel};
  }
  const ScreenPoint pixel = state.Frames.DifferentialPoint(ViewOf(state), j, motion.elapsed);
  return {(pixel.px - ScreenCentre) * kpcPerPixel, (ScreenCentre - pixel.py) * kpcPerPixel};
}

// Every star of the lesson's run at the first frame at or past myr million years.
std::vector<PlanePoint> StarsAfter(const Lesson& lesson, std::uint64_t seed, double myr) {
  const auto galaxy = LessonGalaxy(lesson, seed);
  const GalaxyState& state = *galaxy->state;
  const int frames = static_cast<int>(std::ceil(myr / FrameMyr(state, *lesson.start.law)));
  std::vector<PlanePoint> points;
  RunToFrame(*galaxy, *lesson.start.law, frames, [&](int frame) {
    if (frame != frames) return;
    for (int j = 1; j <= state.StarCount; ++j) points.push_back(PlaneKpc(state, j));
  });
  return points;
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

  // The sheet on the arms' winding: its corotation and Lindblad resonances as the program finds
  // them, and its arms' pitch as the program measures it.
  void armAnswers_data() { answers_data(); }
  void armAnswers() {
    QFETCH(QString, page);
    QFETCH(QString, language);
    const std::string text = ReadFile(std::string(STERNWIRBEL_LESSONS) + "/" + page.toStdString());
    SetLanguage(language.toStdString());

    const std::vector<Answer> resonances = Answers(text, "resonance");
    QCOMPARE(resonances.size(), std::size_t{5});
    for (const Answer& answer : resonances) {
      std::istringstream words(answer.attribute);
      std::string code, kind;
      std::size_t n = 1;
      words >> code >> kind;
      if (!words.eof()) words >> n;
      const Lesson lesson = LessonOfCode(code);
      QVERIFY2(lesson.start.law && lesson.arms == ArmMotion::DensityWave, answer.attribute.c_str());
      const Resonances radii =
          ResonancesOf(CurveOf(*lesson.start.law), lesson.patternSpeed, DiscRadiusKpc());
      const std::vector<double>* list = ResonanceList(radii, kind);
      QVERIFY2(list && n >= 1 && n <= list->size(), answer.attribute.c_str());
      const std::string shown = OneDecimalText((*list)[n - 1]);
      QVERIFY2(
          shown == answer.text,
          (answer.attribute + ": the notes say " + answer.text + ", the program " + shown).c_str());
    }

    for (const ArmMeasure& arms : kArmMeasures) {
      const std::vector<Answer> marked = Answers(text, arms.kind);
      QCOMPARE(marked.size(), static_cast<std::size_t>(arms.answers));
      for (const Answer& answer : marked) {
        std::istringstream words(answer.attribute);
        std::string code;
        double myr = 0;
        words >> code >> myr;
        const Lesson lesson = LessonOfCode(code);
        QVERIFY2(lesson.start.law && lesson.inclination == 0, answer.attribute.c_str());
        const double said = std::stod(QString::fromStdString(answer.text)
                                          .replace(QLatin1Char(','), QLatin1Char('.'))
                                          .toStdString());
        const double tolerance = arms.absoluteTolerance + arms.relativeTolerance * said;
        for (const std::uint64_t seed : kArmSeeds) {
          const double measured = arms.measure(StarsAfter(lesson, seed, myr));
          QVERIFY2(
              std::abs(measured - said) <= tolerance,
              (std::string(arms.kind) + " " + answer.attribute + ", seed " + std::to_string(seed) +
               ": the notes say " + answer.text + ", the program " + std::to_string(measured))
                  .c_str());
        }
      }
    }
  }

  // Both languages' notes give the same answers, each read at the same lesson and radius.
  void sameAnswersInEveryLanguage() {
    const std::string de = ReadFile(std::string(STERNWIRBEL_LESSONS) + "/lehrer.de.html");
    const std::string en = ReadFile(std::string(STERNWIRBEL_LESSONS) + "/teacher.en.html");
    for (const std::string kind : {"probe", "turns", "resonance", "pitch", "amplitude"}) {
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
