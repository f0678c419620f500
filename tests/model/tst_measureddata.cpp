// The measured rotation curves: the shipped tables as built into the program, the reader of
// their form (with its faults), the visible matter's curve worked by hand, and the curve between
// and beyond its rows.

#include <QFile>
#include <QtTest>
#include <cmath>
#include <stdexcept>
#include <string>

#include "model/base/tsvtable.h"
#include "model/observe/measuredcurves.h"
#include "model/observe/measuredtables.h"

using namespace sternwirbel;

// Follows measured data from table text to a speed at a given radius. ReadTsv turns text into
// named columns and rows, or reports an error with its line; Ngc3198Curve and MilkyWayCurve make a
// curve of such a table or throw std::invalid_argument; InterpolatedSpeed reads a curve between
// its rows. The shipped curves are checked against figures copied from the files, the arithmetic
// against sums done by hand. DataSet is made a metatype so that it can be a column of the test
// tables.
Q_DECLARE_METATYPE(DataSet)

namespace {

using DataSet = DataSet;

// Rows count from 0. A row outside the curve, a negative one included since it becomes a huge
// unsigned index, throws std::out_of_range from at(). The reference points into the curve that
// ShippedCurve hands out, so that curve must outlive the call.
const MeasuredPoint& Row(DataSet set, int row) {
  return ShippedCurve(set).points.at(static_cast<std::size_t>(row));
}

}  // namespace

// Qt Test pairs a slot with its _data partner by name and runs it once for each row, so the two
// must be renamed together. readsItsForm is the one test here without a table.
class TestMeasuredData : public QObject {
  Q_OBJECT

 private slots:
  // The program carries the files of data/measured/ unchanged, their source lines included.
  void tablesAreTheShippedFiles_data() {
    // The arrays are built from pointer and length, so the comparison covers the whole table and
    // does not rely on a closing zero byte.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("builtIn");
    QTest::newRow("Milky Way") << "milkyway-eilers2019.tsv"
                               << QByteArray(kMilkyWayTable.data(),
                                             qsizetype(kMilkyWayTable.size()));
    QTest::newRow("NGC 3198") << "ngc3198-sparc.tsv"
                              << QByteArray(kNgc3198Table.data(), qsizetype(kNgc3198Table.size()));
  }
  void tablesAreTheShippedFiles() {
    QFETCH(QString, file);
    QFETCH(QByteArray, builtIn);
    // The directory macro must expand to a string literal, as it is joined to the path at compile
    // time; the test therefore needs the source tree at run time. The file is opened without
    // QIODevice::Text so that line ends are compared byte for byte: a checkout that rewrites them
    // fails here.
    QFile shipped(QStringLiteral(STERNWIRBEL_SOURCE_DIR "/data/measured/") + file);
    QVERIFY2(shipped.open(QIODevice::ReadOnly), qPrintable(shipped.fileName()));
    QCOMPARE(builtIn, shipped.readAll());
    QVERIFY(builtIn.contains("Cite the paper"));
  }

  // Counts, first and last rows as the files give them; for NGC 3198 the one error errV on
  // both sides.
  void shippedCurves_data() {
    QTest::addColumn<DataSet>("set");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("row");
    QTest::addColumn<double>("kpc");
    QTest::addColumn<double>("speed");
    QTest::addColumn<double>("below");
    QTest::addColumn<double>("above");
    QTest::addColumn<bool>("visible");
    // The Milky Way's errors differ below and above, 1.91 against 1.90 and 6.50 against 6.12, so
    // exchanging the two columns would show. NGC 3198's rows could not reveal it.
    QTest::newRow("Milky Way first")
        << DataSet::MilkyWay << 38 << 0 << 5.27 << 226.83 << 1.91 << 1.90 << false;
    QTest::newRow("Milky Way last")
        << DataSet::MilkyWay << 38 << 37 << 24.82 << 198.42 << 6.50 << 6.12 << false;
    QTest::newRow("NGC 3198 first")
        << DataSet::Ngc3198 << 43 << 0 << 0.32 << 24.40 << 35.90 << 35.90 << true;
    QTest::newRow("NGC 3198 last")
        << DataSet::Ngc3198 << 43 << 42 << 44.08 << 149.00 << 3.00 << 3.00 << true;
  }
  void shippedCurves() {
    QFETCH(DataSet, set);
    QFETCH(int, count);
    QFETCH(int, row);
    QFETCH(double, kpc);
    QFETCH(double, speed);
    QFETCH(double, below);
    QFETCH(double, above);
    QFETCH(bool, visible);
    const MeasuredCurve& curve = ShippedCurve(set);
    QCOMPARE(int(curve.points.size()), count);
    QCOMPARE(curve.hasVisibleMatter, visible);
    const MeasuredPoint& point = Row(set, row);
    // The reader gives the double nearest each written number, as the compiler does here.
    QCOMPARE(point.kpc, kpc);
    QCOMPARE(point.kmPerSecond, speed);
    QCOMPARE(point.below, below);
    QCOMPARE(point.above, above);
    // A curve without visible matter must not carry a positive visible speed in its rows, and one
    // with it must have a positive speed at both ends.
    QCOMPARE(point.visibleKmPerSecond > 0, visible);
  }

  // Vbar = sqrt(Vgas|Vgas| + 0.5 Vdisk^2 + 0.7 Vbul|Vbul|), worked by hand:
  //  20.05 kpc: Vgas 39.83, Vdisk 96.40, Vbul 0
  //    39.83^2 = 1586.4289; 0.5 x 96.40^2 = 0.5 x 9292.96 = 4646.48; sum 6232.9089;
  //    sqrt = 78.9488 km/s (78.9488^2 = 6232.91).
  //  2.24 kpc: Vgas -0.47 (the gas pulls outward), Vdisk 87.04, Vbul 0
  //    -0.47 x 0.47 = -0.2209; 0.5 x 87.04^2 = 0.5 x 7575.9616 = 3787.9808; sum 3787.7599;
  //    sqrt = 61.5448 km/s (61.5448^2 = 3787.76).
  // and the bulge's term on its own, which NGC 3198's rows leave at 0: 0.7 x 10^2 = 70,
  // sqrt = 8.3666; pulling outward alone, a sum below 0, no speed.
  void visibleMatter_data() {
    QTest::addColumn<int>("row");  // of NGC 3198; -1: the parts below
    QTest::addColumn<double>("vgas");
    QTest::addColumn<double>("vdisk");
    QTest::addColumn<double>("vbul");
    QTest::addColumn<double>("expected");
    QTest::newRow("20.05 kpc") << 30 << 39.83 << 96.40 << 0.0 << 78.9488;
    // The gas term keeps its sign. Squared plainly, it would add 0.2209 instead of taking it away
    // and give 61.5484 km/s, 0.0036 too much and well outside the tolerance.
    QTest::newRow("2.24 kpc, gas pulling outward") << 6 << -0.47 << 87.04 << 0.0 << 61.5448;
    QTest::newRow("bulge") << -1 << 0.0 << 0.0 << 10.0 << 8.3666;
    // The sum is -70, whose square root would be NaN. NaN would fail the comparison below, so the
    // function has to return 0 itself.
    QTest::newRow("bulge pulling outward") << -1 << 0.0 << 0.0 << -10.0 << 0.0;
  }
  void visibleMatter() {
    QFETCH(int, row);
    QFETCH(double, vgas);
    QFETCH(double, vdisk);
    QFETCH(double, vbul);
    QFETCH(double, expected);
    // Hand arithmetic to four decimals.
    constexpr double kHandTolerance = 1e-4;
    // The expected values are rounded to four decimals and so up to 0.00005 off; the tolerance
    // leaves twice that.
    QVERIFY(std::fabs(VisibleMatterSpeed(vgas, vdisk, vbul) - expected) < kHandTolerance);
    if (row < 0) return;
    // The same figure must come out of the shipped row, which shows that the curve was built with
    // the right columns and this formula.
    QVERIFY(std::fabs(Row(DataSet::Ngc3198, row).visibleKmPerSecond - expected) < kHandTolerance);
  }

  void readsItsForm() {
    // Line ends of both kinds, blank lines and comments before, between and after the heading are
    // mixed on purpose. A carriage return left on the heading would make the second column's name
    // differ from "v" below.
    const TsvReading reading =
        ReadTsv("# a comment\r\n\nR\tv\r\n# between rows\n0.1\t-0.47\n\n12\t123.456\n");
    QVERIFY2(reading.error.empty(), reading.error.c_str());
    QCOMPARE(reading.table.columns, (std::vector<std::string>{"R", "v"}));
    QCOMPARE(reading.table.Column("v"), 1);
    // Columns count from 0, and -1 stands for a name the table lacks, so callers must test for it
    // before indexing a row.
    QCOMPARE(reading.table.Column("x"), -1);
    QCOMPARE(reading.table.rows, (std::vector<std::vector<double>>{{0.1, -0.47}, {12.0, 123.456}}));
    // No line end after the last row.
    QCOMPARE(ReadTsv("a\n-0.0\n").table.rows.size(), std::size_t{1});
    // Fifteen digits read exactly.
    QCOMPARE(ReadTsv("a\n1234567.89012345\n").table.rows[0][0], 1234567.89012345);
  }

  // Lines count from 1, with comments and blank lines included, so that the number matches what an
  // editor shows. A fault that only the end of the text reveals, such as missing rows, carries the
  // last line's number, which is 0 for empty text.
  void readingFaults_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("line");
    QTest::newRow("empty") << QByteArray("") << "no line names the columns" << 0;
    QTest::newRow("comments only") << QByteArray("# a\n# b\n") << "no line names the columns" << 2;
    QTest::newRow("no rows") << QByteArray("# a\na\tb\n") << "no rows" << 2;
    QTest::newRow("column without a name")
        << QByteArray("a\t\tb\n1\t2\t3\n") << "a column has no name" << 1;
    QTest::newRow("column named twice")
        << QByteArray("a\tb\ta\n1\t2\t3\n") << "column \"a\" named twice" << 1;
    QTest::newRow("too few fields")
        << QByteArray("a\tb\n1\t2\n3\n") << "1 fields for 2 columns" << 3;
    QTest::newRow("too many fields")
        << QByteArray("a\tb\n1\t2\t3\n") << "3 fields for 2 columns" << 2;
    // Only a tab separates fields, so "1  2" is a single field and the count fails before any
    // number is read.
    QTest::newRow("spaces for tabs") << QByteArray("a\tb\n1  2\n") << "1 fields for 2 columns" << 2;
    QTest::newRow("decimal comma")
        << QByteArray("a\tb\n1,5\t2\n") << "\"1,5\" is not a number" << 2;
    // A leading tab still makes two fields, the first of them empty: the count is right and the
    // fault is the number.
    QTest::newRow("empty field") << QByteArray("a\tb\n\t2\n") << "\"\" is not a number" << 2;
    QTest::newRow("point without decimals")
        << QByteArray("a\tb\n1.\t2\n") << "\"1.\" is not a number" << 2;
    QTest::newRow("point without a whole part")
        << QByteArray("a\tb\n.5\t2\n") << "\".5\" is not a number" << 2;
    QTest::newRow("two points") << QByteArray("a\tb\n1.2.3\t2\n") << "\"1.2.3\" is not a number"
                                << 2;
    QTest::newRow("minus alone") << QByteArray("a\tb\n-\t2\n") << "\"-\" is not a number" << 2;
    QTest::newRow("plus sign") << QByteArray("a\tb\n+1\t2\n") << "\"+1\" is not a number" << 2;
    QTest::newRow("exponent") << QByteArray("a\tb\n1e3\t2\n") << "\"1e3\" is not a number" << 2;
    QTest::newRow("space before") << QByteArray("a\tb\n 1\t2\n") << "\" 1\" is not a number" << 2;
    // Fifteen significant digits always survive being stored in a double, sixteen may not;
    // readsItsForm shows the fifteen that are still accepted.
    QTest::newRow("sixteen digits")
        << QByteArray("a\n1234567890123456\n") << "\"1234567890123456\" is not a number" << 2;
    QTest::newRow("late fault") << QByteArray("a\tb\n1\t2\n\n# c\n3\tx\n")
                                << "\"x\" is not a number" << 5;
  }
  void readingFaults() {
    QFETCH(QByteArray, text);
    QFETCH(QString, error);
    QFETCH(int, line);
    const TsvReading reading =
        ReadTsv(std::string_view(text.constData(), std::size_t(text.size())));
    QCOMPARE(QString::fromStdString(reading.error), error);
    QCOMPARE(reading.line, line);
  }

  void curveFaults_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("ngc3198");
    QTest::addColumn<QString>("error");
    QTest::newRow("column missing")
        << QByteArray("R\tvc\tsigma_minus\n1\t2\t3\n") << false << "no column sigma_plus";
    QTest::newRow("radius repeated")
        << QByteArray("R\tvc\tsigma_minus\tsigma_plus\n1\t2\t3\t4\n1\t2\t3\t4\n") << false
        << "the radii do not increase at row 2";
    QTest::newRow("radius falling")
        << QByteArray("Rad\tVobs\terrV\tVgas\tVdisk\tVbul\n2\t1\t1\t1\t1\t0\n1\t1\t1\t1\t1\t0\n")
        << true << "the radii do not increase at row 2";
  }
  void curveFaults() {
    QFETCH(QByteArray, text);
    QFETCH(bool, ngc3198);
    QFETCH(QString, error);
    const TsvReading reading =
        ReadTsv(std::string_view(text.constData(), std::size_t(text.size())));
    // Without this check a reading fault would leave an incomplete table, and the exception below
    // could come from that instead.
    QVERIFY(reading.error.empty());
    try {
      ngc3198 ? Ngc3198Curve(reading.table) : MilkyWayCurve(reading.table);
      // Reached only if the curve was built without an exception; the curve itself is discarded.
      QFAIL("no fault reported");
    } catch (const std::invalid_argument& fault) {
      QCOMPARE(QString(fault.what()), error);
    }
  }

  // Linear between neighbouring rows, the rows themselves exactly, nothing beyond the first
  // and last. NGC 3198 between 20.05 kpc (154, Vbar 78.9488) and 22.12 kpc (153, Vgas 40.92,
  // Vdisk 91.56: 1674.4464 + 4191.6168 = 5866.0632, Vbar 76.5902): at 21.085 kpc, halfway,
  // 153.5 and 77.7695.
  void interpolation_data() {
    QTest::addColumn<DataSet>("set");
    QTest::addColumn<double>("kpc");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<double>("speed");
    QTest::addColumn<double>("visible");
    QTest::newRow("NGC 3198 halfway") << DataSet::Ngc3198 << 21.085 << true << 153.5 << 77.7695;
    QTest::newRow("NGC 3198 on a row") << DataSet::Ngc3198 << 20.05 << true << 154.0 << 78.9488;
    // Both end radii count as inside. The expected visible speed here is the disc's alone, 0.7071
    // x 63.28 = 44.75 km/s; at the last row the gas adds its share, giving about 64.71.
    QTest::newRow("NGC 3198 first row")
        << DataSet::Ngc3198 << 0.32 << true << 24.4 << std::sqrt(0.5) * 63.28;
    QTest::newRow("NGC 3198 last row") << DataSet::Ngc3198 << 44.08 << true << 149.0
                                       << std::sqrt(47.84 * 47.84 + 0.5 * 61.63 * 61.63);
    // 0.3 lies just short of the first radius 0.32, and 44.1 just past the last, 44.08, so even a
    // small extrapolation would be noticed.
    QTest::newRow("NGC 3198 inside its first row")
        << DataSet::Ngc3198 << 0.3 << false << 0.0 << 0.0;
    QTest::newRow("NGC 3198 beyond its last row")
        << DataSet::Ngc3198 << 44.1 << false << 0.0 << 0.0;
    // A quarter of the way from 7.82 kpc (229.91) to 8.19 kpc (228.86): 229.91 - 1.05 / 4.
    QTest::newRow("Milky Way a quarter") << DataSet::MilkyWay << 7.9125 << true << 229.6475 << 0.0;
    QTest::newRow("Milky Way inside the bar") << DataSet::MilkyWay << 5.0 << false << 0.0 << 0.0;
    QTest::newRow("Milky Way beyond") << DataSet::MilkyWay << 25.0 << false << 0.0 << 0.0;
  }
  void interpolation() {
    QFETCH(DataSet, set);
    QFETCH(double, kpc);
    QFETCH(bool, inside);
    QFETCH(double, speed);
    QFETCH(double, visible);
    const std::optional<MeasuredSpeed> measured = InterpolatedSpeed(ShippedCurve(set), kpc);
    // Outside the measured radii the optional must be empty. The zeros in those table rows are
    // only fillers, and the return keeps the empty optional from being read.
    QCOMPARE(measured.has_value(), inside);
    if (!inside) return;
    constexpr double kHandTolerance = 1e-4;
    QVERIFY2(std::fabs(measured->kmPerSecond - speed) < kHandTolerance,
             qPrintable(QString::number(measured->kmPerSecond, 'f', 6)));
    QVERIFY2(std::fabs(measured->visibleKmPerSecond - visible) < kHandTolerance,
             qPrintable(QString::number(measured->visibleKmPerSecond, 'f', 6)));
  }
};

QTEST_GUILESS_MAIN(TestMeasuredData)
#include "tst_measureddata.moc"
