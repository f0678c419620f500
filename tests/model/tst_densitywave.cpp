// The driven density wave: the leapfrog keeps the Jacobi energy and circular orbits, a smooth
// disc grows two arms under the spiral and stays smooth without it, the arms turn at the
// pattern speed, and the pitch of a marked spoke winds as material arms do.

#include <QtTest>
#include <bit>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "aidsruns.h"
#include "galaxyfixture.h"
#include "model/frame/waveframe.h"
#include "model/galaxy/densitywave.h"
#include "model/galaxy/epicycles.h"
#include "model/galaxy/physicalunits.h"
#include "model/generation.h"
#include "model/inclinationview.h"
#include "model/lineofsight.h"
#include "model/observe/armpitch.h"
#include "model/teachingaids.h"
#include "model/wavemotion.h"
#include "rasterprobe.h"
#include "support/model/framepicture.h"

using namespace sternwirbel;

Q_DECLARE_METATYPE(sternwirbel::Law)
Q_DECLARE_METATYPE(sternwirbel::ArmMotion)

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kV0 = 220.0;

constexpr RotationCurve kFlat = RotationCurve::PowerLaw(kV0, 0);

// The radii of a generated galaxy of about 11000 stars: its records' semi-major axes.
std::vector<double> GeneratedRadii(std::uint64_t seed) {
  GalaxyFixture galaxy(seed);
  galaxy.state->DensityFactor = DensityRowFor(8)->DensityFactor;
  galaxy.Generate();
  std::vector<double> radii;
  for (int j = 1; j <= galaxy.state->StarCount; ++j)
    radii.push_back(galaxy.state->Stars[j].A * units::kKpcPerModelLength);
  return radii;
}

std::vector<PlanePoint> Points(const DensityWave& wave) {
  std::vector<PlanePoint> points;
  for (int k = 0; k < wave.Count(); ++k) points.push_back({wave.X(k), wave.Y(k)});
  return points;
}

// The time the frames of a run at the top speed take, 200 / 120 elapsed values each.
constexpr double kFrameMyr = 200.0 / 120.0 * units::kMyrPerElapsed;

void AdvanceByFrames(DensityWave& wave, double myr) {
  const int frames = static_cast<int>(std::lround(myr / kFrameMyr));
  for (int n = 0; n < frames; ++n) wave.Advance(kFrameMyr);
}

// A generated galaxy at the top speed with the aids shown and the density wave chosen.
std::unique_ptr<GalaxyFixture> WaveGalaxy(std::uint64_t seed) {
  auto galaxy = std::make_unique<GalaxyFixture>(seed);
  galaxy->Generate();
  galaxy->state->Speed = 200;
  galaxy->state->Aids.Shown = true;
  galaxy->state->Aids.Arms = ArmMotion::DensityWave;
  return galaxy;
}

std::unique_ptr<DensityWave> SmoothDisc(std::uint64_t seed, double forceShare) {
  auto wave = std::make_unique<DensityWave>();
  wave->SetField(CurveOf(Law::WithDarkMatter), {18, forceShare, 20});
  RandomSource random;
  random.Seed(seed);
  const std::vector<double> radii = GeneratedRadii(seed);
  wave->StartSmooth(radii, random);
  return wave;
}

}  // namespace

class TestDensityWave : public QObject {
  Q_OBJECT

 private slots:
  void theRampRisesOverTwoPatternPeriods() {
    DensityWave wave;
    wave.SetField(kFlat, {18, 0.1, 20});
    const double rampMyr = 2 * kTwoPi / 18 * units::kMyrPerKpcPerKmPerSecond;
    QVERIFY(std::abs(rampMyr - 682.6) < 0.1);
    QCOMPARE(wave.Ramp(0), 0.0);
    QVERIFY(std::abs(wave.Ramp(rampMyr / 2) - 0.5) < 1e-12);
    QVERIFY(wave.Ramp(rampMyr * 0.999) < 1);
    QCOMPARE(wave.Ramp(rampMyr), 1.0);
    QCOMPARE(wave.Ramp(5000), 1.0);
  }

  // After the ramp, over 1 Gyr in steps of the longest length.
  void jacobiEnergyIsKept_data() { armsFormOnlyUnderTheSpiral_data(); }
  void jacobiEnergyIsKept() {
    QFETCH(quint64, seed);
    auto wave = SmoothDisc(seed, 0.1);
    const auto advance = [&](double myr) {
      for (int n = 0; n < std::lround(myr / DensityWave::kMaxStepMyr); ++n)
        wave->Advance(DensityWave::kMaxStepMyr);
    };
    advance(700);
    std::vector<double> before;
    for (int k = 0; k < wave->Count(); ++k) before.push_back(wave->JacobiEnergy(k));
    advance(1000);
    std::vector<double> drift;
    for (int k = 0; k < wave->Count(); ++k)
      drift.push_back(std::abs(wave->JacobiEnergy(k) - before[static_cast<std::size_t>(k)]));
    std::sort(drift.begin(), drift.end());
    const double percentile99 = drift[drift.size() * 99 / 100] / (kV0 * kV0);
    QVERIFY2(percentile99 < 1e-3, qPrintable(QString::number(percentile99)));
  }

  void circularOrbitsStayCircularWithoutTheSpiral_data() {
    QTest::addColumn<Law>("law");
    QTest::newRow("dark") << Law::WithDarkMatter;
    QTest::newRow("no dark") << Law::WithoutDarkMatter;
    QTest::newRow("rigid") << Law::Rigid;
  }
  void circularOrbitsStayCircularWithoutTheSpiral() {
    QFETCH(Law, law);
    DensityWave wave;
    wave.SetField(CurveOf(law), {18, 0, 20});
    const std::vector<double> radii{0.5, 1, 2, 4, 8.5, 12, 15};
    for (std::size_t k = 0; k < radii.size(); ++k) {
      const double angle = 0.7 * static_cast<double>(k);
      const double v = wave.CircularSpeed(radii[k]);
      wave.AddStar(radii[k] * std::cos(angle), radii[k] * std::sin(angle), -v * std::sin(angle),
                   v * std::cos(angle));
    }
    double worst = 0;
    for (int n = 0; n < 500; ++n) {
      wave.Advance(2.0);
      for (int k = 0; k < wave.Count(); ++k) {
        const double r = std::hypot(wave.X(k), wave.Y(k));
        worst = std::max(worst, std::abs(r / radii[static_cast<std::size_t>(k)] - 1));
      }
    }
    QCOMPARE(wave.TimeMyr(), 1000.0);
    QVERIFY2(worst < 0.01, qPrintable(QString::number(worst)));
  }

  // A2 of the stars in 2-12 kpc once the ramp is over: arms with the spiral, none without.
  void armsFormOnlyUnderTheSpiral_data() {
    QTest::addColumn<quint64>("seed");
    QTest::newRow("seed 1") << quint64{1};
    QTest::newRow("seed 2") << quint64{2};
    QTest::newRow("seed 3") << quint64{3};
  }
  void armsFormOnlyUnderTheSpiral() {
    QFETCH(quint64, seed);
    for (const double share : {0.1, 0.0}) {
      auto wave = SmoothDisc(seed, share);
      const double atStart = TwoArmedAmplitude(Points(*wave), 2, 12);
      AdvanceByFrames(*wave, 750);
      const double amplitude = TwoArmedAmplitude(Points(*wave), 2, 12);
      qInfo("seed %llu, epsilon %.2f: A2 %.3f at the start, %.3f after 750 Myr",
            static_cast<unsigned long long>(seed), share, atStart, amplitude);
      QVERIFY(atStart <= 0.05);
      if (share > 0)
        QVERIFY(amplitude >= 0.1);
      else
        QVERIFY(amplitude <= 0.05);
    }
  }

  // The arms' two-armed phase in 3-7 kpc, inside corotation, followed every 10 Myr from 1 Gyr to
  // 1.3 Gyr, when the response has settled, turns at twice the pattern speed.
  void armsTurnAtThePatternSpeed() {
    auto wave = SmoothDisc(4, 0.1);
    AdvanceByFrames(*wave, 1000);
    double last = TwoArmedMoment(Points(*wave), 3, 7).phase;
    double turned = 0;
    const double start = wave->TimeMyr();
    for (int k = 0; k < 30; ++k) {
      AdvanceByFrames(*wave, 10);
      const double now = TwoArmedMoment(Points(*wave), 3, 7).phase;
      turned += std::remainder(now - last, kTwoPi);
      last = now;
    }
    const double speed = turned / 2 / (wave->TimeMyr() - start) * units::kMyrPerKpcPerKmPerSecond;
    QVERIFY2(std::abs(speed / 18 - 1) < 0.05, qPrintable(QString::number(speed)));
  }

  // Material arms under a flat 220 km/s curve: a radial spoke of stars on circular orbits
  // winds as cot p = Omega t at 8.5 kpc.
  void aSpokeWindsAsMaterialArms_data() {
    QTest::addColumn<double>("myr");
    QTest::addColumn<double>("pitch");
    QTest::newRow("100 Myr") << 100.0 << 20.7;
    QTest::newRow("250 Myr") << 250.0 << 8.6;
    QTest::newRow("1 Gyr") << 1000.0 << 2.2;
  }
  void aSpokeWindsAsMaterialArms() {
    QFETCH(double, myr);
    QFETCH(double, pitch);
    DensityWave wave;
    wave.SetField(kFlat, {18, 0, 20});
    for (int k = 1; k <= 20; ++k) wave.AddStar(0.75 * k, 0, 0, kV0);
    AdvanceByFrames(wave, myr);
    const std::optional<double> measured = SpokePitchDegrees(Points(wave), 8.5);
    QVERIFY(measured);
    QVERIFY2(std::abs(*measured - pitch) < 1.0, qPrintable(QString::number(*measured)));
  }

  // A run with the density wave shows the wave's stars: at its first frame the smooth disc
  // made from the galaxy's records, then the disc taken on by each frame's model time.
  void aRunShowsTheWave_data() {
    QTest::addColumn<Law>("law");
    QTest::newRow("dark") << Law::WithDarkMatter;
    QTest::newRow("rigid") << Law::Rigid;
  }
  void aRunShowsTheWave() {
    QFETCH(Law, law);
    constexpr int kFrame = 40;
    const auto galaxy = WaveGalaxy(21);
    // The same galaxy and random state, the wave made by hand.
    const auto twin = WaveGalaxy(21);
    GalaxyState& expected = *twin->state;
    StartWave(expected, law);
    const Raster first = RunToFrame(*galaxy, law, 1);
    const auto picture = [&] {
      return FramePicture(expected, [&](FrameGlyphs& glyphs) {
        PlotWaveFrame(expected.Wave, expected.Scale, expected.CosInclination, glyphs);
        PlotWaveRings(expected, glyphs);
      });
    };
    QVERIFY(SamePixels(first, picture()));

    if (law == Law::WithDarkMatter) QVERIFY(CountColor(first, kCorotationColour) > kRingDots / 2);
    // The run began anew from the same records; a second twin follows it frame by frame.
    const auto later = WaveGalaxy(21);
    const Raster shown = RunToFrame(*later, law, kFrame);
    for (int n = 2; n <= kFrame; ++n) expected.Wave.Advance(FrameMyr(expected, law));
    QVERIFY(std::abs(later->state->Wave.TimeMyr() - expected.Wave.TimeMyr()) < 1e-9);
    QVERIFY(SamePixels(shown, picture()));
    QVERIFY(CountLit(shown) > 1000);
  }

  // The resonances of the pattern as dotted circles: under the flat law at 18 km/s/kpc,
  // corotation at 12.2 kpc and the two inner Lindblad resonances, 0.58 and 3.31 kpc; each dot
  // on its circle, tilted with the disc.
  void theResonancesAreDrawn() {
    const auto galaxy = WaveGalaxy(2);
    GalaxyState& state = *galaxy->state;
    state.CosInclination = 0.5;
    StartWave(state, Law::WithDarkMatter);
    QCOMPARE(state.WaveRingCount, 3);
    QVERIFY(state.WaveRingIsCorotation[0]);
    QVERIFY(std::abs(state.WaveRingKpc[0] - 12.222) < 1e-3);
    QVERIFY(std::abs(state.WaveRingKpc[1] - 0.579) < 1e-3);
    QVERIFY(std::abs(state.WaveRingKpc[2] - 3.308) < 1e-3);
    const Raster rings =
        FramePicture(state, [&](FrameGlyphs& glyphs) { PlotWaveRings(state, glyphs); });
    // Each dot a box of the pen glyph's shape, the dots apart.
    QVERIFY(CountColor(rings, kCorotationColour) >= 2 * kRingDots);
    const double pixelsPerKpc = state.Scale / units::kKpcPerModelLength;
    for (int y = 0; y < kDrawingAreaSize; ++y) {
      for (int x = 0; x < kDrawingAreaSize; ++x) {
        if (rings.ColorAt(x, y) != kCorotationColour) continue;
        const double u = (x - ScreenCentre) / pixelsPerKpc;
        const double v = (ScreenCentre - y) / pixelsPerKpc / state.CosInclination;
        QVERIFY(std::abs(std::hypot(u, v) - 12.222) < 0.2);
      }
    }
  }

  // With the aids hidden, with the fixed ellipses, and with precession under the rigid disc,
  // which has none, a run's frames are the program's own.
  void otherwiseTheFramesAreTheFixedOnes_data() {
    QTest::addColumn<Law>("law");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<ArmMotion>("arms");
    QTest::newRow("dark, aids hidden, wave")
        << Law::WithDarkMatter << false << ArmMotion::DensityWave;
    QTest::newRow("dark, aids hidden, precession")
        << Law::WithDarkMatter << false << ArmMotion::Precessing;
    QTest::newRow("dark, fixed") << Law::WithDarkMatter << true << ArmMotion::Fixed;
    QTest::newRow("no dark, fixed") << Law::WithoutDarkMatter << true << ArmMotion::Fixed;
    QTest::newRow("rigid, precession") << Law::Rigid << true << ArmMotion::Precessing;
    QTest::newRow("rigid, aids hidden, wave") << Law::Rigid << false << ArmMotion::DensityWave;
  }
  void otherwiseTheFramesAreTheFixedOnes() {
    QFETCH(Law, law);
    QFETCH(bool, shown);
    QFETCH(ArmMotion, arms);
    const auto frame = [&](bool shownNow, ArmMotion armsNow) {
      GalaxyFixture galaxy(5);
      galaxy.Generate();
      galaxy.state->Aids.Shown = shownNow;
      galaxy.state->Aids.Arms = armsNow;
      return RunToFrame(galaxy, law, 25);
    };
    QVERIFY(SamePixels(frame(shown, arms), frame(false, ArmMotion::Fixed)));
  }

  // The spoke marks, on each of the spoke's ellipses, the wave star nearest in angle to its
  // direction: the wave's places decide, not the fixed frame's.
  void theSpokeMarksWaveStars() {
    const auto galaxy = WaveGalaxy(9);
    GalaxyState& state = *galaxy->state;
    RunToFrame(*galaxy, Law::WithDarkMatter, 1);
    MarkSpoke(state, 30);
    QCOMPARE(state.Aids.MarkedCount, TeachingAids::kMaxMarks);
    const auto offOf = [&](int j) {
      const PlanePoint place = WavePlace(state, j);
      return std::abs(
          std::remainder(std::atan2(place.y, place.x) - 30 * std::numbers::pi / 180, kTwoPi));
    };
    for (int m = 0; m < state.Aids.MarkedCount; ++m) {
      const int marked = state.Aids.Marked[static_cast<std::size_t>(m)];
      const int ellipse = EllipseOf(state.Stars[marked]);
      QCOMPARE(ellipse, SpokeEllipse(m));
      const double off = offOf(marked);
      for (int j = 1; j <= state.StarCount; ++j) {
        if (EllipseOf(state.Stars[j]) == ellipse)
          QVERIFY2(off <= offOf(j), qPrintable(QStringLiteral("mark %1, star %2").arg(m).arg(j)));
      }
    }
  }

  // With the Doppler colours each wave star takes the colour of vy sin(i), and the slit holds
  // exactly the wave stars drawn in its rows, at their places and speeds.
  void dopplerColoursAndTheSlitFollowTheWave() {
    const auto galaxy = WaveGalaxy(12);
    GalaxyState& state = *galaxy->state;
    state.CosInclination = CosInclinationFor(60);
    state.Aids.Doppler = true;
    state.Aids.Slit = true;
    RunToFrame(*galaxy, Law::WithDarkMatter, 30);
    const double sinInclination = std::sqrt(1 - state.CosInclination * state.CosInclination);
    const SightScale scale = ColourScale(state, Law::WithDarkMatter);
    for (int k = 0; k < state.Wave.Count(); ++k) {
      QCOMPARE(state.Sight.ColourEntries[static_cast<std::size_t>(k)],
               ColourEntry(scale, state.Wave.VyKmPerSecond(k) * sinInclination));
    }
    CollectSlit(state);
    QVERIFY(state.Sight.SlitCollected);
    const SlitRows rows = SlitRowsFor(state.Aids.SlitWidth);
    std::vector<std::pair<float, float>> expected;
    for (int k = 0; k < state.Wave.Count(); ++k) {
      const ScreenPoint at = WaveStarPixel(state.Wave, k, state.Scale, state.CosInclination);
      if (at.py >= rows.top && at.py < rows.bottom)
        expected.emplace_back(static_cast<float>(state.Wave.X(k)),
                              static_cast<float>(state.Wave.VyKmPerSecond(k) * sinInclination));
    }
    QVERIFY(expected.size() > 100);
    std::vector<std::pair<float, float>> got;
    for (int n = 0; n < state.Sight.SlitCount; ++n)
      got.emplace_back(state.Sight.Slit[static_cast<std::size_t>(n)].kpc,
                       state.Sight.Slit[static_cast<std::size_t>(n)].kmPerSecond);
    std::sort(expected.begin(), expected.end());
    std::sort(got.begin(), got.end());
    QVERIFY(got == expected);
  }

  // The step four at a time and one at a time: the same stars to the last bit over 300 Myr,
  // for a settled disc, a four with a star resting at the centre, a star beyond the table and
  // stars left over after the last whole four.
  void sameStarsStepFourAtATime() {
    auto wave = SmoothDisc(7, 0.1);
    while (wave->Count() % 4 != 0) wave->AddStar(6, 1, -30, 200);
    wave->AddStar(0, 0, 0, 0);
    wave->AddStar(40, -3, 10, 150);
    wave->AddStar(-2, 5, -180, -60);
    wave->AddStar(0.01, 0, 0, 5);
    wave->AddStar(9, -9, 150, 150);
    auto oneAtATime = std::make_unique<DensityWave>(*wave);
    oneAtATime->UseVectorUnit(false);
    AdvanceByFrames(*wave, 300);
    AdvanceByFrames(*oneAtATime, 300);
    QCOMPARE(wave->TimeMyr(), oneAtATime->TimeMyr());
    for (int k = 0; k < wave->Count(); ++k) {
      const auto same = [](double a, double b) {
        return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
      };
      QVERIFY2(same(wave->X(k), oneAtATime->X(k)) && same(wave->Y(k), oneAtATime->Y(k)) &&
                   same(wave->VxKmPerSecond(k), oneAtATime->VxKmPerSecond(k)) &&
                   same(wave->VyKmPerSecond(k), oneAtATime->VyKmPerSecond(k)),
               qPrintable(QStringLiteral("star %1").arg(k)));
    }
    QCOMPARE(wave->X(wave->Count() - 5), 0.0);
  }

  // The wave's stars four at a time and one at a time: the same pixels, tilted or not, for
  // stars spread far beyond the disc too.
  void samePixelsFourAtATime() {
    auto wave = SmoothDisc(6, 0.1);
    AdvanceByFrames(*wave, 300);
    const auto galaxy = WaveGalaxy(6);
    // 1.5e9 pixels out: beyond four at a time's safe range (2^30), within 32 bits.
    const double farKpc = 1.5e9 * units::kKpcPerModelLength / galaxy->state->Scale;
    wave->AddStar(farKpc, -farKpc, 0, 0);
    for (double cosInclination : {1.0, 0.5}) {
      const auto picture = [&](bool vectorised) {
        return FramePicture(*galaxy->state, [&](FrameGlyphs& glyphs) {
          PlotWaveFrame(*wave, galaxy->state->Scale, cosInclination, glyphs, vectorised);
        });
      };
      QVERIFY(SamePixels(picture(true), picture(false)));
    }
  }
};

QTEST_APPLESS_MAIN(TestDensityWave)
#include "tst_densitywave.moc"
