// The aids' v(r) diagram: its axes in kpc and km/s for each data set, the law's curve, the
// Keplerian fall under "ohne Dunkler Materie", the measured points with their error bars and
// NGC 3198's visible matter, the probe's line, pixel and keys; colours that stay apart in every
// kind of colour vision and in projector colours; and with the aids' settings at their
// defaults, nothing but the curve and the marks.

#include <QtTest>
#include <array>
#include <cmath>
#include <set>

#include "galaxyfixture.h"
#include "handlers/aidhandlers.h"
#include "handlers/probekeys.h"
#include "handlers/texts.h"
#include "handlers/unittexts.h"
#include "model/base/viewcolours.h"
#include "model/diagrams/rotationdiagram.h"
#include "model/galaxy/physicalunits.h"
#include "model/galaxy/rotationlaws.h"
#include "model/observe/measuredcurves.h"
#include "model/observe/probe.h"
#include "model/statediagrams.h"
#include "model/teachingaids.h"

using namespace sternwirbel;

Q_DECLARE_METATYPE(DataSet)
Q_DECLARE_METATYPE(Law)
Q_DECLARE_METATYPE(BarKey)
Q_DECLARE_METATYPE(CurvePart)

namespace {

using DataSet = DataSet;

constexpr int kSeed = 5;

// A galaxy with the law's weights set as a run of it leaves them (the rigid disc by its motion).
std::unique_ptr<GalaxyFixture> GalaxyUnder(Law law) {
  auto galaxy = std::make_unique<GalaxyFixture>(kSeed);
  galaxy->Generate(26);
  GalaxyState& state = *galaxy->state;
  state.DarkWeight = law == Law::WithoutDarkMatter ? 0 : 1;
  state.NoDarkWeight = 1 - state.DarkWeight;
  if (law == Law::Rigid) state.Aids.Motion = {Law::Rigid, 0};
  return galaxy;
}

double LawKmPerSecond(Law law, double kpc) {
  return units::KmPerSecond(CurveSpeed(law, units::EllipseOfKpc(kpc)));
}

// Whether a pixel of that colour lies in the column within `rows` rows of row y.
bool NearInColumn(const Raster& raster, int x, int y, int rows, TColor color) {
  for (int dy = -rows; dy <= rows; ++dy)
    if (raster.Contains(x, y + dy) && raster.ColorAt(x, y + dy) == color) return true;
  return false;
}

int CountColour(const Raster& raster, TColor color) {
  int n = 0;
  for (int y = 0; y < raster.Height(); ++y)
    for (int x = 0; x < raster.Width(); ++x) n += raster.ColorAt(x, y) == color;
  return n;
}

// The colour a part of the key is drawn in.
TColor PartColour(const GalaxyState& state, CurvePart part) {
  switch (part) {
    case CurvePart::Measured:
      return kMeasuredColor;
    case CurvePart::VisibleMatter:
      return kVisibleMatterColor;
    case CurvePart::Probe:
      return kProbeColor;
    case CurvePart::Marks:
      return kMarkColor;
    case CurvePart::InnerBranch:
    case CurvePart::OuterBranch:
    case CurvePart::Lindblad:
      return kLindbladColour;
    case CurvePart::PatternSpeed:
      return kPatternSpeedColor;
    case CurvePart::Corotation:
      return kCorotationColour;
    case CurvePart::Law:
    case CurvePart::Kepler:
    case CurvePart::Omega:
      break;
  }
  return state.StarColor;
}

std::set<TColor> Colours(const Raster& raster) {
  std::set<TColor> colours;
  for (int y = 0; y < raster.Height(); ++y)
    for (int x = 0; x < raster.Width(); ++x) colours.insert(raster.ColorAt(x, y));
  return colours;
}

// How a colour ($00BBGGRR) looks in a kind of colour vision: Machado, Oliveira and Fernandes
// (2009), full severity, on linear sRGB; then CIE L*a*b* (D65) to measure differences.
struct Lab {
  double L, a, b;
};
enum class Vision { Normal, Protan, Deutan, Tritan };
using Matrix = std::array<std::array<double, 3>, 3>;
constexpr std::array<Matrix, 4> kVisionMatrices = {{
    {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
    {{{0.152286, 1.052583, -0.204868},
      {0.114503, 0.786281, 0.099216},
      {-0.003882, -0.048116, 1.051998}}},
    {{{0.367322, 0.860646, -0.227968},
      {0.280085, 0.672501, 0.047413},
      {-0.011820, 0.042940, 0.968881}}},
    {{{1.255528, -0.076749, -0.178779},
      {-0.078411, 0.930809, 0.147602},
      {0.004733, 0.691367, 0.303900}}},
}};

Lab Seen(TColor color, Vision vision) {
  auto linear = [](double c) {
    c /= 255;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  const std::array<double, 3> rgb = {linear(color & 0xFF), linear((color >> 8) & 0xFF),
                                     linear((color >> 16) & 0xFF)};
  const Matrix& m = kVisionMatrices[static_cast<std::size_t>(vision)];
  std::array<double, 3> seen{};
  for (std::size_t i = 0; i < 3; ++i)
    seen[i] = std::clamp(m[i][0] * rgb[0] + m[i][1] * rgb[1] + m[i][2] * rgb[2], 0.0, 1.0);
  const double X = 0.4124 * seen[0] + 0.3576 * seen[1] + 0.1805 * seen[2];
  const double Y = 0.2126 * seen[0] + 0.7152 * seen[1] + 0.0722 * seen[2];
  const double Z = 0.0193 * seen[0] + 0.1192 * seen[1] + 0.9505 * seen[2];
  auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
  const double fx = f(X / 0.95047), fy = f(Y), fz = f(Z / 1.08883);
  return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double DeltaE(const Lab& p, const Lab& q) {
  return std::sqrt((p.L - q.L) * (p.L - q.L) + (p.a - q.a) * (p.a - q.a) +
                   (p.b - q.b) * (p.b - q.b));
}

}  // namespace

class TestRotationDiagram : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { SetLanguage("de"); }

  // r covers the model (15 kpc) and the chosen data, rounded up to 5 kpc; v a fixed 0..250
  // km/s, so that pictures compare; a keyboard step is 0.1 kpc on every r axis.
  void axes_data() {
    QTest::addColumn<DataSet>("data");
    QTest::addColumn<double>("range");
    QTest::addColumn<double>("tick");
    QTest::newRow("model") << DataSet::None << 15.0 << 5.0;
    QTest::newRow("Milky Way, to 24.82 kpc") << DataSet::MilkyWay << 25.0 << 5.0;
    QTest::newRow("NGC 3198, to 44.08 kpc") << DataSet::Ngc3198 << 45.0 << 10.0;
  }
  void axes() {
    QFETCH(DataSet, data);
    QFETCH(double, range);
    QFETCH(double, tick);
    const DiagramAxes axes = RotationDiagramAxes(300, 170, data);
    QCOMPARE(axes.XAxis().min, 0.0);
    QCOMPARE(axes.XAxis().max, range);
    QCOMPARE(axes.XAxis().step, tick);
    QCOMPARE(axes.XAxis().unit, std::string("kpc"));
    QCOMPARE(axes.YAxis().min, 0.0);
    QCOMPARE(axes.YAxis().max, 250.0);
    QCOMPARE(axes.YAxis().step, 50.0);
    QCOMPARE(axes.YAxis().unit, std::string("km/s"));
    QCOMPARE(ProbeKpcAfterKey(BarKey::Right, axes, 8.0), 8.1);
    QCOMPARE(ProbeKpcAfterKey(BarKey::Left, axes, 8.0), 7.9);
  }

  // The law's curve passes through its speed in km/s at radii across the disc and ends at the
  // rim, at every size from 240 x 150 up and with every data set's range.
  void lawCurve_data() {
    QTest::addColumn<Law>("law");
    QTest::addColumn<DataSet>("data");
    QTest::addColumn<QSize>("size");
    const std::pair<Law, const char*> laws[] = {
        {Law::WithDarkMatter, "dm"}, {Law::WithoutDarkMatter, "ohne"}, {Law::Rigid, "starr"}};
    for (const auto& [law, name] : laws) {
      for (const QSize size : {QSize(240, 150), QSize(300, 170), QSize(300, 200), QSize(600, 340)})
        QTest::addRow("%s %dx%d", name, size.width(), size.height())
            << law << DataSet::None << size;
      QTest::addRow("%s NGC 3198", name) << law << DataSet::Ngc3198 << QSize(300, 170);
    }
  }
  void lawCurve() {
    QFETCH(Law, law);
    QFETCH(DataSet, data);
    QFETCH(QSize, size);
    auto galaxy = GalaxyUnder(law);
    GalaxyState& state = *galaxy->state;
    state.Aids.Data = data;
    QCOMPARE(CurrentCurveLaw(state), law);
    Raster diagram(size.width(), size.height());
    DrawRotationCurve(state, diagram);
    const DiagramAxes axes = RotationDiagramAxes(size.width(), size.height(), data);
    // Within the plot, and with room for its labels.
    QVERIFY(axes.Left() > 0 && axes.Right() < size.width() - 1);
    QVERIFY(axes.Top() > 0 && axes.Bottom() < size.height() - 1);
    QVERIFY(axes.Right() - axes.Left() >= 150 && axes.Bottom() - axes.Top() >= 80);
    for (const double kpc : {1.5, 4.0, 7.5, 11.0, 14.5}) {
      const ScreenPoint at = axes.ToPixel(kpc, LawKmPerSecond(law, kpc));
      QVERIFY2(NearInColumn(diagram, at.px, at.py, 1, state.StarColor),
               qPrintable(QString::number(kpc)));
    }
    // Nothing of the law beyond the rim.
    for (int x = axes.PixelX(15) + 2; x <= axes.Right(); ++x)
      QVERIFY(!NearInColumn(diagram, x, (axes.Top() + axes.Bottom()) / 2,
                            (axes.Bottom() - axes.Top()) / 2 - 1, state.StarColor));
  }

  // Under "ohne Dunkler Materie" a dashed v ~ r^-1/2 from the law's peak (19.0 ellipses, 2.85
  // kpc, 210 km/s): every other run of columns. Beyond about 6 kpc the law falls faster, so
  // that the two cross further out and at the rim the law lies below Kepler's curve. Under the
  // other laws none.
  void keplerCurve_data() {
    QTest::addColumn<Law>("law");
    QTest::newRow("ohne Dunkler Materie") << Law::WithoutDarkMatter;
    QTest::newRow("mit Dunkler Materie") << Law::WithDarkMatter;
    QTest::newRow("starre Scheibe") << Law::Rigid;
  }
  void keplerCurve() {
    QFETCH(Law, law);
    auto galaxy = GalaxyUnder(law);
    Raster diagram(300, 170);
    DrawRotationCurve(*galaxy->state, diagram);
    const DiagramAxes axes = RotationDiagramAxes(300, 170, DataSet::None);
    const double peakKpc = 0.15 * 19.0016;
    const double peakSpeed = LawKmPerSecond(Law::WithoutDarkMatter, peakKpc);
    QVERIFY(std::fabs(peakSpeed - 210.4) < 0.1);
    auto keplerY = [&](double kpc) { return axes.PixelY(peakSpeed * std::sqrt(peakKpc / kpc)); };
    auto lawY = [&](double kpc) {
      return axes.PixelY(LawKmPerSecond(Law::WithoutDarkMatter, kpc));
    };
    QVERIFY(keplerY(5) > lawY(5) + 4);
    QVERIFY(keplerY(15) < lawY(15) - 4);
    int inked = 0;
    int columns = 0;
    for (int x = axes.PixelX(peakKpc) + 1; x <= axes.PixelX(15); ++x) {
      const double kpc = axes.ValueX(x);
      // Where Kepler's curve stands apart from the law's drawn, so that the pixels are its own.
      if (std::abs(keplerY(kpc) - lawY(kpc)) <= 4 ||
          std::abs(keplerY(kpc) - axes.PixelY(LawKmPerSecond(law, kpc))) <= 4)
        continue;
      ++columns;
      inked += diagram.ColorAt(x, keplerY(kpc)) == galaxy->state->StarColor;
    }
    QVERIFY(columns > (axes.PixelX(15) - axes.PixelX(peakKpc)) / 2);
    if (law != Law::WithoutDarkMatter) {
      QCOMPARE(inked, 0);
      return;
    }
    // Dashed: about half the columns.
    QVERIFY2(inked > columns * 2 / 5 && inked < columns * 3 / 5,
             qPrintable(QStringLiteral("%1 of %2").arg(inked).arg(columns)));
  }

  // Each measured point at its speed with its error bar to both ends, and NGC 3198's visible
  // matter through its rows; a data set's parts only with that set.
  void measuredPoints_data() {
    QTest::addColumn<DataSet>("data");
    QTest::newRow("none") << DataSet::None;
    QTest::newRow("Milky Way") << DataSet::MilkyWay;
    QTest::newRow("NGC 3198") << DataSet::Ngc3198;
  }
  void measuredPoints() {
    QFETCH(DataSet, data);
    auto galaxy = GalaxyUnder(Law::WithDarkMatter);
    galaxy->state->Aids.Data = data;
    Raster diagram(300, 170);
    DrawRotationCurve(*galaxy->state, diagram);
    if (data == DataSet::None) {
      QCOMPARE(CountColour(diagram, kMeasuredColor), 0);
      QCOMPARE(CountColour(diagram, kVisibleMatterColor), 0);
      return;
    }
    const DiagramAxes axes = RotationDiagramAxes(300, 170, data);
    const MeasuredCurve& curve = ShippedCurve(data);
    const std::vector<MeasuredPoint>& points = curve.points;
    for (std::size_t k = 0; k < points.size(); ++k) {
      const MeasuredPoint& point = points[k];
      const ScreenPoint at = axes.ToPixel(point.kpc, point.kmPerSecond);
      QCOMPARE(diagram.ColorAt(at.px, at.py), kMeasuredColor);
      // The bar's ends, clipped to the plot (NGC 3198's innermost reaches below 0 km/s).
      const int low = std::min(axes.Bottom(), axes.PixelY(point.kmPerSecond - point.below));
      const int high = std::max(axes.Top(), axes.PixelY(point.kmPerSecond + point.above));
      QCOMPARE(diagram.ColorAt(at.px, low), kMeasuredColor);
      QCOMPARE(diagram.ColorAt(at.px, high), kMeasuredColor);
      // No further, where no neighbour's dot shares the column.
      const bool alone = (k == 0 || axes.PixelX(points[k - 1].kpc) < at.px - 2) &&
                         (k + 1 == points.size() || axes.PixelX(points[k + 1].kpc) > at.px + 2);
      // The dot reaches a pixel above and below the point.
      if (alone && low > at.py + 1 && low < axes.Bottom())
        QVERIFY(diagram.ColorAt(at.px, low + 1) != kMeasuredColor);
      if (alone && high < at.py - 1) QVERIFY(diagram.ColorAt(at.px, high - 1) != kMeasuredColor);
      // NGC 3198's visible matter through each row, two pixels wide, where the points' bars
      // stand apart.
      if (curve.hasVisibleMatter && alone) {
        const ScreenPoint visible = axes.ToPixel(point.kpc, point.visibleKmPerSecond);
        QVERIFY(NearInColumn(diagram, visible.px, visible.py, 1, kVisibleMatterColor));
      }
    }
    QCOMPARE(CountColour(diagram, kVisibleMatterColor) > 0, curve.hasVisibleMatter);
  }

  // The probe: a vertical line at its radius and a ring around the speed it reads; none
  // without a probe.
  void probe_data() {
    QTest::addColumn<DataSet>("data");
    QTest::addColumn<double>("kpc");
    QTest::newRow("none") << DataSet::None << TeachingAids::kNoProbe;
    QTest::newRow("model at 8.122 kpc") << DataSet::None << 8.122;
    QTest::newRow("Milky Way at 8.122 kpc") << DataSet::MilkyWay << 8.122;
    QTest::newRow("NGC 3198 at 30 kpc") << DataSet::Ngc3198 << 30.0;
    QTest::newRow("Milky Way beyond data and model") << DataSet::MilkyWay << 24.9;
  }
  void probe() {
    QFETCH(DataSet, data);
    QFETCH(double, kpc);
    auto galaxy = GalaxyUnder(Law::WithDarkMatter);
    GalaxyState& state = *galaxy->state;
    state.Aids.Data = data;
    state.Aids.ProbeKpc = kpc;
    Raster diagram(300, 170);
    DrawRotationCurve(state, diagram);
    if (kpc < 0) {
      QCOMPARE(CountColour(diagram, kProbeColor), 0);
      return;
    }
    const DiagramAxes axes = RotationDiagramAxes(300, 170, data);
    const int px = axes.PixelX(kpc);
    int line = 0;
    for (int y = axes.Top(); y <= axes.Bottom(); ++y) line += diagram.ColorAt(px, y) == kProbeColor;
    // Under the curves and points it crosses.
    QVERIFY2(line > (axes.Bottom() - axes.Top()) * 3 / 4, qPrintable(QString::number(line)));
    const ProbeReading reading = ReadProbe(state);
    const bool ring = reading.source != ProbeSource::None;
    const ScreenPoint at = axes.ToPixel(kpc, reading.kmPerSecond);
    for (const int dx : {-3, 3})
      QCOMPARE(NearInColumn(diagram, px + dx, at.py, 0, kProbeColor), ring);
  }

  // With no data and no probe the diagram holds the axes, the law's curve and the marks and
  // nothing else; the marks sit on the curve at their ellipses' radii.
  void defaultsShowCurveAndMarks() {
    auto galaxy = GalaxyUnder(Law::WithDarkMatter);
    GalaxyState& state = *galaxy->state;
    QCOMPARE(state.Aids.Data, DataSet::None);
    QCOMPARE(state.Aids.ProbeKpc, TeachingAids::kNoProbe);
    MarkSpoke(state, 0);
    Raster diagram(300, 170);
    DrawRotationCurve(state, diagram);
    const std::set<TColor> allowed = {clBlack, state.PenColor, DiagramColours{}.labels,
                                      state.StarColor, kMarkColor};
    for (const TColor colour : Colours(diagram))
      QVERIFY2(allowed.count(colour), qPrintable(QString::number(colour, 16)));
    QCOMPARE(ShownCurveParts(state), (std::vector<CurvePart>{CurvePart::Law, CurvePart::Marks}));
  }

  // Every part's colour stands apart from every other colour of the diagram, as seen with
  // normal colour vision and with each of the three kinds of colour blindness, on the black
  // ground and in projector colours: a CIE76 difference of at least 15, where 2.3 is just
  // noticeable and a chart's colours must be told apart at a glance on a washed-out projector.
  void coloursStayApart_data() {
    QTest::addColumn<int>("vision");
    QTest::addColumn<bool>("projector");
    for (const bool projector : {false, true}) {
      const char* view = projector ? "projector" : "plain";
      QTest::addRow("normal %s", view) << int(Vision::Normal) << projector;
      QTest::addRow("protan %s", view) << int(Vision::Protan) << projector;
      QTest::addRow("deutan %s", view) << int(Vision::Deutan) << projector;
      QTest::addRow("tritan %s", view) << int(Vision::Tritan) << projector;
    }
  }
  void coloursStayApart() {
    QFETCH(int, vision);
    QFETCH(bool, projector);
    GalaxyFixture galaxy(kSeed);
    const GalaxyState& state = *galaxy.state;
    const std::vector<TColor> parts = {kMeasuredColor, kVisibleMatterColor, kProbeColor};
    const std::vector<TColor> others = {
        clBlack,    state.PenColor, DiagramColours{}.labels, state.StarColor,
        kMarkColor, kMeasuredColor, kVisibleMatterColor,     kProbeColor};
    auto shown = [&](TColor colour) {
      return projector ? ColorFromPixel(ProjectorPixel(PixelFromColor(colour))) : colour;
    };
    for (const TColor part : parts) {
      for (const TColor other : others) {
        if (other == part) continue;
        const double difference =
            DeltaE(Seen(shown(part), Vision(vision)), Seen(shown(other), Vision(vision)));
        QVERIFY2(difference >= 15, qPrintable(QStringLiteral("%1 against %2: %3")
                                                  .arg(part, 6, 16, QChar('0'))
                                                  .arg(other, 6, 16, QChar('0'))
                                                  .arg(difference)));
      }
    }
  }

  // A click or drag: the radius under the column on the probe's 0.1 kpc grid, within the
  // probe's range, so that the radius shown to one decimal is the one read.
  void probeAtPixel_data() {
    QTest::addColumn<DataSet>("data");
    QTest::addColumn<double>("range");
    QTest::newRow("model") << DataSet::None << 15.0;
    QTest::newRow("Milky Way") << DataSet::MilkyWay << 25.0;
    QTest::newRow("NGC 3198") << DataSet::Ngc3198 << 45.0;
  }
  void probeAtPixel() {
    QFETCH(DataSet, data);
    QFETCH(double, range);
    const DiagramAxes axes = RotationDiagramAxes(300, 170, data);
    QCOMPARE(ProbeKpcAtPixel(axes, axes.Left() - 5), kMinProbeKpc);
    QCOMPARE(ProbeKpcAtPixel(axes, axes.Left()), kMinProbeKpc);
    QCOMPARE(ProbeKpcAtPixel(axes, axes.Right()), range);
    QCOMPARE(ProbeKpcAtPixel(axes, axes.Right() + 7), range);
    for (int px = axes.Left(); px <= axes.Right(); ++px) {
      const double kpc = ProbeKpcAtPixel(axes, px);
      const double tenths = kpc * 10;
      QVERIFY2(std::fabs(tenths - std::round(tenths)) < 1e-9, qPrintable(QString::number(kpc)));
      // The nearest tenth to the column's radius.
      QVERIFY(std::fabs(kpc - std::max(kMinProbeKpc, axes.ValueX(px))) <= 0.05 + 1e-9);
      // The readout's radius is the radius read.
      const ProbeReading reading = ReadProbe(kpc, Law::WithDarkMatter, data);
      QCOMPARE(QString::fromStdString(ProbeReadoutTexts(reading).radius),
               QStringLiteral("Abstand vom Zentrum r = %1 kpc")
                   .arg(QString::number(kpc, 'f', 1).replace('.', ',')));
      QCOMPARE(reading.kpc, kpc);
    }
  }

  // The keys move the probe along its 0.1 kpc grid on every r axis, the page keys by 1 kpc, so
  // that a worksheet's 8.1 kpc takes a few presses.
  void probeKeys_data() {
    QTest::addColumn<DataSet>("data");
    QTest::addColumn<double>("kpc");
    QTest::addColumn<BarKey>("key");
    QTest::addColumn<double>("expected");
    QTest::newRow("right from the grid") << DataSet::None << 8.0 << BarKey::Right << 8.1;
    QTest::newRow("up from the grid") << DataSet::None << 8.0 << BarKey::Up << 8.1;
    QTest::newRow("left from the grid") << DataSet::None << 8.0 << BarKey::Left << 7.9;
    QTest::newRow("down from the grid") << DataSet::None << 8.0 << BarKey::Down << 7.9;
    QTest::newRow("right onto the grid") << DataSet::None << 8.122 << BarKey::Right << 8.2;
    QTest::newRow("left onto the grid") << DataSet::None << 8.122 << BarKey::Left << 8.1;
    QTest::newRow("page up, 1 kpc") << DataSet::None << 8.122 << BarKey::PageUp << 9.1;
    QTest::newRow("page down, 1 kpc") << DataSet::None << 8.122 << BarKey::PageDown << 7.2;
    QTest::newRow("page down from the grid") << DataSet::None << 8.0 << BarKey::PageDown << 7.0;
    QTest::newRow("home") << DataSet::None << 8.122 << BarKey::Home << kMinProbeKpc;
    QTest::newRow("end") << DataSet::None << 8.122 << BarKey::End << 15.0;
    QTest::newRow("right at the end stays") << DataSet::None << 15.0 << BarKey::Right << 15.0;
    QTest::newRow("page up clamped") << DataSet::None << 14.5 << BarKey::PageUp << 15.0;
    QTest::newRow("left to the smallest") << DataSet::None << 0.2 << BarKey::Left << kMinProbeKpc;
    QTest::newRow("left at the smallest stays")
        << DataSet::None << kMinProbeKpc << BarKey::Left << kMinProbeKpc;
    QTest::newRow("page up from the smallest, a worksheet's way to 8.1 kpc")
        << DataSet::MilkyWay << kMinProbeKpc << BarKey::PageUp << 1.1;
    QTest::newRow("right from the smallest")
        << DataSet::None << kMinProbeKpc << BarKey::Right << 0.2;
    QTest::newRow("no probe, right")
        << DataSet::None << TeachingAids::kNoProbe << BarKey::Right << 0.1;
    QTest::newRow("no probe, left")
        << DataSet::None << TeachingAids::kNoProbe << BarKey::Left << kMinProbeKpc;
    QTest::newRow("Milky Way, steps of 0.1 kpc")
        << DataSet::MilkyWay << 8.0 << BarKey::Right << 8.1;
    QTest::newRow("NGC 3198, steps of 0.1 kpc")
        << DataSet::Ngc3198 << 20.05 << BarKey::Right << 20.1;
    QTest::newRow("NGC 3198, its end") << DataSet::Ngc3198 << 44.5 << BarKey::PageUp << 45.0;
  }
  void probeKeys() {
    QFETCH(DataSet, data);
    QFETCH(double, kpc);
    QFETCH(BarKey, key);
    QFETCH(double, expected);
    const DiagramAxes axes = RotationDiagramAxes(300, 170, data);
    const double moved = ProbeKpcAfterKey(key, axes, kpc);
    QVERIFY2(std::fabs(moved - expected) < 1e-9, qPrintable(QString::number(moved, 'g', 17)));
  }

  // The key: the parts on show, each with a sample in its colour and a name in each language;
  // of a mystery's hidden law only the measurements.
  void key_data() {
    QTest::addColumn<Law>("law");
    QTest::addColumn<DataSet>("data");
    QTest::addColumn<double>("probe");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<QList<CurvePart>>("parts");
    using P = CurvePart;
    QTest::newRow("dm") << Law::WithDarkMatter << DataSet::None << -1.0 << false << false
                        << QList<P>{P::Law};
    QTest::newRow("dm, marks, probe") << Law::WithDarkMatter << DataSet::None << 8.1 << true
                                      << false << QList<P>{P::Law, P::Marks, P::Probe};
    QTest::newRow("dm, Milky Way, marks")
        << Law::WithDarkMatter << DataSet::MilkyWay << -1.0 << true << false
        << QList<P>{P::Law, P::Measured, P::Marks};
    QTest::newRow("ohne") << Law::WithoutDarkMatter << DataSet::None << -1.0 << false << false
                          << QList<P>{P::Law, P::Kepler};
    QTest::newRow("ohne, Milky Way") << Law::WithoutDarkMatter << DataSet::MilkyWay << -1.0 << false
                                     << false << QList<P>{P::Law, P::Kepler, P::Measured};
    QTest::newRow("ohne, everything")
        << Law::WithoutDarkMatter << DataSet::Ngc3198 << 5.0 << true << false
        << QList<P>{P::Law, P::Kepler, P::Measured, P::VisibleMatter, P::Marks, P::Probe};
    QTest::newRow("starr, NGC 3198, probe")
        << Law::Rigid << DataSet::Ngc3198 << 10.0 << false << false
        << QList<P>{P::Law, P::Measured, P::VisibleMatter, P::Probe};
    QTest::newRow("starr, marks") << Law::Rigid << DataSet::None << -1.0 << true << false
                                  << QList<P>{P::Law, P::Marks};
    QTest::newRow("hidden") << Law::WithoutDarkMatter << DataSet::None << 5.0 << true << true
                            << QList<P>{};
    QTest::newRow("hidden, NGC 3198") << Law::WithoutDarkMatter << DataSet::Ngc3198 << 5.0 << true
                                      << true << QList<P>{P::Measured, P::VisibleMatter};
    QTest::newRow("hidden, Milky Way")
        << Law::Rigid << DataSet::MilkyWay << -1.0 << false << true << QList<P>{P::Measured};
  }
  void key() {
    QFETCH(Law, law);
    QFETCH(DataSet, data);
    QFETCH(double, probe);
    QFETCH(bool, marked);
    QFETCH(bool, hidden);
    QFETCH(QList<CurvePart>, parts);
    auto galaxy = GalaxyUnder(law);
    GalaxyState& state = *galaxy->state;
    state.Aids.Data = data;
    state.Aids.ProbeKpc = probe;
    if (marked) MarkSpoke(state, 0);
    state.Aids.MysteryRun = hidden;
    const std::vector<CurvePart> shown = ShownCurveParts(state);
    QCOMPARE(QList<CurvePart>(shown.begin(), shown.end()), parts);
    for (const CurvePart part : parts) {
      Raster sample(24, 12);
      DrawCurvePartSample(state, part, sample);
      const TColor colour = PartColour(state, part);
      QVERIFY(CountColour(sample, colour) > 3);
      // Kepler's sample is the law's, dashed.
      if (part == CurvePart::Kepler) QVERIFY(CountColour(sample, colour) < 24 * 3 / 4);
      SetLanguage("de");
      const std::string german = CurvePartText(part);
      SetLanguage("en");
      QVERIFY(!german.empty() && !CurvePartText(part).empty());
      QVERIFY(german != CurvePartText(part));
    }

    // Drawn below the diagram in either language: within its rows, a sample of each part in
    // its colour and no colour of a part not shown, and the diagram above as it is alone.
    const RotationCurveScene scene = RotationCurveSceneOf(state);
    Raster alone(AidHandlers::kCurveWidth, AidHandlers::kCurveHeight);
    DrawRotationCurve(scene, alone);
    for (const char* language : {"de", "en"}) {
      SetLanguage(language);
      Raster raster(AidHandlers::kCurveWidth, AidHandlers::kCurveWithKeyHeight);
      const int rows = DrawRotationCurveWithKey(scene, CurveKeyTextsOf(scene), raster);
      QVERIFY2(rows <= kCurveKeyHeight, qPrintable(QString::number(rows)));
      Raster key(raster.Width(), kCurveKeyHeight);
      bool same = true;
      for (int y = 0; y < raster.Height(); ++y) {
        for (int x = 0; x < raster.Width(); ++x) {
          if (y < alone.Height())
            same = same && raster.PixelAt(x, y) == alone.PixelAt(x, y);
          else
            key.SetPixel(x, y - alone.Height(), raster.ColorAt(x, y));
        }
      }
      QVERIFY(same);
      for (const CurvePart part : {CurvePart::Law, CurvePart::Kepler, CurvePart::Measured,
                                   CurvePart::VisibleMatter, CurvePart::Marks, CurvePart::Probe}) {
        if (part == CurvePart::Kepler) continue;  // in the law's colour
        QCOMPARE(CountColour(key, PartColour(state, part)) > 0, parts.contains(part));
      }
      // The words, every character with a glyph.
      QVERIFY(CountColour(key, DiagramColours{}.labels) > 100);
      const CurveKeyTexts texts = CurveKeyTextsOf(scene);
      for (const std::string& text : {texts.scale, texts.note})
        for (const char32_t c : QString::fromStdString(text).toUcs4()) QVERIFY(HasGlyph(c));
      for (const std::string_view text : texts.parts)
        for (const char32_t c : QString::fromUtf8(text.data(), qsizetype(text.size())).toUcs4())
          QVERIFY(HasGlyph(c));
    }
  }

  // The resonance diagram's key: its curves, the pattern speed, the rings where the disc has
  // them, then marks and probe; under a hidden law the pattern speed alone, and no data set in
  // either. Each sample in its part's colour, the key within its rows in both languages, the
  // note listing the radii (the hand figure's corotation at 12.2 kpc for the flat law).
  void resonanceKey_data() {
    using P = CurvePart;
    QTest::addColumn<Law>("law");
    QTest::addColumn<int>("pattern");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<QList<CurvePart>>("parts");
    QTest::addColumn<QString>("germanNote");
    const QList<P> curves{P::Omega, P::InnerBranch, P::OuterBranch, P::PatternSpeed};
    QTest::newRow("dm 18, marks") << Law::WithDarkMatter << 18 << true << false
                                  << curves + QList<P>{P::Corotation, P::Lindblad, P::Marks}
                                  << "Korotation 12,2 kpc; ILR 0,6 kpc; ILR 3,3 kpc";
    QTest::newRow("dm 60") << Law::WithDarkMatter << 60 << false << false
                           << curves + QList<P>{P::Corotation, P::Lindblad}
                           << "Korotation 3,6 kpc; OLR 6,3 kpc";
    QTest::newRow("ohne 18") << Law::WithoutDarkMatter << 18 << false << false
                             << curves + QList<P>{P::Corotation, P::Lindblad}
                             << "Korotation 8,1 kpc; ILR 0,2 kpc; ILR 4,3 kpc; OLR 9,1 kpc";
    QTest::newRow("starr 18") << Law::Rigid << 18 << true << false << curves + QList<P>{P::Marks}
                              << "keine Resonanz in der Scheibe";
    QTest::newRow("hidden") << Law::WithoutDarkMatter << 18 << true << true
                            << QList<P>{P::PatternSpeed} << "";
  }
  void resonanceKey() {
    QFETCH(Law, law);
    QFETCH(int, pattern);
    QFETCH(bool, marked);
    QFETCH(bool, hidden);
    QFETCH(QList<CurvePart>, parts);
    QFETCH(QString, germanNote);
    auto galaxy = GalaxyUnder(law);
    GalaxyState& state = *galaxy->state;
    state.Aids.Resonances = true;
    state.Aids.PatternSpeed = pattern;
    state.Aids.Data = DataSet::Ngc3198;
    if (marked) MarkSpoke(state, 0);
    state.Aids.MysteryRun = hidden;
    const std::vector<CurvePart> shown = ShownCurveParts(state);
    QCOMPARE(QList<CurvePart>(shown.begin(), shown.end()), parts);
    const RotationCurveScene scene = RotationCurveSceneOf(state);
    for (const CurvePart part : parts) {
      Raster sample(24, 12);
      DrawCurvePartSample(state, part, sample);
      QVERIFY(CountColour(sample, PartColour(state, part)) > 3);
    }
    // Omega + kappa / 2 dashed, Omega - kappa / 2 solid, in one colour.
    Raster solid(24, 12);
    Raster dashed(24, 12);
    DrawCurvePartSample(state, CurvePart::InnerBranch, solid);
    DrawCurvePartSample(state, CurvePart::OuterBranch, dashed);
    QVERIFY(CountColour(dashed, kLindbladColour) < CountColour(solid, kLindbladColour) * 3 / 4);
    // The probe's axis is the diagram's, 0 to 15 kpc whatever the data set's reach.
    QCOMPARE(RotationCurveSceneAxes(scene, AidHandlers::kCurveWidth, AidHandlers::kCurveHeight)
                 .XAxis()
                 .max,
             15.0);
    for (const char* language : {"de", "en"}) {
      SetLanguage(language);
      const CurveKeyTexts texts = CurveKeyTextsOf(scene);
      if (std::string(language) == "de") QCOMPARE(QString::fromStdString(texts.note), germanNote);
      Raster raster(AidHandlers::kCurveWidth, AidHandlers::kCurveWithKeyHeight);
      const int rows = DrawRotationCurveWithKey(scene, texts, raster);
      QVERIFY2(rows <= kCurveKeyHeight, qPrintable(QString::number(rows)));
      for (const std::string& text : {texts.scale, texts.note})
        for (const char32_t c : QString::fromStdString(text).toUcs4()) QVERIFY(HasGlyph(c));
      for (const CurvePart part : parts) {
        const std::string_view name = texts.parts[static_cast<std::size_t>(part)];
        QVERIFY(!name.empty());
        for (const char32_t c : QString::fromUtf8(name.data(), qsizetype(name.size())).toUcs4())
          QVERIFY(HasGlyph(c));
      }
      // No measured point: the data set belongs to v(r).
      QCOMPARE(CountColour(raster, kMeasuredColor), 0);
    }
  }

  // The key's words: the model's Milky Way scale always, and under the law "ohne Dunkler
  // Materie" where it falls clearly faster than Kepler's (the probe's own rule), unless a
  // mystery hides the law; the Doppler legend's words; each with a glyph for every character.
  void keyWords_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<Law>("law");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QString>("note");
    const QString de = QStringLiteral("Modell: Milchstraßen-Maßstab (220 km/s bis 15 kpc)");
    const QString en = QStringLiteral("Model: Milky Way scale (220 km/s out to 15 kpc)");
    const QString deNote =
        QStringLiteral("Kepler-artig bis 6,7 kpc, weiter außen steiler als Kepler");
    const QString enNote =
        QStringLiteral("Kepler-like up to 6.7 kpc, further out steeper than Kepler");
    QTest::newRow("de dm") << "de" << Law::WithDarkMatter << false << de << "";
    QTest::newRow("de ohne") << "de" << Law::WithoutDarkMatter << false << de << deNote;
    QTest::newRow("de ohne, hidden") << "de" << Law::WithoutDarkMatter << true << de << "";
    QTest::newRow("de starr") << "de" << Law::Rigid << false << de << "";
    QTest::newRow("en dm") << "en" << Law::WithDarkMatter << false << en << "";
    QTest::newRow("en ohne") << "en" << Law::WithoutDarkMatter << false << en << enNote;
    QTest::newRow("en ohne, hidden") << "en" << Law::WithoutDarkMatter << true << en << "";
  }
  void keyWords() {
    QFETCH(QString, language);
    QFETCH(Law, law);
    QFETCH(bool, hidden);
    QFETCH(QString, scale);
    QFETCH(QString, note);
    SetLanguage(language.toStdString());
    RotationCurveScene scene;
    scene.law = law;
    scene.lawHidden = hidden;
    const CurveKeyTexts texts = CurveKeyTextsOf(scene);
    QCOMPARE(QString::fromStdString(texts.scale), scale);
    QCOMPARE(QString::fromStdString(texts.note), note);
    for (std::size_t part = 0; part < kCurvePartCount; ++part)
      QCOMPARE(std::string(texts.parts[part]), CurvePartText(static_cast<CurvePart>(part)));
    // The note's radius is where the probe's note begins.
    if (!note.isEmpty()) {
      QVERIFY(FallsClearlyFasterThanKepler(law, 6.7));
      QVERIFY(!FallsClearlyFasterThanKepler(law, 6.6));
    }
    const DopplerLegendWords words = DopplerLegendWordsOf();
    QCOMPARE(QString::fromStdString(std::string(words.towards)),
             language == "de" ? QStringLiteral("auf uns zu ←") : QStringLiteral("towards us ←"));
    QCOMPARE(QString::fromStdString(std::string(words.away)),
             language == "de" ? QStringLiteral("→ von uns weg") : QStringLiteral("→ away from us"));
    for (const std::string_view text : {words.towards, words.away})
      for (const char32_t c : QString::fromStdString(std::string(text)).toUcs4())
        QVERIFY(HasGlyph(c));
  }
};

QTEST_GUILESS_MAIN(TestRotationDiagram)
#include "tst_rotationdiagram.moc"
