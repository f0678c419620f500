// The epicyclic frequency and the kinematic pattern speed of every law, against the hand table
// of a flat curve, Kepler's Omega / 2 and the rigid disc's 0, and the resonances of a pattern.

#include <QtTest>
#include <cmath>
#include <vector>

#include "model/galaxy/epicycles.h"
#include "model/galaxy/physicalunits.h"
#include "model/galaxy/rotationlaws.h"

using namespace sternwirbel;

Q_DECLARE_METATYPE(sternwirbel::Law)

namespace {

// Curves of the textbook, power laws whose slope is taken numerically: flat at 220 km/s, and
// Kepler's v ~ R^-1/2 through 220 km/s at 8.5 kpc.
constexpr RotationCurve kFlat = RotationCurve::PowerLaw(220.0, 0.0);
constexpr RotationCurve kKepler = RotationCurve::PowerLaw(220.0, -0.5);

// The hand table's figures are rounded to 0.1 km/s/kpc.
constexpr double kHandRounding = 0.051;
// The model laws' table below was worked out apart from the program, with the slopes taken by
// central differences of the laws' formulas, and rounded to 0.01.
constexpr double kTableRounding = 0.0051;

QString Missing(const std::vector<double>& radii) {
  QStringList list;
  for (double r : radii) list << QString::number(r, 'f', 4);
  return list.join(QLatin1Char(' '));
}

}  // namespace

class TestEpicycles : public QObject {
  Q_OBJECT

 private slots:
  void flatCurveAgainstTheHandTable_data() {
    QTest::addColumn<double>("kpc");
    QTest::addColumn<double>("omega");
    QTest::addColumn<double>("kappa");
    QTest::addColumn<double>("pattern");
    QTest::newRow("2 kpc") << 2.0 << 110.0 << 155.6 << 32.2;
    QTest::newRow("4 kpc") << 4.0 << 55.0 << 77.8 << 16.1;
    QTest::newRow("8.5 kpc") << 8.5 << 25.9 << 36.6 << 7.6;
    QTest::newRow("15 kpc") << 15.0 << 14.7 << 20.7 << 4.3;
  }
  void flatCurveAgainstTheHandTable() {
    QFETCH(double, kpc);
    QFETCH(double, omega);
    QFETCH(double, kappa);
    QFETCH(double, pattern);
    QVERIFY(std::abs(AngularSpeedKmPerSecondPerKpc(kFlat, kpc) - omega) < kHandRounding);
    QVERIFY(std::abs(EpicyclicFrequency(kFlat, kpc) - kappa) < kHandRounding);
    QVERIFY(std::abs(KinematicPatternSpeed(kFlat, kpc) - pattern) < kHandRounding);
  }

  void modelLawsTables_data() {
    QTest::addColumn<Law>("law");
    QTest::addColumn<double>("kpc");
    QTest::addColumn<double>("omega");
    QTest::addColumn<double>("kappa");
    QTest::addColumn<double>("pattern");
    // The flat law rises first: inside 4 kpc its kappa and pattern speed lie below the flat
    // curve's.
    QTest::newRow("dark 2") << Law::WithDarkMatter << 2.0 << 102.36 << 158.51 << 23.10;
    QTest::newRow("dark 4") << Law::WithDarkMatter << 4.0 << 54.73 << 78.40 << 15.53;
    QTest::newRow("dark 8.5") << Law::WithDarkMatter << 8.5 << 25.88 << 36.61 << 7.58;
    QTest::newRow("dark 15") << Law::WithDarkMatter << 15.0 << 14.67 << 20.74 << 4.30;
    // The declining law falls faster than Kepler's outside 11 kpc: kappa is 0 there.
    QTest::newRow("no dark 2") << Law::WithoutDarkMatter << 2.0 << 101.83 << 156.23 << 23.71;
    QTest::newRow("no dark 4") << Law::WithoutDarkMatter << 4.0 << 50.85 << 64.12 << 18.79;
    QTest::newRow("no dark 8.5") << Law::WithoutDarkMatter << 8.5 << 16.50 << 9.79 << 11.60;
    QTest::newRow("no dark 15") << Law::WithoutDarkMatter << 15.0 << 4.89 << 0.0 << 4.89;
  }
  void modelLawsTables() {
    QFETCH(Law, law);
    QFETCH(double, kpc);
    QFETCH(double, omega);
    QFETCH(double, kappa);
    QFETCH(double, pattern);
    const RotationCurve curve = CurveOf(law);
    QVERIFY(std::abs(AngularSpeedKmPerSecondPerKpc(curve, kpc) - omega) < kTableRounding);
    QVERIFY(std::abs(EpicyclicFrequency(curve, kpc) - kappa) < kTableRounding);
    QVERIFY(std::abs(KinematicPatternSpeed(curve, kpc) - pattern) < kTableRounding);
  }

  // The analytic slopes of the model's laws against the numerical one of the same speeds, on
  // every ellipse; with the share the precessing frame turns each ellipse by.
  void analyticSlopesMatchTheNumericalOnes_data() {
    QTest::addColumn<Law>("law");
    QTest::newRow("dark") << Law::WithDarkMatter;
    QTest::newRow("no dark") << Law::WithoutDarkMatter;
    QTest::newRow("rigid") << Law::Rigid;
  }
  void analyticSlopesMatchTheNumericalOnes() {
    QFETCH(Law, law);
    const RotationCurve analytic = CurveOf(law);
    for (int i = 1; i <= kEllipseCount; ++i) {
      const double kpc = units::KpcOfEllipse(i);
      QVERIFY2(std::abs(LogSlope(analytic, kpc) - NumericLogSlope(analytic, kpc)) < 1e-6,
               qPrintable(QString::number(i)));
      const double share =
          KinematicPatternSpeed(analytic, kpc) / AngularSpeedKmPerSecondPerKpc(analytic, kpc);
      QVERIFY(std::abs(KinematicPatternShare(law, i) - share) < 1e-12);
    }
  }

  void keplerTurnsAtHalfOmegaAndTheRigidDiscNotAtAll() {
    for (double kpc : {0.5, 2.0, 8.5, 15.0}) {
      const double omega = AngularSpeedKmPerSecondPerKpc(kKepler, kpc);
      QVERIFY(std::abs(KinematicPatternSpeed(kKepler, kpc) - omega / 2) < 1e-6 * omega);
      QVERIFY(std::abs(KinematicPatternSpeed(CurveOf(Law::Rigid), kpc)) < 1e-12);
    }
  }

  void corotationOfTheFlatCurve() {
    const Resonances radii = ResonancesOf(kFlat, 18.0, 30.0);
    QCOMPARE(radii.corotation.size(), std::size_t{1});
    QVERIFY(std::abs(radii.corotation[0] - 220.0 / 18.0) < 1e-5);
    // Omega -+ kappa / 2 = (1 -+ 1 / sqrt 2) 220 / R.
    QCOMPARE(radii.innerLindblad.size(), std::size_t{1});
    QVERIFY(std::abs(radii.innerLindblad[0] - (1 - 1 / std::sqrt(2.0)) * 220.0 / 18.0) < 1e-5);
    QCOMPARE(radii.outerLindblad.size(), std::size_t{1});
    QVERIFY(std::abs(radii.outerLindblad[0] - (1 + 1 / std::sqrt(2.0)) * 220.0 / 18.0) < 1e-5);
  }

  // The model laws' radii inside the disc, worked out apart from the program (to 0.001 kpc).
  void resonancesOfTheModelLaws_data() {
    QTest::addColumn<Law>("law");
    QTest::addColumn<double>("pattern");
    QTest::addColumn<std::vector<double>>("corotation");
    QTest::addColumn<std::vector<double>>("inner");
    QTest::addColumn<std::vector<double>>("outer");
    using Radii = std::vector<double>;
    QTest::newRow("dark 18") << Law::WithDarkMatter << 18.0 << Radii{12.222} << Radii{0.579, 3.308}
                             << Radii{};
    QTest::newRow("dark 30") << Law::WithDarkMatter << 30.0 << Radii{7.333} << Radii{}
                             << Radii{12.519};
    QTest::newRow("dark 60") << Law::WithDarkMatter << 60.0 << Radii{3.638} << Radii{}
                             << Radii{6.26};
    QTest::newRow("no dark 18") << Law::WithoutDarkMatter << 18.0 << Radii{8.099}
                                << Radii{0.206, 4.348} << Radii{9.08};
    QTest::newRow("no dark 30") << Law::WithoutDarkMatter << 30.0 << Radii{5.922} << Radii{}
                                << Radii{7.321};
    QTest::newRow("no dark 60") << Law::WithoutDarkMatter << 60.0 << Radii{3.468} << Radii{}
                                << Radii{4.988};
    QTest::newRow("rigid 18") << Law::Rigid << 18.0 << Radii{} << Radii{} << Radii{};
  }
  void resonancesOfTheModelLaws() {
    QFETCH(Law, law);
    QFETCH(double, pattern);
    QFETCH(std::vector<double>, corotation);
    QFETCH(std::vector<double>, inner);
    QFETCH(std::vector<double>, outer);
    const Resonances radii = ResonancesOf(CurveOf(law), pattern, DiscRadiusKpc());
    const auto same = [](const std::vector<double>& got, const std::vector<double>& want) {
      if (got.size() != want.size()) return false;
      for (std::size_t k = 0; k < got.size(); ++k)
        if (std::abs(got[k] - want[k]) > 0.0011) return false;
      return true;
    };
    QVERIFY2(same(radii.corotation, corotation), qPrintable(Missing(radii.corotation)));
    QVERIFY2(same(radii.innerLindblad, inner), qPrintable(Missing(radii.innerLindblad)));
    QVERIFY2(same(radii.outerLindblad, outer), qPrintable(Missing(radii.outerLindblad)));
  }
};

QTEST_APPLESS_MAIN(TestEpicycles)
#include "tst_epicycles.moc"
