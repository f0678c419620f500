// The probe on the v(r) diagram: orbit and mass at a radius from the law or from measured data,
// the share of the visible matter, where the law without dark matter falls faster than Kepler's,
// and its readout and the clock's time in both languages' number formats.

#include <QtTest>
#include <cmath>
#include <numbers>
#include <optional>

#include "handlers/texts.h"
#include "handlers/unittexts.h"
#include "model/galaxy/physicalunits.h"
#include "model/galaxy/rotationlaws.h"
#include "model/observe/probe.h"
#include "model/statediagrams.h"

using namespace sternwirbel;

Q_DECLARE_METATYPE(DataSet)
Q_DECLARE_METATYPE(Law)
Q_DECLARE_METATYPE(std::optional<Law>)

namespace {

using DataSet = DataSet;

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

class TestProbe : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { SetLanguage("de"); }

  // The Sun: 8.122 kpc at 229 km/s.
  //   orbit: 2 pi x 8.122 kpc = 51.0324 kpc; / 229 km/s = 0.222849 kpc per km/s;
  //          x 977.8 Myr = 217.90 million years;
  //   mass:  229^2 = 52441; x 8.122 = 425925.8; / 4.301e-6 = 9.9029e10 solar masses.
  void sunsOrbit() {
    QVERIFY(std::fabs(OrbitMyr(8.122, 229) - 217.90) < 0.005);
    QVERIFY(std::fabs(MassInside(8.122, 229) / 9.9029e10 - 1) < 1e-4);
  }

  // Rows worked by hand (v from the data at a row, or from the law), each in both languages.
  //  Sun, on the Milky Way's data between 7.82 kpc (229.91) and 8.19 kpc (228.86):
  //    v = 229.91 - 1.05 x 0.302 / 0.37 = 229.053; orbit 51.0324 / 229.053 x 977.8 = 217.85;
  //    mass 229.053^2 x 8.122 / 4.301e-6 = 9.908e10, "99 Milliarden".
  //  NGC 3198's row 20.05 kpc, 154 km/s: orbit 2 pi x 20.05 / 154 x 977.8 = 799.88;
  //    mass 23716 x 20.05 / 4.301e-6 = 1.1056e11, "110 Milliarden"; visible matter
  //    Vbar^2 / Vobs^2 = 6232.9089 / 23716 = 26.3 %.
  //  The Milky Way's row 20.27 kpc, 199.84 km/s: orbit 2 pi x 20.27 / 199.84 x 977.8 = 623.16;
  //    mass 39936.0 x 20.27 / 4.301e-6 = 1.882e11, "190 Milliarden".
  //  The flat law at the rim, 15 kpc: 220 (1 - e^-20) = 220.0 km/s; orbit
  //    2 pi x 15 / 220 x 977.8 = 418.89; mass 48400 x 15 / 4.301e-6 = 1.688e11.
  void readout_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<double>("kpc");
    QTest::addColumn<Law>("law");
    QTest::addColumn<DataSet>("data");
    QTest::addColumn<QString>("expected");
    const auto dm = Law::WithDarkMatter;
    const auto without = Law::WithoutDarkMatter;
    QTest::newRow("de Sun") << "de" << 8.122 << dm << DataSet::MilkyWay
                            << "Abstand vom Zentrum r = 8,1 kpc\n"
                               "Bahngeschwindigkeit v = 229 km/s (gemessen)\n"
                               "Ein Umlauf dauert 218 Millionen Jahre.\n"
                               "Masse innerhalb von r: 99 Milliarden Sonnenmassen";
    QTest::newRow("en Sun") << "en" << 8.122 << dm << DataSet::MilkyWay
                            << "Distance from the centre r = 8.1 kpc\n"
                               "Orbital speed v = 229 km/s (measured)\n"
                               "One orbit takes 218 million years.\n"
                               "Mass inside r: 99 billion solar masses";
    QTest::newRow("de NGC 3198 20.05 kpc")
        << "de" << 20.05 << without << DataSet::Ngc3198
        << "Abstand vom Zentrum r = 20,1 kpc\n"
           "Bahngeschwindigkeit v = 154 km/s (gemessen)\n"
           "Ein Umlauf dauert 800 Millionen Jahre.\n"
           "Masse innerhalb von r: 110 Milliarden Sonnenmassen\n"
           "Davon erklärt die sichtbare Materie (Gas und Sterne) 26 %.";
    QTest::newRow("en NGC 3198 20.05 kpc")
        << "en" << 20.05 << without << DataSet::Ngc3198
        << "Distance from the centre r = 20.1 kpc\n"
           "Orbital speed v = 154 km/s (measured)\n"
           "One orbit takes 800 million years.\n"
           "Mass inside r: 110 billion solar masses\n"
           "Visible matter (gas and stars) accounts for 26% of it.";
    QTest::newRow("de Milky Way 20.27 kpc") << "de" << 20.27 << dm << DataSet::MilkyWay
                                            << "Abstand vom Zentrum r = 20,3 kpc\n"
                                               "Bahngeschwindigkeit v = 200 km/s (gemessen)\n"
                                               "Ein Umlauf dauert 623 Millionen Jahre.\n"
                                               "Masse innerhalb von r: 190 Milliarden Sonnenmassen";
    QTest::newRow("en Milky Way 20.27 kpc") << "en" << 20.27 << dm << DataSet::MilkyWay
                                            << "Distance from the centre r = 20.3 kpc\n"
                                               "Orbital speed v = 200 km/s (measured)\n"
                                               "One orbit takes 623 million years.\n"
                                               "Mass inside r: 190 billion solar masses";
    QTest::newRow("de flat law at the rim") << "de" << 15.0 << dm << DataSet::None
                                            << "Abstand vom Zentrum r = 15,0 kpc\n"
                                               "Bahngeschwindigkeit v = 220 km/s (Modell)\n"
                                               "Ein Umlauf dauert 419 Millionen Jahre.\n"
                                               "Masse innerhalb von r: 170 Milliarden Sonnenmassen";
    QTest::newRow("en flat law at the rim") << "en" << 15.0 << dm << DataSet::None
                                            << "Distance from the centre r = 15.0 kpc\n"
                                               "Orbital speed v = 220 km/s (model)\n"
                                               "One orbit takes 419 million years.\n"
                                               "Mass inside r: 170 billion solar masses";
    // Ellipse 80 under the declining law: 0.31 x 80 x exp(-0.36 x 80^0.55) = 0.4503, 99.07
    // km/s; orbit 2 pi x 12 / 99.07 x 977.8 = 744.2; mass 9814 x 12 / 4.301e-6 = 2.74e10.
    QTest::newRow("de faster than Kepler")
        << "de" << 12.0 << without << DataSet::None
        << "Abstand vom Zentrum r = 12,0 kpc\n"
           "Bahngeschwindigkeit v = 99 km/s (Modell)\n"
           "Ein Umlauf dauert 744 Millionen Jahre.\n"
           "Masse innerhalb von r: 27 Milliarden Sonnenmassen\n"
           "Hier fällt die Kurve des Modells steiler ab als nach Kepler: Die Masse innerhalb von r "
           "müsste nach außen abnehmen. Das gibt es in keiner Galaxie.";
    QTest::newRow("en faster than Kepler")
        << "en" << 12.0 << without << DataSet::None
        << "Distance from the centre r = 12.0 kpc\n"
           "Orbital speed v = 99 km/s (model)\n"
           "One orbit takes 744 million years.\n"
           "Mass inside r: 27 billion solar masses\n"
           "Here the model's curve falls more steeply than Kepler's law allows: the mass inside r "
           "would have to shrink outward. No galaxy does that.";
    // Inside the Milky Way's bar, where it has no data: the flat law at ellipse 20,
    // 220 (1 - e^-4) = 215.97 km/s; orbit 2 pi x 3 / 215.97 x 977.8 = 85.34, one decimal below
    // 100; mass 46643 x 3 / 4.301e-6 = 3.25e10.
    QTest::newRow("de inside the bar") << "de" << 3.0 << dm << DataSet::MilkyWay
                                       << "Abstand vom Zentrum r = 3,0 kpc\n"
                                          "Bahngeschwindigkeit v = 216 km/s (Modell)\n"
                                          "Ein Umlauf dauert 85,3 Millionen Jahre.\n"
                                          "Masse innerhalb von r: 33 Milliarden Sonnenmassen\n"
                                          "Außerhalb der Messdaten (5,3 bis 24,8 kpc): v aus dem "
                                          "Modell";
    QTest::newRow("en inside the bar") << "en" << 3.0 << dm << DataSet::MilkyWay
                                       << "Distance from the centre r = 3.0 kpc\n"
                                          "Orbital speed v = 216 km/s (model)\n"
                                          "One orbit takes 85.3 million years.\n"
                                          "Mass inside r: 33 billion solar masses\n"
                                          "Outside the measured range (5.3 to 24.8 kpc): v from "
                                          "the model";
    QTest::newRow("de beyond data and model")
        << "de" << 27.5 << dm << DataSet::MilkyWay
        << "Abstand vom Zentrum r = 27,5 kpc\n"
           "Hier gibt es weder Messdaten (5,3 bis 24,8 kpc) noch Modell (bis 15,0 kpc).";
    QTest::newRow("en beyond data and model")
        << "en" << 27.5 << dm << DataSet::MilkyWay
        << "Distance from the centre r = 27.5 kpc\n"
           "Neither the measurements (5.3 to 24.8 kpc) nor the model (up to 15.0 kpc) reach this "
           "far.";
    QTest::newRow("de beyond the model") << "de" << 16.0 << dm << DataSet::None
                                         << "Abstand vom Zentrum r = 16,0 kpc\n"
                                            "Das Modell reicht nur bis 15,0 kpc.";
    // NGC 3198 at 0.64 kpc: Vbar^2 = 0.5 x 73.66^2 = 2712.9 against 43.3^2 = 1874.9, 145 %;
    // orbit 2 pi x 0.64 / 43.3 x 977.8 = 90.8; mass 1874.89 x 0.64 / 4.301e-6 = 2.79e8.
    QTest::newRow("en visible matter beyond the measured")
        << "en" << 0.64 << dm << DataSet::Ngc3198
        << "Distance from the centre r = 0.6 kpc\n"
           "Orbital speed v = 43 km/s (measured)\n"
           "One orbit takes 90.8 million years.\n"
           "Mass inside r: 280 million solar masses\n"
           "Visible matter (gas and stars) accounts for 145% of it.\n"
           "Visible matter alone would give more mass here than is measured: this close to the "
           "centre the measurement is uncertain (see the error bars).";
  }
  void readout() {
    QFETCH(QString, language);
    QFETCH(double, kpc);
    QFETCH(Law, law);
    QFETCH(DataSet, data);
    QFETCH(QString, expected);
    SetLanguage(language.toStdString());
    QCOMPARE(Q(ProbeReadoutText(ReadProbe(kpc, law, data))), expected);
  }

  // The figures behind the readout, before rounding.
  void reading() {
    const ProbeReading sun = ReadProbe(8.122, Law::WithDarkMatter, DataSet::MilkyWay);
    QCOMPARE(sun.source, ProbeSource::Data);
    QVERIFY(std::fabs(sun.kmPerSecond - 229.053) < 0.001);
    QVERIFY(std::fabs(sun.orbitMyr - 217.85) < 0.01);
    QVERIFY(std::fabs(sun.solarMasses / 9.908e10 - 1) < 1e-3);
    QVERIFY(!sun.visibleShare);
    const ProbeReading ngc = ReadProbe(20.05, Law::WithDarkMatter, DataSet::Ngc3198);
    QVERIFY(std::fabs(*ngc.visibleShare - 6232.9089 / 23716) < 1e-6);
    // The rigid disc: every radius goes round in the rim's time.
    for (const double kpc : {1.0, 7.5, 15.0}) {
      const ProbeReading rigid = ReadProbe(kpc, Law::Rigid, DataSet::None);
      QCOMPARE(rigid.source, ProbeSource::Law);
      QVERIFY(std::fabs(rigid.orbitMyr - 418.8885) < 1e-3);
    }
  }

  // Kepler's v ~ r^-1/2 has the slope -1/2 in log-log. The declining law crosses it near
  // ellipse 39.7 (6.0 kpc) and reaches -1.5 at the rim; the mass inside, v^2 r, then falls
  // from about 25.7 to 11.1 in model units (speed on the info page's scale, r in ellipses).
  // A bare exponential disc falls to about -0.60 itself, so the law is flagged only beyond its
  // slope -0.6, ellipse 44.66 (6.7 kpc).
  void keplerFlag_data() {
    QTest::addColumn<double>("ellipse");
    QTest::addColumn<Law>("law");
    QTest::addColumn<bool>("faster");
    QTest::newRow("at the peak") << 19.0 << Law::WithoutDarkMatter << false;
    QTest::newRow("ellipse 39.5") << 39.5 << Law::WithoutDarkMatter << false;
    QTest::newRow("ellipse 40, as steep as a disc") << 40.0 << Law::WithoutDarkMatter << false;
    QTest::newRow("ellipse 44.6") << 44.6 << Law::WithoutDarkMatter << false;
    QTest::newRow("ellipse 44.7") << 44.7 << Law::WithoutDarkMatter << true;
    QTest::newRow("ellipse 70") << 70.0 << Law::WithoutDarkMatter << true;
    QTest::newRow("rim") << 100.0 << Law::WithoutDarkMatter << true;
    QTest::newRow("flat law at the rim") << 100.0 << Law::WithDarkMatter << false;
    QTest::newRow("rigid disc at the rim") << 100.0 << Law::Rigid << false;
  }
  void keplerFlag() {
    QFETCH(double, ellipse);
    QFETCH(Law, law);
    QFETCH(bool, faster);
    const double kpc = units::KpcOfEllipse(ellipse);
    QCOMPARE(ReadProbe(kpc, law, DataSet::None).fasterThanKepler, faster);
    // The probe and the diagram's key ask the same rule.
    QCOMPARE(FallsClearlyFasterThanKepler(law, kpc), faster);
    if (law == Law::WithoutDarkMatter) QCOMPARE(kpc > FasterThanKeplerFromKpc(), faster);
    // From measured data the law's flag says nothing.
    QVERIFY(!ReadProbe(kpc, law, DataSet::Ngc3198).fasterThanKepler);
  }

  void keplerFigures() {
    // The analytic slope against the law's own curve, by central differences in log-log.
    auto numericSlope = [](double i) {
      constexpr double h = 1e-5;
      return (std::log(RotationSpeedNoDark(i * std::exp(h))) -
              std::log(RotationSpeedNoDark(i * std::exp(-h)))) /
             (2 * h);
    };
    for (const double i : {5.0, 19.0, 40.0, 100.0})
      QVERIFY2(std::fabs(LogSlopeNoDark(i) - numericSlope(i)) < 1e-6,
               qPrintable(QString::number(i)));
    QVERIFY(std::fabs(LogSlopeNoDark(39.72) + 0.5) < 1e-3);
    QVERIFY(std::fabs(LogSlopeNoDark(40) + 0.506) < 1e-3);
    QVERIFY(std::fabs(LogSlopeNoDark(100) + 1.493) < 1e-3);
    // Where the flag begins: (1.6 / (0.36 x 0.55))^(1 / 0.55) = 44.6599 ellipses, 6.699 kpc.
    QVERIFY(std::fabs(FasterThanKeplerFromKpc() - 6.69899) < 1e-5);
    QVERIFY(std::fabs(LogSlopeNoDark(units::EllipseOfKpc(FasterThanKeplerFromKpc())) + 0.6) < 1e-9);
    QVERIFY(std::fabs(PeakEllipseNoDark() - 19.0016) < 1e-4);
    QVERIFY(std::fabs(numericSlope(PeakEllipseNoDark())) < 1e-6);
    auto massInModelUnits = [](double i) {
      return RotationSpeedNoDark(i) * RotationSpeedNoDark(i) * i;
    };
    QVERIFY(std::fabs(massInModelUnits(40) - 25.745) < 1e-3);
    QVERIFY(std::fabs(massInModelUnits(100) - 11.122) < 1e-3);
    // The probe's masses shrink outward in the same ratio.
    const double inner = ReadProbe(6.0, Law::WithoutDarkMatter, DataSet::None).solarMasses;
    const double rim = ReadProbe(15.0, Law::WithoutDarkMatter, DataSet::None).solarMasses;
    QVERIFY(std::fabs(inner / rim - massInModelUnits(40) / massInModelUnits(100)) < 1e-9);
  }

  void wholeNumberText_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("rounded up") << 217.5 << "218";
    QTest::newRow("four digits stay whole") << 1814.2 << "1814";
    QTest::newRow("five digits grouped") << 12345.4 << "12\u00A0345";
    QTest::newRow("seven digits") << 1234567.0 << "1\u00A0234\u00A0567";
    QTest::newRow("rounded into a group") << 9999.5 << "10\u00A0000";
    QTest::newRow("negative") << -12345.0 << "-12\u00A0345";
    QTest::newRow("small negative shows no sign") << -0.4 << "0";
  }
  void wholeNumberText() {
    QFETCH(double, value);
    QFETCH(QString, expected);
    for (const char* language : {"de", "en"}) {
      SetLanguage(language);
      QCOMPARE(Q(WholeNumberText(value)), expected);
    }
  }

  void quantityTexts_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("mass");  // else a time in millions of years
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("de a frame's time") << "de" << false << 2.0 / 3 << "0,7 Millionen Jahre";
    QTest::newRow("en a frame's time") << "en" << false << 2.0 / 3 << "0.7 million years";
    QTest::newRow("de one decimal below 100") << "de" << false << 99.94 << "99,9 Millionen Jahre";
    QTest::newRow("de whole from 100") << "de" << false << 99.96 << "100 Millionen Jahre";
    QTest::newRow("en a long run") << "en" << false << 12345.4 << "12\u00A0345 million years";
    QTest::newRow("de Sun's mass") << "de" << true << 9.9029e10 << "99 Milliarden Sonnenmassen";
    QTest::newRow("en Sun's mass") << "en" << true << 9.9029e10 << "99 billion solar masses";
    QTest::newRow("de rounded up to 100 billion")
        << "de" << true << 9.96e10 << "100 Milliarden Sonnenmassen";
    QTest::newRow("en a decimal below 10 billion")
        << "en" << true << 3.25e9 << "3.3 billion solar masses";
    QTest::newRow("de rounded up to a billion")
        << "de" << true << 9.96e8 << "1,0 Milliarden Sonnenmassen";
    QTest::newRow("en millions") << "en" << true << 2.74e7 << "27 million solar masses";
    QTest::newRow("de below a million") << "de" << true << 50400.0 << "50\u00A0000 Sonnenmassen";
    QTest::newRow("en a few") << "en" << true << 3.04 << "3.0 solar masses";
    QTest::newRow("de none") << "de" << true << 0.0 << "0 Sonnenmassen";
  }
  void quantityTexts() {
    QFETCH(QString, language);
    QFETCH(bool, mass);
    QFETCH(double, value);
    QFETCH(QString, expected);
    SetLanguage(language.toStdString());
    QCOMPARE(Q(mass ? SolarMassesText(value) : MillionsOfYearsText(value)), expected);
  }

  // The clock: a differential run's elapsed value f is 0.15 / 220 kpc per km/s, 0.6667 million
  // years; a rigid run's radian the rim's 15 / 220 kpc per km/s, 66.67 million years.
  void clockTime_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<std::optional<Law>>("law");
    QTest::addColumn<double>("elapsed");
    QTest::addColumn<QString>("expected");
    const std::optional<Law> still;
    const std::optional<Law> differential = Law::WithoutDarkMatter;
    const std::optional<Law> rigid = Law::Rigid;
    QTest::newRow("de still") << "de" << still << 5.0 << "0,0 Millionen Jahre";
    QTest::newRow("de differential") << "de" << differential << 1.0 << "0,7 Millionen Jahre";
    // 327 x 0.66664 = 217.99.
    QTest::newRow("en differential, the Sun's orbit")
        << "en" << differential << 327.0 << "218 million years";
    QTest::newRow("de rigid") << "de" << rigid << 1.0 << "66,7 Millionen Jahre";
    QTest::newRow("en rigid, a whole turn")
        << "en" << rigid << 2 * std::numbers::pi << "419 million years";
  }
  void clockTime() {
    QFETCH(QString, language);
    QFETCH(std::optional<Law>, law);
    QFETCH(double, elapsed);
    QFETCH(QString, expected);
    SetLanguage(language.toStdString());
    QCOMPARE(Q(ClockTimeText({law, elapsed})), expected);
  }

  void dataSource_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<DataSet>("set");
    QTest::addColumn<QString>("expected");
    for (const char* language : {"de", "en"}) {
      QTest::addRow("%s none", language) << language << DataSet::None << "";
      QTest::addRow("%s Milky Way", language)
          << language << DataSet::MilkyWay << "Eilers et al. 2019, ApJ 871, 120";
    }
    // With the disc's mass-to-light ratio that the visible matter's curve assumes.
    QTest::newRow("de NGC 3198")
        << "de" << DataSet::Ngc3198
        << QStringLiteral(
               "Lelli, McGaugh & Schombert 2016, AJ 152, 157 (SPARC); Sterne mit M/L = 0,5 bei "
               "3,6 \u00B5m");
    QTest::newRow("en NGC 3198")
        << "en" << DataSet::Ngc3198
        << QStringLiteral(
               "Lelli, McGaugh & Schombert 2016, AJ 152, 157 (SPARC); stars with M/L = 0.5 at 3.6 "
               "\u00B5m");
  }
  void dataSource() {
    QFETCH(QString, language);
    QFETCH(DataSet, set);
    QFETCH(QString, expected);
    SetLanguage(language.toStdString());
    QCOMPARE(Q(DataSourceText(set)), expected);
  }
};

QTEST_GUILESS_MAIN(TestProbe)
#include "tst_probe.moc"
