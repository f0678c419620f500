// The arms' pitch over model time: the history keeps a whole run in bounded memory and begins
// anew with each run; a real run of each arm motion fills it with the pitch the stars show
// (the fixed ellipses' 12 degrees, the precessing ones' winding, the density wave's spiral, a
// marked spoke's material winding); the diagram draws the hand figures where they belong.

#include <QtTest>
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <vector>

#include "aidsruns.h"
#include "galaxyfixture.h"
#include "model/diagrams/pitchdiagram.h"
#include "model/galaxy/epicycles.h"
#include "model/galaxy/physicalunits.h"
#include "model/observe/pitchhistory.h"
#include "model/pitchsampling.h"
#include "model/teachingaids.h"

using namespace sternwirbel;

Q_DECLARE_METATYPE(sternwirbel::ArmMotion)

namespace {

constexpr double kDegreesPerRadian = 180 / std::numbers::pi;

double Cot(double degrees) { return 1 / std::tan(degrees / kDegreesPerRadian); }
double PitchOfCot(double cot) { return std::atan(1 / cot) * kDegreesPerRadian; }

// Frames of a run at the top speed: 200 / 120 elapsed values, 1.11 Myr, each.
int FramesFor(double myr) {
  return static_cast<int>(std::lround(myr / (200.0 / 120.0 * units::kMyrPerElapsed)));
}

// A galaxy of about 11000 stars at the top speed, the aids shown with the arms' motion.
std::unique_ptr<GalaxyFixture> ArmsGalaxy(std::uint64_t seed, ArmMotion arms) {
  auto galaxy = std::make_unique<GalaxyFixture>(seed);
  galaxy->state->DensityFactor = DensityRowFor(8)->DensityFactor;
  galaxy->Generate();
  galaxy->state->Speed = 200;
  galaxy->state->Aids.Shown = true;
  galaxy->state->Aids.Arms = arms;
  return galaxy;
}

// The sample nearest myr.
const PitchHistory::Sample& SampleNear(const PitchHistory& history, double myr) {
  const PitchHistory::Sample* nearest = &history.Samples().front();
  for (const PitchHistory::Sample& sample : history.Samples())
    if (std::abs(sample.myr - myr) < std::abs(nearest->myr - myr)) nearest = &sample;
  return *nearest;
}

// R |d speed / dR| of the flat law's angular speed or its ellipses' pattern speed at 8.5 kpc,
// in radians per Myr: the rate at which cot p grows there of material arms, or of the
// precessing ellipses.
double WindingAt85(double (*speed)(const RotationCurve&, double)) {
  const RotationCurve curve = CurveOf(Law::WithDarkMatter);
  constexpr double kStep = 0.01;
  return 8.5 * std::abs(speed(curve, 8.5 + kStep) - speed(curve, 8.5 - kStep)) / (2 * kStep) /
         units::kMyrPerKpcPerKmPerSecond;
}
double MaterialWinding() { return WindingAt85(AngularSpeedKmPerSecondPerKpc); }
double KinematicWinding() { return WindingAt85(KinematicPatternSpeed); }

PitchKeyTexts KeyTexts() { return {"Myr", "Grad", "Arme", "Speiche"}; }

}  // namespace

class TestPitchHistory : public QObject {
  Q_OBJECT

 private slots:
  // Samples every 10 Myr, one a frame at most; a history longer than kMaxSamples keeps every
  // second one at twice the interval, its start included; a time before the last begins anew.
  void keepsTheRunInBoundedMemory_data() {
    QTest::addColumn<double>("runMyr");
    QTest::addColumn<double>("interval");
    QTest::newRow("1 Gyr") << 1000.0 << 10.0;
    QTest::newRow("2.55 Gyr") << 2550.0 << 10.0;
    QTest::newRow("2.56 Gyr") << 2560.0 << 20.0;
    QTest::newRow("20 Gyr") << 20000.0 << 80.0;
  }
  void keepsTheRunInBoundedMemory() {
    QFETCH(double, runMyr);
    QFETCH(double, interval);
    PitchHistory history;
    for (double myr = 0; myr <= runMyr + 1e-9; myr += 1.0) history.Record({myr, 12.0, {}});
    const auto& samples = history.Samples();
    QVERIFY(samples.size() <= PitchHistory::kMaxSamples);
    QCOMPARE(history.Interval(), interval);
    QCOMPARE(samples.front().myr, 0.0);
    QVERIFY(runMyr - samples.back().myr < interval);
    for (std::size_t k = 1; k < samples.size(); ++k)
      QVERIFY(samples[k].myr - samples[k - 1].myr >= interval / 2 - 1e-9);
    QVERIFY(!history.Record({samples.back().myr + 0.5, 12.0, {}}));
    QVERIFY(history.Record({5.0, 30.0, {}}));
    QCOMPARE(history.Samples().size(), std::size_t{1});
    QCOMPARE(history.Interval(), PitchHistory::kSampleMyr);
  }

  // A run of each arm motion under the flat law records the pitch its stars show, every
  // 10 Myr over 1 Gyr: at 8.5 kpc the fixed ellipses keep their 12 degrees (11.9 measured
  // where no noise is left, tst_precession) and the precessing ones wind as cot p = cot p0 +
  // R |d(Omega - kappa / 2)/dR| t. The density wave's arms, once grown from the smooth disc
  // (after 700 Myr), lie at the spiral's 20 degrees; measured at 6.5 kpc, between the inner
  // Lindblad resonance (3.3 kpc) and the 4:1 resonance (7.9 kpc, where Omega - kappa / 4 is the
  // pattern speed), around which the stars' answer parts into four arms. A new run begins the
  // history anew.
  void aRunRecordsItsArms_data() {
    QTest::addColumn<ArmMotion>("arms");
    QTest::addColumn<double>("radius");
    QTest::addColumn<quint64>("seed");
    for (const quint64 seed : {4, 5, 6}) {
      const QByteArray name = " seed " + QByteArray::number(seed);
      QTest::newRow("fixed" + name) << ArmMotion::Fixed << 8.5 << seed;
      QTest::newRow("precessing" + name) << ArmMotion::Precessing << 8.5 << seed;
      QTest::newRow("density wave" + name) << ArmMotion::DensityWave << 6.5 << seed;
    }
  }
  void aRunRecordsItsArms() {
    QFETCH(ArmMotion, arms);
    QFETCH(double, radius);
    QFETCH(quint64, seed);
    const auto galaxy = ArmsGalaxy(seed, arms);
    GalaxyState& state = *galaxy->state;
    state.Aids.Pitch.SetRadiusKpc(radius);
    RunToFrame(*galaxy, Law::WithDarkMatter, FramesFor(1000));
    const PitchHistory& history = state.Aids.Pitch;
    QCOMPARE(history.RadiusKpc(), radius);
    QVERIFY(history.Samples().size() >= 95);
    QVERIFY(history.Samples().back().myr > 990);
    const std::optional<double> start = history.Samples().front().arms;
    QVERIFY(start);
    std::vector<double> settled;
    for (const PitchHistory::Sample& sample : history.Samples()) {
      QVERIFY(sample.arms);
      QVERIFY(!sample.spoke);
      if (sample.myr >= 700) settled.push_back(*sample.arms);
    }
    for (const double myr : {100.0, 250.0, 500.0, 1000.0}) {
      const PitchHistory::Sample& sample = SampleNear(history, myr);
      QVERIFY(std::abs(sample.myr - myr) <= 10);
      if (arms == ArmMotion::Fixed) QVERIFY(std::abs(*sample.arms - 11.9) < 2.5);
      if (arms == ArmMotion::Precessing) {
        const double expected = PitchOfCot(Cot(*start) + KinematicWinding() * sample.myr);
        QVERIFY2(std::abs(*sample.arms - expected) < 1.0, qPrintable(QString::number(expected)));
      }
    }
    if (arms == ArmMotion::DensityWave) {
      // The median of the settled samples: the answer of 11000 stars is noisy from frame to
      // frame.
      std::sort(settled.begin(), settled.end());
      const double median = settled[settled.size() / 2];
      QVERIFY2(std::abs(median - 20) < 3, qPrintable(QString::number(median)));
    }
    RunToFrame(*galaxy, Law::WithDarkMatter, 2);
    QCOMPARE(history.Samples().size(), std::size_t{1});
  }

  // A spoke winds as material arms do, cot p = R |d omega / dR| t: under a flat curve at
  // 8.5 kpc 20.7 degrees after 100 Myr, 8.6 after 250 Myr, 4.3 after 500 Myr and 2.2 after
  // 1 Gyr, which the model's flat law gives there too. The model's stars run their fixed
  // ellipses at a steady phase, not a steady angle, and the spoke's stars stand at different
  // phases, so its measured pitch lies up to 3 degrees above, then within 1.5 after 1 Gyr,
  // while the arms keep theirs. Marked before a density wave's run, the spoke is chosen anew in
  // the smooth disc; its stars, nearly circular, wind alike until the arms' streaming jostles
  // them by more than the spoke's turns between neighbours (after about 500 Myr). The spoke
  // marked anew starts its series anew.
  void aMarkedSpokeWinds_data() {
    QTest::addColumn<ArmMotion>("arms");
    QTest::addColumn<quint64>("seed");
    for (const quint64 seed : {4, 5, 6}) {
      const QByteArray name = " seed " + QByteArray::number(seed);
      QTest::newRow("fixed" + name) << ArmMotion::Fixed << seed;
      QTest::newRow("density wave" + name) << ArmMotion::DensityWave << seed;
    }
  }
  void aMarkedSpokeWinds() {
    QFETCH(ArmMotion, arms);
    QFETCH(quint64, seed);
    const auto galaxy = ArmsGalaxy(seed, arms);
    GalaxyState& state = *galaxy->state;
    MarkSpoke(state, 0);
    RunToFrame(*galaxy, Law::WithDarkMatter, FramesFor(1000));
    const PitchHistory& history = state.Aids.Pitch;
    QVERIFY(std::abs(PitchOfCot(MaterialWinding() * 250) - 8.6) < 0.1);
    const bool fixed = arms == ArmMotion::Fixed;
    for (const auto& [myr, tolerance] : {std::pair{100.0, 3.5}, std::pair{250.0, 3.5},
                                         std::pair{500.0, 3.5}, std::pair{1000.0, 1.5}}) {
      if (!fixed && myr > 500) break;
      const PitchHistory::Sample& sample = SampleNear(history, myr);
      QVERIFY(sample.spoke && sample.arms);
      const double expected = PitchOfCot(MaterialWinding() * sample.myr);
      QVERIFY2(std::abs(*sample.spoke - expected) < tolerance,
               qPrintable(QStringLiteral("%1 against %2").arg(*sample.spoke).arg(expected)));
      if (fixed) QVERIFY(std::abs(*sample.arms - 11.9) < 2.5);
    }
    MarkSpoke(state, 90);
    for (const PitchHistory::Sample& sample : history.Samples()) QVERIFY(!sample.spoke);
  }

  // While a mystery hides the law, nothing is measured: the winding would tell it.
  void aHiddenLawRecordsNothing() {
    const auto galaxy = ArmsGalaxy(6, ArmMotion::Fixed);
    GalaxyState& state = *galaxy->state;
    state.Aids.MysteryRun = true;
    RunToFrame(*galaxy, Law::WithDarkMatter, 30);
    QVERIFY(state.Aids.Pitch.Samples().empty());
    state.Aids.Solved = true;
    RunToFrame(*galaxy, Law::WithDarkMatter, 30);
    QVERIFY(!state.Aids.Pitch.Samples().empty());
  }

  // The hand figures at 8.5 kpc drawn where they belong: material arms under a flat 220 km/s
  // curve, cot p = Omega t, at 20.7 degrees after 100 Myr, 8.6 after 250 Myr and 2.2 after
  // 1 Gyr; the kinematic wave, with 0.293 Omega, at 27 and 7.4 degrees after 250 Myr and
  // 1 Gyr, as the spoke's series; each series' colour in the key.
  void theDiagramDrawsTheHandFigures_data() {
    QTest::addColumn<double>("myr");
    QTest::addColumn<double>("material");
    QTest::addColumn<double>("kinematic");
    QTest::newRow("100 Myr") << 100.0 << 20.7 << 52.2;
    QTest::newRow("250 Myr") << 250.0 << 8.6 << 27.0;
    QTest::newRow("1 Gyr") << 1000.0 << 2.2 << 7.4;
  }
  void theDiagramDrawsTheHandFigures() {
    QFETCH(double, myr);
    QFETCH(double, material);
    QFETCH(double, kinematic);
    const double omega = 220 / 8.5 / units::kMyrPerKpcPerKmPerSecond;
    PitchHistory history;
    for (double t = 0; t <= 1000; t += PitchHistory::kSampleMyr)
      history.Record({t, 90 - std::atan(omega * t) * kDegreesPerRadian,
                      90 - std::atan(0.293 * omega * t) * kDegreesPerRadian});
    Raster raster(240, 120 + kPitchKeyHeight);
    DrawPitchDiagram(history, KeyTexts(), raster);
    const DiagramAxes axes = PitchDiagramAxes(240, 120 + kPitchKeyHeight, 1000, KeyTexts());
    QCOMPARE(axes.XAxis().max, 1000.0);
    // Within a pixel of the hand figure (a degree is under a pixel here), and nowhere near it
    // the other series' colour.
    const auto near = [&](double value, TColor colour) {
      const ScreenPoint at = axes.ToPixel(myr, value);
      for (int dy = -1; dy <= 1; ++dy)
        if (raster.ColorAt(at.px, at.py + dy) == colour) return true;
      return false;
    };
    QVERIFY(near(material, kArmsPitchColor));
    QVERIFY(near(kinematic, kMarkColor));
    QVERIFY(!near(material + 10, kArmsPitchColor));
    QVERIFY(!near(kinematic + 10, kMarkColor));
    int keyArms = 0;
    int keySpoke = 0;
    for (int y = axes.Height(); y < raster.Height(); ++y)
      for (int x = 0; x < raster.Width(); ++x) {
        keyArms += raster.ColorAt(x, y) == kArmsPitchColor;
        keySpoke += raster.ColorAt(x, y) == kMarkColor;
      }
    QVERIFY(keyArms >= 20 && keySpoke >= 20);
  }

  // The time axis grows in few steps, and covers the run.
  void theTimeAxisCoversTheRun_data() {
    QTest::addColumn<double>("lastMyr");
    QTest::addColumn<double>("span");
    QTest::newRow("start") << 0.0 << 250.0;
    QTest::newRow("250") << 250.0 << 250.0;
    QTest::newRow("251") << 251.0 << 500.0;
    QTest::newRow("999") << 999.0 << 1000.0;
    QTest::newRow("1001") << 1001.0 << 2000.0;
    QTest::newRow("3000") << 3000.0 << 5000.0;
    QTest::newRow("12000") << 12000.0 << 20000.0;
  }
  void theTimeAxisCoversTheRun() {
    QFETCH(double, lastMyr);
    QFETCH(double, span);
    QCOMPARE(PitchTimeSpanMyr(lastMyr), span);
  }
};

QTEST_APPLESS_MAIN(TestPitchHistory)
#include "tst_pitchhistory.moc"
