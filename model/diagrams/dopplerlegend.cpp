#include "model/diagrams/dopplerlegend.h"

#include "model/diagrams/diagramaxes.h"
#include "model/observe/dopplercolours.h"

namespace sternwirbel {

namespace {

// Pixels between an arrow's tip and the column of 0 km/s.
constexpr int kWordsGap = 2;
constexpr int kWordsScale = 1;

}  // namespace

void DrawDopplerLegend(Raster& legend, bool projector, const DopplerLegendWords& words) {
  const bool worded = !words.towards.empty() || !words.away.empty();
  const int barHeight = legend.Height() - (worded ? kDopplerWordsHeight : 0);
  constexpr double kTickStep = 50;
  const Axis hidden{0, 1, 1, "", '.', false};
  const DiagramAxes axes(
      legend.Width(), barHeight,
      Axis{-doppler::kFullScaleKmPerSecond, doppler::kFullScaleKmPerSecond, kTickStep, "km/s"},
      hidden);
  // The axes fill the whole raster with the ground: the words' rows are blank beneath it.
  axes.Draw(legend);
  for (int px = axes.Left(); px <= axes.Right(); ++px) {
    legend.SetPenColor(DopplerColourOfSpeed(axes.ValueX(px), projector));
    legend.MoveTo(px, axes.Top());
    legend.LineTo(px, axes.Bottom());
  }
  if (!worded) return;
  const DiagramColours colours;
  const int top = barHeight + (kDopplerWordsHeight - TextHeight(kWordsScale)) / 2;
  const int zero = axes.PixelX(0);
  DrawText(legend, zero - kWordsGap - TextWidth(words.towards, kWordsScale), top, words.towards,
           colours.labels, kWordsScale);
  DrawText(legend, zero + kWordsGap + 1, top, words.away, colours.labels, kWordsScale);
}

}  // namespace sternwirbel
