// The random source's own mapping of the engine's output to integers and reals: range,
// uniformity and repeatability from a seed.

#include <QtTest>
#include <cstdint>
#include <limits>
#include <vector>

#include "model/base/randomsource.h"

using namespace sternwirbel;

namespace {

constexpr int kDraws = 120000;
constexpr std::uint64_t kSeed = 20261215;

}  // namespace

class TestRandomSource : public QObject {
  Q_OBJECT

 private slots:
  void integerStaysInRange_data() {
    QTest::addColumn<std::int32_t>("n");
    QTest::newRow("1") << std::int32_t{1};
    QTest::newRow("2") << std::int32_t{2};
    QTest::newRow("3") << std::int32_t{3};
    QTest::newRow("12") << std::int32_t{12};
    QTest::newRow("1000") << std::int32_t{1000};
    QTest::newRow("2^31-1") << std::numeric_limits<std::int32_t>::max();
  }
  void integerStaysInRange() {
    QFETCH(std::int32_t, n);
    RandomSource random;
    random.Seed(kSeed);
    std::int32_t lowest = n;
    std::int32_t highest = -1;
    for (int k = 0; k < kDraws; ++k) {
      const std::int32_t value = random.Integer(n);
      lowest = std::min(lowest, value);
      highest = std::max(highest, value);
    }
    QVERIFY(lowest >= 0);
    QVERIFY(highest < n);
    // Both ends are reached where the draws are many enough to reach them.
    if (n <= 1000) {
      QCOMPARE(lowest, 0);
      QCOMPARE(highest, n - 1);
    }
  }

  // Chi-square of the counts per value against the uniform expectation; the bound is the
  // 99.9 % quantile for n - 1 degrees of freedom, so a fixed seed passes unless there is bias.
  void integerIsUniform_data() {
    QTest::addColumn<std::int32_t>("n");
    QTest::addColumn<double>("chiSquareBound");
    QTest::newRow("2") << std::int32_t{2} << 10.83;
    QTest::newRow("3") << std::int32_t{3} << 13.82;
    QTest::newRow("7") << std::int32_t{7} << 22.46;
    QTest::newRow("12") << std::int32_t{12} << 31.26;
  }
  void integerIsUniform() {
    QFETCH(std::int32_t, n);
    QFETCH(double, chiSquareBound);
    RandomSource random;
    random.Seed(kSeed);
    std::vector<int> counts(static_cast<std::size_t>(n), 0);
    for (int k = 0; k < kDraws; ++k) ++counts[static_cast<std::size_t>(random.Integer(n))];
    const double expected = static_cast<double>(kDraws) / n;
    double chiSquare = 0;
    for (int count : counts) chiSquare += (count - expected) * (count - expected) / expected;
    QVERIFY2(chiSquare < chiSquareBound, qPrintable(QString::number(chiSquare)));
  }

  // The largest range: the upper half must be as frequent as the lower; a mapping that lost
  // the engine's top bit would never reach it.
  void integerFillsTheLargestRange() {
    RandomSource random;
    random.Seed(kSeed);
    constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kHalf = std::int32_t{1} << 30;
    int upper = 0;
    for (int k = 0; k < kDraws; ++k) upper += random.Integer(kLargest) >= kHalf;
    const double fraction = static_cast<double>(upper) / kDraws;
    QVERIFY2(std::abs(fraction - 0.5) < 0.01, qPrintable(QString::number(fraction)));
  }

  void realStaysInUnitInterval() {
    RandomSource random;
    random.Seed(kSeed);
    double sum = 0;
    double lowest = 1;
    double highest = 0;
    for (int k = 0; k < kDraws; ++k) {
      const double value = random.Real();
      QVERIFY(value >= 0.0 && value < 1.0);
      lowest = std::min(lowest, value);
      highest = std::max(highest, value);
      sum += value;
    }
    // Mean of a uniform [0, 1) sample: 0.5 with a standard error of 1 / sqrt(12 kDraws).
    QVERIFY(std::abs(sum / kDraws - 0.5) < 0.005);
    QVERIFY(lowest < 0.001);
    QVERIFY(highest > 0.999);
  }

  void oneSeedRepeatsItsNumbers() {
    RandomSource first;
    RandomSource second;
    RandomSource other;
    first.Seed(kSeed);
    second.Seed(kSeed);
    other.Seed(kSeed + 1);
    int differences = 0;
    for (int k = 0; k < 1000; ++k) {
      const std::int32_t value = first.Integer(12);
      QCOMPARE(second.Integer(12), value);
      differences += other.Integer(12) != value;
      QCOMPARE(second.Real(), first.Real());
      other.Real();
    }
    QVERIFY(differences > 800);
  }
};

QTEST_APPLESS_MAIN(TestRandomSource)
#include "tst_randomsource.moc"
