#include "model/diagrams/rotationdiagram.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

#include "model/galaxy/physicalunits.h"
#include "model/galaxy/rotationlaws.h"
#include "model/observe/measuredcurves.h"
#include "model/observe/probe.h"

namespace sternwirbel {

namespace {

constexpr double kRimKpc = units::KpcOfEllipse(kEllipseCount);
// The r axis ends on a multiple of this beyond the data.
constexpr double kRangeRoundingKpc = 5;
constexpr int kMaxXTicks = 6;
constexpr int kMaxYTicks = 5;
// Pixel columns on and off in the Keplerian curve's dashes.
constexpr int kDashPixels = 4;
// Half sizes, in pixels, of the marks' dots (small, as forty of them bead the curve), the
// data's points and the probe's ring.
constexpr int kMarkHalf = 1;
constexpr int kPointHalf = 1;
constexpr int kRingHalf = 3;

double RangeKpc(DataSet data) {
  if (data == DataSet::None) return kRimKpc;
  const double last = ShippedCurve(data).points.back().kpc;
  return std::max(kRimKpc, std::ceil(last / kRangeRoundingKpc) * kRangeRoundingKpc);
}

// Kepler's v ~ r^-1/2 through the declining law's peak, km/s.
double KeplerKmPerSecond(double kpc) {
  const double peak = PeakEllipseNoDark();
  return units::KmPerSecond(RotationSpeedNoDark(peak)) * std::sqrt(units::KpcOfEllipse(peak) / kpc);
}

// A filled square of side 2 half + 1 around a point.
void Dot(Raster& raster, ScreenPoint at, int half, TColor color) {
  raster.SetPenColor(color);
  raster.SetBrushColor(color);
  raster.Rectangle(at.px - half, at.py - half, at.px + half + 1, at.py + half + 1);
}

// A square's outline of side 2 half + 1 around a point.
void Ring(Raster& raster, ScreenPoint at, int half, TColor color) {
  raster.SetPenColor(color);
  raster.MoveTo(at.px - half, at.py - half);
  raster.LineTo(at.px + half, at.py - half);
  raster.LineTo(at.px + half, at.py + half);
  raster.LineTo(at.px - half, at.py + half);
  raster.LineTo(at.px - half, at.py - half);
}

// The part of the segment from a to b within the plot's rows, or none: an end beyond them is
// moved along the segment to the row it leaves them at.
std::optional<std::pair<ScreenPoint, ScreenPoint>> WithinRows(const DiagramAxes& axes,
                                                              ScreenPoint a, ScreenPoint b) {
  const int top = axes.Top();
  const int bottom = axes.Bottom();
  if ((a.py < top && b.py < top) || (a.py > bottom && b.py > bottom)) return std::nullopt;
  const auto onRow = [](ScreenPoint from, ScreenPoint to, int row) {
    const double t = static_cast<double>(row - from.py) / (to.py - from.py);
    return ScreenPoint{static_cast<int>(std::lround(from.px + t * (to.px - from.px))), row};
  };
  const auto clip = [&](ScreenPoint end, ScreenPoint other) {
    if (end.py < top) return onRow(end, other, top);
    if (end.py > bottom) return onRow(end, other, bottom);
    return end;
  };
  return std::pair{clip(a, b), clip(b, a)};
}

// A curve km/s(kpc) from one radius to another in the pen's colour, column by column, each
// column's point joined to the last one's, within the plot's rows; dashed: runs of kDashPixels
// columns, every other run left out.
template <typename Speed>
void Curve(Raster& raster, const DiagramAxes& axes, double fromKpc, double toKpc, Speed speed,
           bool dashed) {
  const int first = axes.PixelX(fromKpc);
  const int last = axes.PixelX(toKpc);
  auto inked = [&](int px) { return !dashed || ((px - first) / kDashPixels) % 2 == 0; };
  auto dot = [&](ScreenPoint at) {
    if (at.py >= axes.Top() && at.py <= axes.Bottom())
      raster.SetPixel(at.px, at.py, raster.PenColor());
  };
  ScreenPoint previous = axes.ToPixel(fromKpc, speed(fromKpc));
  dot(previous);
  for (int px = first + 1; px <= last; ++px) {
    const double kpc = px == last ? toKpc : axes.ValueX(px);
    const ScreenPoint at = axes.ToPixel(kpc, speed(kpc));
    if (inked(px)) {
      // A dash begins at its own first column, not joined back into the gap before it.
      if (inked(px - 1)) {
        if (const auto segment = WithinRows(axes, previous, at)) {
          raster.MoveTo(segment->first.px, segment->first.py);
          raster.LineTo(segment->second.px, segment->second.py);
        }
      }
      // LineTo leaves out its end point.
      dot(at);
    }
    previous = at;
  }
}

void MeasuredPoints(Raster& raster, const DiagramAxes& axes, const MeasuredCurve& curve) {
  if (curve.hasVisibleMatter) {
    // Two pixels wide, so it stands apart from the law's one-pixel line in any colour vision.
    raster.SetPenColor(kVisibleMatterColor);
    for (const int offset : {0, 1}) {
      const MeasuredPoint& first = curve.points.front();
      raster.MoveTo(axes.PixelX(first.kpc), axes.PixelY(first.visibleKmPerSecond) + offset);
      for (const MeasuredPoint& point : curve.points)
        raster.LineTo(axes.PixelX(point.kpc), axes.PixelY(point.visibleKmPerSecond) + offset);
      const MeasuredPoint& last = curve.points.back();
      raster.SetPixel(axes.PixelX(last.kpc), axes.PixelY(last.visibleKmPerSecond) + offset,
                      kVisibleMatterColor);
    }
  }
  for (const MeasuredPoint& point : curve.points) {
    const int px = axes.PixelX(point.kpc);
    const int low = std::min(axes.Bottom(), axes.PixelY(point.kmPerSecond - point.below));
    const int high = std::max(axes.Top(), axes.PixelY(point.kmPerSecond + point.above));
    raster.SetPenColor(kMeasuredColor);
    raster.MoveTo(px, low);
    raster.LineTo(px, high - 1);
    Dot(raster, axes.ToPixel(point.kpc, point.kmPerSecond), kPointHalf, kMeasuredColor);
  }
}

bool ShowsKepler(const RotationCurveScene& scene) { return scene.law == Law::WithoutDarkMatter; }

bool ShowsProbe(const RotationCurveScene& scene) { return scene.probeKpc > 0; }

// A part's sample in the width x height pixels from corner on, on the black they hold.
void SampleAt(const RotationCurveScene& scene, CurvePart part, Raster& raster, ScreenPoint corner,
              int width, int height) {
  const int left = corner.px;
  const int top = corner.py;
  const int middle = top + height / 2;
  const ScreenPoint centre{left + width / 2, middle};
  auto line = [&](TColor color, int y) {
    raster.SetPenColor(color);
    raster.MoveTo(left + 1, y);
    raster.LineTo(left + width - 1, y);
  };
  switch (part) {
    case CurvePart::Law:
      line(scene.starColor, middle);
      break;
    case CurvePart::Kepler:
      for (int x = 1; x < width - 1; ++x)
        if (((x - 1) / kDashPixels) % 2 == 0) raster.SetPixel(left + x, middle, scene.starColor);
      break;
    case CurvePart::Measured:
      raster.SetPenColor(kMeasuredColor);
      raster.MoveTo(centre.px, top + 1);
      raster.LineTo(centre.px, top + height - 1);
      Dot(raster, centre, kPointHalf, kMeasuredColor);
      break;
    case CurvePart::VisibleMatter:
      line(kVisibleMatterColor, middle);
      line(kVisibleMatterColor, middle + 1);
      break;
    case CurvePart::Marks:
      Dot(raster, centre, kMarkHalf, kMarkColor);
      break;
    case CurvePart::Probe:
      raster.SetPenColor(kProbeColor);
      raster.MoveTo(centre.px, top);
      raster.LineTo(centre.px, top + height);
      Ring(raster, centre, kRingHalf, kProbeColor);
      break;
    case CurvePart::Omega:
      line(scene.starColor, middle);
      break;
    case CurvePart::InnerBranch:
      line(kLindbladColour, middle);
      break;
    case CurvePart::OuterBranch:
      for (int x = 1; x < width - 1; ++x)
        if (((x - 1) / kDashPixels) % 2 == 0) raster.SetPixel(left + x, middle, kLindbladColour);
      break;
    case CurvePart::PatternSpeed:
      line(kPatternSpeedColor, middle);
      break;
    case CurvePart::Corotation:
      Ring(raster, centre, kRingHalf, kCorotationColour);
      break;
    case CurvePart::Lindblad:
      Ring(raster, centre, kRingHalf, kLindbladColour);
      break;
  }
}

// The key's layout in pixels, its words at glyph scale 1.
struct KeyLayout {
  int sampleWidth, sampleHeight;  // a part's sample (DrawCurvePartSample)
  int sampleGap, entryGap;        // from a sample to its name, from a name to the next sample
  int rowPitch, margin, topGap;   // from row to row; left and right; below the diagram
};
constexpr KeyLayout kKey{16, 8, 3, 10, 11, 4, 2};
constexpr int kKeyScale = 1;

// Calls line(piece) for each line of text no wider than width pixels, broken at spaces; a word
// wider than that stands alone on its line.
template <typename Line>
void ForWrappedLines(std::string_view text, int width, Line&& line) {
  std::size_t begin = 0;  // of the line being filled
  std::size_t end = 0;    // of its last word that fits
  while (begin < text.size()) {
    const std::size_t wordEnd =
        std::min(text.find(' ', end == begin ? begin : end + 1), text.size());
    if (end > begin && TextWidth(text.substr(begin, wordEnd - begin), kKeyScale) > width) {
      line(text.substr(begin, end - begin));
      begin = end + 1;
      end = begin;
      continue;
    }
    end = wordEnd;
    if (end == text.size()) {
      line(text.substr(begin));
      return;
    }
  }
}

// Draws the key with its top at row top; returns the row below its last line.
int DrawKey(const RotationCurveScene& scene, const CurveKeyTexts& texts, Raster& raster, int top) {
  const TColor words = DiagramColours{}.labels;
  const int right = raster.Width() - kKey.margin;
  const int textTop = (kKey.sampleHeight - TextHeight(kKeyScale)) / 2;
  int x = kKey.margin;
  int y = top;
  const std::vector<CurvePart> shown = ShownCurveParts(scene);
  for (const CurvePart part : shown) {
    const std::string_view name = texts.parts[static_cast<std::size_t>(part)];
    const int width = kKey.sampleWidth + kKey.sampleGap + TextWidth(name, kKeyScale);
    if (x > kKey.margin && x + width > right) {
      x = kKey.margin;
      y += kKey.rowPitch;
    }
    SampleAt(scene, part, raster, {x, y}, kKey.sampleWidth, kKey.sampleHeight);
    DrawText(raster, x + kKey.sampleWidth + kKey.sampleGap, y + textTop, name, words, kKeyScale);
    x += width + kKey.entryGap;
  }
  if (!shown.empty()) y += kKey.rowPitch;
  for (const std::string* line : {&texts.scale, &texts.note}) {
    ForWrappedLines(*line, right - kKey.margin, [&](std::string_view piece) {
      DrawText(raster, kKey.margin, y + textTop, piece, words, kKeyScale);
      y += kKey.rowPitch;
    });
  }
  // The last row's pitch less its gap below.
  return y - (kKey.rowPitch - kKey.sampleHeight);
}

// The diagram in the raster's top `height` rows, as DrawRotationCurve draws it over a whole one;
// the rows below stay the ground.
void DrawRotationCurveIn(const RotationCurveScene& scene, Raster& diagram, int height);
void DrawResonanceDiagramIn(const ResonanceScene& scene, Raster& diagram, int height);

}  // namespace

DiagramAxes RotationDiagramAxes(int width, int height, DataSet data) {
  const double range = RangeKpc(data);
  Axis r{0, range, NiceTickStep(range, kMaxXTicks), "kpc"};
  Axis v{0, kDiagramTopKmPerSecond, NiceTickStep(kDiagramTopKmPerSecond, kMaxYTicks), "km/s"};
  return DiagramAxes(width, height, r, v);
}

DiagramAxes RotationCurveSceneAxes(const RotationCurveScene& scene, int width, int height) {
  return scene.resonances ? ResonanceDiagramAxes(width, height)
                          : RotationDiagramAxes(width, height, scene.data);
}

void DrawRotationCurve(const RotationCurveScene& scene, Raster& diagram) {
  DrawRotationCurveIn(scene, diagram, diagram.Height());
}

ResonanceScene ResonanceSceneOf(const RotationCurveScene& scene) {
  return {CurveOf(scene.law), scene.lawHidden, scene.patternSpeed, scene.markedEllipses,
          scene.probeKpc,     scene.starColor, scene.penColor};
}

DiagramAxes ResonanceDiagramAxes(int width, int height) {
  const double rim = DiscRadiusKpc();
  Axis r{0, rim, NiceTickStep(rim, kMaxXTicks), "kpc"};
  Axis omega{0, kResonanceTopKmPerSecondPerKpc,
             NiceTickStep(kResonanceTopKmPerSecondPerKpc, kMaxYTicks), "km/s/kpc"};
  return DiagramAxes(width, height, r, omega);
}

void DrawResonanceDiagram(const ResonanceScene& scene, Raster& diagram) {
  DrawResonanceDiagramIn(scene, diagram, diagram.Height());
}

namespace {

void DrawResonanceDiagramIn(const ResonanceScene& scene, Raster& diagram, int height) {
  const DiagramAxes axes = ResonanceDiagramAxes(diagram.Width(), height);
  DiagramColours colours;
  colours.axes = scene.penColor;
  axes.Draw(diagram, colours);
  // Omega_p is the teacher's choice and tells nothing of the law; the curves, their crossings,
  // the marks and the probe's ring would.
  const double pattern = scene.patternSpeed;
  diagram.SetPenColor(kPatternSpeedColor);
  diagram.MoveTo(axes.Left(), axes.PixelY(pattern));
  diagram.LineTo(axes.Right() + 1, axes.PixelY(pattern));
  if (scene.lawHidden) return;

  const RotationCurve& curve = scene.curve;
  const double rim = axes.XAxis().max;
  if (scene.probeKpc > 0) {
    const int px = axes.PixelX(scene.probeKpc);
    diagram.SetPenColor(kProbeColor);
    diagram.MoveTo(px, axes.Top());
    diagram.LineTo(px, axes.Bottom());
  }
  const auto omega = [&curve](double kpc) { return AngularSpeedKmPerSecondPerKpc(curve, kpc); };
  const auto halfKappa = [&curve](double kpc) { return EpicyclicFrequency(curve, kpc) / 2; };
  // From the first column off the centre, where Omega of a flat curve has no value.
  const double from = axes.ValueX(axes.Left() + 1);
  diagram.SetPenColor(kLindbladColour);
  Curve(
      diagram, axes, from, rim, [&](double kpc) { return omega(kpc) - halfKappa(kpc); }, false);
  Curve(
      diagram, axes, from, rim, [&](double kpc) { return omega(kpc) + halfKappa(kpc); }, true);
  diagram.SetPenColor(scene.starColor);
  Curve(diagram, axes, from, rim, omega, false);

  for (const int ellipse : scene.markedEllipses) {
    const double kpc = units::KpcOfEllipse(ellipse);
    const ScreenPoint at = axes.ToPixel(kpc, omega(kpc));
    if (axes.InPlot(at)) Dot(diagram, at, kMarkHalf, kMarkColor);
  }
  const Resonances radii = ResonancesOf(curve, pattern, DiscRadiusKpc());
  for (const double kpc : radii.innerLindblad)
    Ring(diagram, axes.ToPixel(kpc, pattern), kRingHalf, kLindbladColour);
  for (const double kpc : radii.outerLindblad)
    Ring(diagram, axes.ToPixel(kpc, pattern), kRingHalf, kLindbladColour);
  for (const double kpc : radii.corotation)
    Ring(diagram, axes.ToPixel(kpc, pattern), kRingHalf, kCorotationColour);
  if (scene.probeKpc > 0) {
    const ScreenPoint at = axes.ToPixel(scene.probeKpc, omega(scene.probeKpc));
    if (axes.InPlot(at)) Ring(diagram, at, kRingHalf, kProbeColor);
  }
}

void DrawRotationCurveIn(const RotationCurveScene& scene, Raster& diagram, int height) {
  if (scene.resonances) {
    DrawResonanceDiagramIn(ResonanceSceneOf(scene), diagram, height);
    return;
  }
  const DiagramAxes axes = RotationDiagramAxes(diagram.Width(), height, scene.data);
  DiagramColours colours;
  colours.axes = scene.penColor;
  axes.Draw(diagram, colours);
  // A hidden law leaves the axes and the measurements: its curve, the marks on it and the
  // probe's reading of it would tell it.
  if (scene.lawHidden) {
    if (scene.data != DataSet::None) MeasuredPoints(diagram, axes, ShippedCurve(scene.data));
    return;
  }

  if (ShowsProbe(scene)) {
    const int px = axes.PixelX(scene.probeKpc);
    diagram.SetPenColor(kProbeColor);
    diagram.MoveTo(px, axes.Top());
    diagram.LineTo(px, axes.Bottom());
  }
  const Law law = scene.law;
  diagram.SetPenColor(scene.starColor);
  if (ShowsKepler(scene)) {
    const double peak = units::KpcOfEllipse(PeakEllipseNoDark());
    Curve(diagram, axes, peak, kRimKpc, KeplerKmPerSecond, true);
  }
  Curve(
      diagram, axes, 0, kRimKpc, [law](double kpc) { return LawSpeedKmPerSecond(law, kpc); },
      false);
  // The measurements over the model's curves, which they are held against.
  if (scene.data != DataSet::None) MeasuredPoints(diagram, axes, ShippedCurve(scene.data));

  for (const int ellipse : scene.markedEllipses) {
    const double kpc = units::KpcOfEllipse(ellipse);
    Dot(diagram, axes.ToPixel(kpc, LawSpeedKmPerSecond(law, kpc)), kMarkHalf, kMarkColor);
  }
  if (ShowsProbe(scene)) {
    const ProbeReading reading = ReadProbe(scene.probeKpc, law, scene.data);
    if (reading.source != ProbeSource::None)
      Ring(diagram, axes.ToPixel(reading.kpc, reading.kmPerSecond), kRingHalf, kProbeColor);
  }
}

}  // namespace

double ProbeKpcAtPixel(const DiagramAxes& axes, int px) {
  const double onGrid = std::round(axes.ValueX(px) / kProbeStepKpc) * kProbeStepKpc;
  return std::clamp(onGrid, kMinProbeKpc, axes.XAxis().max);
}

double ProbeKpcAfterSteps(const DiagramAxes& axes, double kpc, int steps) {
  const double from = kpc > 0 ? kpc / kProbeStepKpc : 0;
  // A radius already on the grid (within rounding) moves a whole step; one between moves to
  // the grid first.
  constexpr double kSlack = 1e-6;
  const double onGrid =
      steps > 0 ? std::floor(from + kSlack) + steps : std::ceil(from - kSlack) + steps;
  return std::clamp(onGrid * kProbeStepKpc, kMinProbeKpc, axes.XAxis().max);
}

std::vector<CurvePart> ShownCurveParts(const RotationCurveScene& scene) {
  const bool law = !scene.lawHidden;
  std::vector<CurvePart> parts;
  const auto add = [&parts](bool shown, CurvePart part) {
    if (shown) parts.push_back(part);
  };
  if (scene.resonances) {
    const Resonances radii =
        ResonancesOf(ResonanceSceneOf(scene).curve, scene.patternSpeed, DiscRadiusKpc());
    for (const CurvePart part : {CurvePart::Omega, CurvePart::InnerBranch, CurvePart::OuterBranch})
      add(law, part);
    add(true, CurvePart::PatternSpeed);
    add(law && !radii.corotation.empty(), CurvePart::Corotation);
    add(law && !(radii.innerLindblad.empty() && radii.outerLindblad.empty()), CurvePart::Lindblad);
  } else {
    add(law, CurvePart::Law);
    add(law && ShowsKepler(scene), CurvePart::Kepler);
    add(scene.data != DataSet::None, CurvePart::Measured);
    add(scene.data == DataSet::Ngc3198, CurvePart::VisibleMatter);
  }
  add(law && !scene.markedEllipses.empty(), CurvePart::Marks);
  add(law && ShowsProbe(scene), CurvePart::Probe);
  return parts;
}

void DrawCurvePartSample(const RotationCurveScene& scene, CurvePart part, Raster& sample) {
  sample.Fill(clBlack);
  SampleAt(scene, part, sample, {0, 0}, sample.Width(), sample.Height());
}

int DrawRotationCurveWithKey(const RotationCurveScene& scene, const CurveKeyTexts& texts,
                             Raster& raster) {
  const int diagramHeight = raster.Height() - kCurveKeyHeight;
  // The axes fill the whole raster with the ground: the key's rows are black beneath it.
  DrawRotationCurveIn(scene, raster, diagramHeight);
  return DrawKey(scene, texts, raster, diagramHeight + kKey.topGap) - diagramHeight;
}

}  // namespace sternwirbel
