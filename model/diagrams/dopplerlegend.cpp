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
  Raster bar(legend.Width(), barHeight);
  axes.Draw(bar);
  for (int px = axes.Left(); px <= axes.Right(); ++px) {
    bar.SetPenColor(DopplerColourOfSpeed(axes.ValueX(px), projector));
    bar.MoveTo(px, axes.Top());
    bar.LineTo(px, axes.Bottom());
  }
  const DiagramColours colours;
  legend.Fill(colours.ground);
  legend.Draw(0, 0, bar);
  if (!worded) return;
  const int top = barHeight + (kDopplerWordsHeight - TextHeight(kWordsScale)) / 2;
  const int zero = axes.PixelX(0);
  DrawText(legend, zero - kWordsGap - TextWidth(words.towards, kWordsScale), top, words.towards,
           colours.labels, kWordsScale);
  DrawText(legend, zero + kWordsGap + 1, top, words.away, colours.labels, kWordsScale);
}

}  // namespace sternwirbel
