#include "model/diagrams/rotationdiagram.h"

#include <algorithm>
#include <cmath>
#include <string_view>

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

// A curve km/s(kpc) from one radius to another in the pen's colour, column by column, each
// column's point joined to the last one's; dashed: runs of kDashPixels columns, every other
// run left out.
template <typename Speed>
void Curve(Raster& raster, const DiagramAxes& axes, double fromKpc, double toKpc, Speed speed,
           bool dashed) {
  const int first = axes.PixelX(fromKpc);
  const int last = axes.PixelX(toKpc);
  auto inked = [&](int px) { return !dashed || ((px - first) / kDashPixels) % 2 == 0; };
  ScreenPoint previous = axes.ToPixel(fromKpc, speed(fromKpc));
  raster.SetPixel(previous.px, previous.py, raster.PenColor());
  for (int px = first + 1; px <= last; ++px) {
    const double kpc = px == last ? toKpc : axes.ValueX(px);
    const ScreenPoint at = axes.ToPixel(kpc, speed(kpc));
    if (inked(px)) {
      // A dash begins at its own first column, not joined back into the gap before it.
      if (inked(px - 1)) {
        raster.MoveTo(previous.px, previous.py);
        raster.LineTo(at.px, at.py);
      }
      // LineTo leaves out its end point.
      raster.SetPixel(at.px, at.py, raster.PenColor());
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
  }
}

// Which parts the diagram shows, by CurvePart.
std::array<bool, kCurvePartCount> PartsShown(const RotationCurveScene& scene) {
  const bool law = !scene.lawHidden;
  return {law,
          law && ShowsKepler(scene),
          scene.data != DataSet::None,
          scene.data == DataSet::Ngc3198,
          law && !scene.markedEllipses.empty(),
          law && ShowsProbe(scene)};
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
  const std::array<bool, kCurvePartCount> shown = PartsShown(scene);
  bool any = false;
  for (std::size_t part = 0; part < kCurvePartCount; ++part) {
    if (!shown[part]) continue;
    any = true;
    const std::string_view name = texts.parts[part];
    const int width = kKey.sampleWidth + kKey.sampleGap + TextWidth(name, kKeyScale);
    if (x > kKey.margin && x + width > right) {
      x = kKey.margin;
      y += kKey.rowPitch;
    }
    SampleAt(scene, static_cast<CurvePart>(part), raster, {x, y}, kKey.sampleWidth,
             kKey.sampleHeight);
    DrawText(raster, x + kKey.sampleWidth + kKey.sampleGap, y + textTop, name, words, kKeyScale);
    x += width + kKey.entryGap;
  }
  if (any) y += kKey.rowPitch;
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

}  // namespace

DiagramAxes RotationDiagramAxes(int width, int height, DataSet data) {
  const double range = RangeKpc(data);
  Axis r{0, range, NiceTickStep(range, kMaxXTicks), "kpc"};
  Axis v{0, kDiagramTopKmPerSecond, NiceTickStep(kDiagramTopKmPerSecond, kMaxYTicks), "km/s"};
  return DiagramAxes(width, height, r, v);
}

void DrawRotationCurve(const RotationCurveScene& scene, Raster& diagram) {
  DrawRotationCurveIn(scene, diagram, diagram.Height());
}

namespace {

void DrawRotationCurveIn(const RotationCurveScene& scene, Raster& diagram, int height) {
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
  const std::array<bool, kCurvePartCount> shown = PartsShown(scene);
  std::vector<CurvePart> parts;
  for (std::size_t part = 0; part < kCurvePartCount; ++part)
    if (shown[part]) parts.push_back(static_cast<CurvePart>(part));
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
