/*
 * Draws the arms' and the spoke's pitch over model time as two-row lines, with a key in the rows
 * beneath. DrawPitchDiagram takes the time of the last sample, from which PitchDiagramAxes and
 * PitchTimeSpanMyr fix the axes; DrawSeries then runs once per series on those axes, and the key
 * comes last.
 */
#include "model/diagrams/pitchdiagram.h"

#include <algorithm>
#include <optional>

namespace sternwirbel {

namespace {

constexpr double kPitchTickStep = 30;
constexpr double kLeastSpanMyr = 250;
constexpr int kMostTimeTicks = 5;
// The key: a sample line kKeySampleWidth wide, then the name, then kKeyGap to the next.
constexpr int kKeySampleWidth = 12;
constexpr int kKeyGap = 10;
constexpr int kKeyScale = 1;

using Series = std::optional<double> PitchHistory::Sample::*;

// The member pointer picks which optional value of each sample is read, so one pass serves either
// series. A sample without a value clears joined, and the next one with a value starts a new line
// instead of bridging the gap.
void DrawSeries(const DiagramAxes& axes, const PitchHistory& history, Series series, TColor colour,
                Raster& raster) {
  raster.SetPenColor(colour);
  ScreenPoint last{};
  bool joined = false;  // last holds the sample before, which had a value
  for (const PitchHistory::Sample& sample : history.Samples()) {
    const std::optional<double>& value = sample.*series;
    if (!value) {
      joined = false;
      continue;
    }
    const ScreenPoint at = axes.ToPixel(sample.myr, std::clamp(*value, 0.0, kMostPitchDegrees));
    // Two rows high, the lower one inside the plot.
    for (const int row : {0, 1}) {
      // A value of 0 lies on the bottom row, so its second row goes above it (shift -1) instead of
      // below the plot.
      const int shift = at.py + row <= axes.Bottom() ? row : -1;
      if (joined) {
        raster.MoveTo(last.px, last.py + shift);
        raster.LineTo(at.px, at.py + shift);
      }
      // LineTo leaves out its end point, so the sample's own pixel is set here; a sample between
      // two gaps shows by this alone.
      axes.PlotPixel(raster, {at.px, at.py + shift}, colour);
    }
    last = at;
    joined = true;
  }
}

}  // namespace

// For example 0 gives 250, 251 gives 500, and 12000 passes 1000, 2000, 5000 and 10000 to give
// 20000.
double PitchTimeSpanMyr(double lastMyr) {
  if (lastMyr <= kLeastSpanMyr) return kLeastSpanMyr;
  if (lastMyr <= 2 * kLeastSpanMyr) return 2 * kLeastSpanMyr;
  // 1, 2 and 5 times a power of ten from 1000 Myr on.
  for (double decade = 1000;; decade *= 10)
    for (const double step : {1.0, 2.0, 5.0})
      if (lastMyr <= step * decade) return step * decade;
}

DiagramAxes PitchDiagramAxes(int width, int height, double lastMyr, const PitchKeyTexts& texts,
                             char decimalMark) {
  const double span = PitchTimeSpanMyr(lastMyr);
  return DiagramAxes(width, height - kPitchKeyHeight,
                     Axis{0, span, NiceTickStep(span, kMostTimeTicks), texts.time, decimalMark},
                     Axis{0, kMostPitchDegrees, kPitchTickStep, texts.pitch, decimalMark});
}

void DrawPitchDiagram(const PitchHistory& history, const PitchKeyTexts& texts, Raster& raster,
                      char decimalMark) {
  // The last sample's time sets the span, so the samples must be in time order.
  const auto& samples = history.Samples();
  const DiagramAxes axes =
      PitchDiagramAxes(raster.Width(), raster.Height(), samples.empty() ? 0.0 : samples.back().myr,
                       texts, decimalMark);
  const DiagramColours colours;
  // This must come before the series and the key, as it fills the whole raster with the ground,
  // the key's rows included.
  axes.Draw(raster, colours);
  // The spoke first: where both lie, the arms, which the diagram is about, stand over it.
  DrawSeries(axes, history, &PitchHistory::Sample::spoke, kMarkColor, raster);
  DrawSeries(axes, history, &PitchHistory::Sample::arms, kArmsPitchColor, raster);

  const int textHeight = TextHeight(kKeyScale);
  const int top = raster.Height() - kPitchKeyHeight + (kPitchKeyHeight - textHeight) / 2;
  int left = axes.Left();
  for (const auto& [name, colour] :
       {std::pair{&texts.arms, kArmsPitchColor}, std::pair{&texts.spoke, kMarkColor}}) {
    // The sample's two rows straddle the middle of the text's height.
    const int line = top + textHeight / 2 - 1;
    for (int x = left; x < left + kKeySampleWidth; ++x) {
      raster.SetPixel(x, line, colour);
      raster.SetPixel(x, line + 1, colour);
    }
    left += kKeySampleWidth + 3;
    DrawText(raster, left, top, *name, colours.labels, kKeyScale);
    left += TextWidth(*name, kKeyScale) + kKeyGap;
  }
}

}  // namespace sternwirbel
