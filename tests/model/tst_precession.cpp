// The precessing frame, Lindblad's kinematic wave: each ellipse turned at Omega - kappa / 2 of
// its law, each star's phase at kappa / 2, so that its mean angular speed stays the law's; the
// two-armed phases of two rings part at the difference of their pattern speeds, and the fixed
// frame keeps them; the pixels the same four at a time and one at a time.

#include <QtTest>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <vector>

#include "galaxyfixture.h"
#include "model/animation.h"
#include "model/frame/frameglyphs.h"
#include "model/galaxy/epicycles.h"
#include "model/galaxy/physicalunits.h"
#include "model/galaxy/rotationlaws.h"
#include "model/lineofsight.h"
#include "model/observe/armpitch.h"
#include "rasterprobe.h"
#include "support/model/framepicture.h"

using namespace sternwirbel;

Q_DECLARE_METATYPE(sternwirbel::Law)

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

void UseLaw(GalaxyState& state, Law law) {
  state.DarkWeight = law == Law::WithDarkMatter ? 1 : 0;
  state.NoDarkWeight = law == Law::WithDarkMatter ? 0 : 1;
}

double Omega(const TStar& star, Law law) {
  return law == Law::WithDarkMatter ? star.OmegaDark : star.OmegaNoDark;
}

int EllipseOfRecord(const TStar& star) { return static_cast<int>(std::floor(star.A / 3.8 + 0.1)); }

// The pattern speed of a star's ellipse in radians per f, from the law's curve in km/s/kpc.
double PatternSpeedOf(const TStar& star, Law law) {
  const double kpc = units::KpcOfEllipse(EllipseOfRecord(star));
  const RotationCurve curve = CurveOf(law);
  return Omega(star, law) * KinematicPatternSpeed(curve, kpc) /
         AngularSpeedKmPerSecondPerKpc(curve, kpc);
}

// Where record j lies in the precessing frame at f by the formulas: its ellipse turned by f x
// the pattern speed, the star on it at Phase + f x (omega - pattern speed), in pixels.
QPointF FormulaPlace(const GalaxyState& state, int j, Law law, double f) {
  const TStar& star = state.Stars[j];
  const double pattern = PatternSpeedOf(star, law);
  const double t = star.Phase + f * (Omega(star, law) - pattern);
  const double tilt = std::atan2(star.SinTilt, star.CosTilt) + f * pattern;
  const double u = star.A * std::cos(t);
  const double v = star.B * std::sin(t);
  return {state.Scale * (u * std::cos(tilt) - v * std::sin(tilt)),
          state.Scale * (u * std::sin(tilt) + v * std::cos(tilt))};
}

// A generated galaxy with the law's weights and the frame path prepared.
std::unique_ptr<GalaxyFixture> PreparedGalaxy(std::uint64_t seed, Law law, int densityRow = 4) {
  auto galaxy = std::make_unique<GalaxyFixture>(seed);
  galaxy->state->DensityFactor = DensityRowFor(densityRow)->DensityFactor;
  galaxy->Generate();
  UseLaw(*galaxy->state, law);
  galaxy->state->Frames.Prepare(ViewOf(*galaxy->state));
  return galaxy;
}

// Two ellipses, 2000 stars each at evenly spaced phases, laid down as generation lays its
// records: their two-armed phases carry no sampling noise, so the rings' turns are exact.
constexpr int kRingStars = 2000;
void PlaceTwoRings(GalaxyState& state, int inner, int outer) {
  state.StarCount = 0;
  ++state.StarTableVersion;
  for (int i : {inner, outer}) {
    const double a = InnerSemiMajorAxis(i);
    const double b = a * 0.8;
    const double tilt = EllipseTilt(i);
    for (int k = 0; k < kRingStars; ++k) {
      const double phase = kTwoPi * k / kRingStars;
      const double x = a * std::cos(phase) * std::cos(tilt) - b * std::sin(phase) * std::sin(tilt);
      const double y = a * std::cos(phase) * std::sin(tilt) + b * std::sin(phase) * std::cos(tilt);
      state.Stars[++state.StarCount] = TStar{
          x, y, 1, a, b, phase, std::sin(tilt), std::cos(tilt), OmegaDarkFor(i), OmegaNoDarkFor(i)};
    }
  }
}

// Record j in the frame at f, precessing or fixed, in pixels before the inclination.
PlanePoint PlaceOf(const GalaxyState& state, int j, double f, bool precessing) {
  if (precessing) {
    const StarInSight star = state.Frames.PrecessingPlace(ViewOf(state), j, f);
    return {star.x, star.y};
  }
  const TStar& star = state.Stars[j];
  const double t = star.Phase + f * AngularSpeed(state, star);
  return {
      state.Scale * (star.A * std::cos(t) * star.CosTilt - star.B * std::sin(t) * star.SinTilt),
      state.Scale * (star.A * std::cos(t) * star.SinTilt + star.B * std::sin(t) * star.CosTilt)};
}

// The two-armed phase of stars first..first+count-1 in the frame at f, precessing or fixed.
double RingPhase(const GalaxyState& state, int first, int count, double f, bool precessing) {
  std::vector<PlanePoint> points;
  for (int j = first; j < first + count; ++j) points.push_back(PlaceOf(state, j, f, precessing));
  return TwoArmedMoment(points, 0, 1e9).phase;
}

// The arms' pitch at 8.5 kpc of the whole galaxy in the frame at f.
std::optional<double> PitchAt(const GalaxyState& state, double f, bool precessing) {
  std::vector<PlanePoint> points;
  const double kpcPerPixel = units::kKpcPerModelLength / state.Scale;
  for (int j = 1; j <= state.StarCount; ++j) {
    const PlanePoint p = PlaceOf(state, j, f, precessing);
    points.push_back({p.x * kpcPerPixel, p.y * kpcPerPixel});
  }
  return ArmPitchDegrees(points, 8.5);
}

}  // namespace

class TestPrecession : public QObject {
  Q_OBJECT

 private slots:
  void laws_data() {
    QTest::addColumn<Law>("law");
    QTest::newRow("dark") << Law::WithDarkMatter;
    QTest::newRow("no dark") << Law::WithoutDarkMatter;
  }

  void starsRunOnTurningEllipses_data() { laws_data(); }
  void starsRunOnTurningEllipses() {
    QFETCH(Law, law);
    const auto galaxy = PreparedGalaxy(3, law);
    GalaxyState& state = *galaxy->state;
    for (double f : {0.0, 1.0, 333.3, 1500.0}) {
      for (int j = 1; j <= state.StarCount; ++j) {
        const StarInSight star = state.Frames.PrecessingPlace(ViewOf(state), j, f);
        const QPointF expected = FormulaPlace(state, j, law, f);
        // The two evaluations round apart by a few units of the last place of a turn of up to
        // 1500 x 0.87 radians.
        QVERIFY2(std::abs(star.x - expected.x()) < 1e-8 && std::abs(star.y - expected.y()) < 1e-8,
                 qPrintable(QStringLiteral("star %1 at f %2").arg(j).arg(f)));
      }
    }
  }

  // Over one turn along its ellipse, 2 pi / (omega - pattern speed), a star comes back to its
  // place in the ellipse's frame; its polar angle has then grown by omega times that time.
  void meanAngularSpeedIsTheLaws_data() { laws_data(); }
  void meanAngularSpeedIsTheLaws() {
    QFETCH(Law, law);
    const auto galaxy = PreparedGalaxy(5, law);
    GalaxyState& state = *galaxy->state;
    for (int j = 1; j <= state.StarCount; j += 97) {
      const TStar& star = state.Stars[j];
      const double omega = Omega(star, law);
      // Where kappa is 0 (the declining law's rim) the star stands on its ellipse, which turns
      // at omega itself.
      const double phaseSpeed = omega - PatternSpeedOf(star, law);
      const double period = kTwoPi / (phaseSpeed > 1e-3 * omega ? phaseSpeed : omega);
      constexpr int kSamples = 2000;
      double turned = 0;
      StarInSight last = state.Frames.PrecessingPlace(ViewOf(state), j, 0);
      for (int k = 1; k <= kSamples; ++k) {
        const StarInSight now =
            state.Frames.PrecessingPlace(ViewOf(state), j, period * k / kSamples);
        turned += std::remainder(std::atan2(now.y, now.x) - std::atan2(last.y, last.x), kTwoPi);
        last = now;
      }
      QVERIFY2(std::abs(turned / period - omega) < 1e-9 * omega, qPrintable(QString::number(j)));
    }
  }

  // The Doppler colours' speed is the rate of the place.
  void velocityIsTheRateOfThePlace_data() { laws_data(); }
  void velocityIsTheRateOfThePlace() {
    QFETCH(Law, law);
    const auto galaxy = PreparedGalaxy(6, law);
    GalaxyState& state = *galaxy->state;
    constexpr double kStep = 1e-4;
    for (double f : {0.0, 80.0, 999.0}) {
      for (int j = 1; j <= state.StarCount; j += 13) {
        const double vy = state.Frames.PrecessingPlace(ViewOf(state), j, f).vy;
        const double ahead = state.Frames.PrecessingPlace(ViewOf(state), j, f + kStep).y;
        const double behind = state.Frames.PrecessingPlace(ViewOf(state), j, f - kStep).y;
        QVERIFY(std::abs((ahead - behind) / (2 * kStep) - vy) < 1e-5 * (1 + std::abs(vy)));
      }
    }
  }

  // At f = 0 the precessing frame is the fixed one; four at a time and one at a time draw the
  // same pixels and take the same colours.
  void samePixelsFourAtATimeAndAtTheStart_data() { laws_data(); }
  void samePixelsFourAtATimeAndAtTheStart() {
    QFETCH(Law, law);
    const auto galaxy = PreparedGalaxy(8, law, 8);
    GalaxyState& state = *galaxy->state;
    state.CosInclination = 0.7;
    QVERIFY(SamePixels(FramePicture(state,
                                    [&](FrameGlyphs& glyphs) {
                                      state.Frames.PlotPrecessing(ViewOf(state), 0, glyphs);
                                    }),
                       FramePicture(state, [&](FrameGlyphs& glyphs) {
                         state.Frames.PlotDifferential(ViewOf(state), 0, glyphs);
                       })));
    const SightScale scale = ColourScale(state, law);
    for (double f : {0.0, 10.0 / 3, 12345.0}) {
      std::vector<std::uint8_t> entries[2];
      Raster pictures[2] = {Raster(1, 1), Raster(1, 1)};
      for (int way = 0; way < 2; ++way) {
        state.Frames.UseVectorUnit(way == 0);
        const FrameCache::Colouring colouring{scale, state.Sight};
        pictures[way] = FramePicture(state, [&](FrameGlyphs& glyphs) {
          state.Frames.PlotPrecessing(ViewOf(state), f, glyphs, &colouring);
        });
        entries[way].assign(state.Sight.ColourEntries.begin(),
                            state.Sight.ColourEntries.begin() + state.StarCount);
        QVERIFY(SamePixels(pictures[way], FramePicture(state, [&](FrameGlyphs& glyphs) {
                             state.Frames.PlotPrecessing(ViewOf(state), f, glyphs);
                           })));
      }
      QVERIFY(SamePixels(pictures[0], pictures[1]));
      QVERIFY(entries[0] == entries[1]);
    }
    state.Frames.UseVectorUnit(true);
  }

  // Under the flat law the arms of two rings, at 3.6 and 8.4 kpc, part at the difference of
  // their pattern speeds, (Omega - kappa / 2)(R1) - (Omega - kappa / 2)(R2), over 1 Gyr; with
  // the fixed ellipses the two-armed phases do not move. The phases are followed every 10 Myr,
  // a turn of at most 0.3 radians, and unwrapped.
  void ringsPartAtTheDifferenceOfTheirPatternSpeeds() {
    GalaxyFixture galaxy;
    GalaxyState& state = *galaxy.state;
    constexpr int kInner = 24;
    constexpr int kOuter = 56;
    PlaceTwoRings(state, kInner, kOuter);
    UseLaw(state, Law::WithDarkMatter);
    state.Frames.Prepare(ViewOf(state));
    const RotationCurve curve = CurveOf(Law::WithDarkMatter);
    const double patternInner = KinematicPatternSpeed(curve, units::KpcOfEllipse(kInner));
    const double patternOuter = KinematicPatternSpeed(curve, units::KpcOfEllipse(kOuter));
    constexpr double kMyr = 1000;
    constexpr int kSamples = 100;
    double parted = 0;
    double inner = RingPhase(state, 1, kRingStars, 0, true);
    double outer = RingPhase(state, 1 + kRingStars, kRingStars, 0, true);
    const double fixedInner = RingPhase(state, 1, kRingStars, 0, false);
    const double fixedOuter = RingPhase(state, 1 + kRingStars, kRingStars, 0, false);
    for (int k = 1; k <= kSamples; ++k) {
      const double f = kMyr * k / kSamples / units::kMyrPerElapsed;
      const double nextInner = RingPhase(state, 1, kRingStars, f, true);
      const double nextOuter = RingPhase(state, 1 + kRingStars, kRingStars, f, true);
      // The arms lie at half the two-armed phase.
      parted +=
          (std::remainder(nextInner - inner, kTwoPi) - std::remainder(nextOuter - outer, kTwoPi)) /
          2;
      inner = nextInner;
      outer = nextOuter;
      QVERIFY(std::abs(std::remainder(RingPhase(state, 1, kRingStars, f, false) - fixedInner,
                                      kTwoPi)) < 1e-3);
      QVERIFY(std::abs(std::remainder(
                  RingPhase(state, 1 + kRingStars, kRingStars, f, false) - fixedOuter, kTwoPi)) <
              1e-3);
    }
    const double expected = (patternInner - patternOuter) / units::kMyrPerKpcPerKmPerSecond * kMyr;
    // 2000 evenly spaced stars leave the phase of a ring within 1e-3 radians of its ellipse's.
    QVERIFY2(std::abs(parted - expected) < 0.002 * expected,
             qPrintable(QStringLiteral("%1 against %2 radians").arg(parted).arg(expected)));
  }

  // The model's ellipses, 4.5 degrees per 0.15 kpc, draw arms of about 13 degrees at 8.5 kpc:
  // atan(2 / (8.5 x 2 x 30 pi / 180)) = 12.7 by their tilt alone, 11.9 measured from 4000 stars
  // on each band of the start sharpness, where no noise is left. The fixed ellipses keep it,
  // the 11000 stars of a galaxy measuring it within 1 degree on average over a gigayear and
  // within 2.5 in each frame. The precessing ones wind as cot p = cot p0 + R |d(Omega -
  // kappa / 2)/dR| t from the galaxy's own start p0, the flat law's slope there being 0.293
  // Omega / R as for a flat curve: from 12.7 degrees, 8.9 after 250 Myr and 4.7 after 1 Gyr.
  void armsKeepOrWindTheirPitch_data() {
    QTest::addColumn<quint64>("seed");
    QTest::newRow("seed 1") << quint64{1};
    QTest::newRow("seed 2") << quint64{2};
    QTest::newRow("seed 3") << quint64{3};
  }
  void armsKeepOrWindTheirPitch() {
    QFETCH(quint64, seed);
    const auto galaxy = PreparedGalaxy(seed, Law::WithDarkMatter, 8);
    const GalaxyState& state = *galaxy->state;
    const RotationCurve curve = CurveOf(Law::WithDarkMatter);
    constexpr double kStep = 0.01;
    const double slope = 8.5 *
                         std::abs(KinematicPatternSpeed(curve, 8.5 + kStep) -
                                  KinematicPatternSpeed(curve, 8.5 - kStep)) /
                         (2 * kStep) / units::kMyrPerKpcPerKmPerSecond;
    const std::optional<double> start = PitchAt(state, 0, false);
    QVERIFY(start);
    const double startCot = 1 / std::tan(*start * std::numbers::pi / 180);
    constexpr double kCrowdingPitch = 11.9;
    double fixedSum = 0;
    int frames = 0;
    for (double myr : {0.0, 250.0, 500.0, 750.0, 1000.0}) {
      const double f = myr / units::kMyrPerElapsed;
      const std::optional<double> fixed = PitchAt(state, f, false);
      const std::optional<double> precessing = PitchAt(state, f, true);
      QVERIFY(fixed && precessing);
      const double expected = std::atan(1 / (startCot + slope * myr)) * 180 / std::numbers::pi;
      qInfo("%4.0f Myr: fixed %.2f, precessing %.2f degrees, by the formula %.2f", myr, *fixed,
            *precessing, expected);
      QVERIFY(std::abs(*fixed - kCrowdingPitch) < 2.5);
      QVERIFY(std::abs(*precessing - expected) < 1.0);
      fixedSum += *fixed;
      ++frames;
    }
    QVERIFY(std::abs(fixedSum / frames - kCrowdingPitch) < 1.0);
  }
};

QTEST_APPLESS_MAIN(TestPrecession)
#include "tst_precession.moc"
