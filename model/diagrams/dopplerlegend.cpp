#include "model/diagrams/dopplerlegend.h"

#include "model/diagrams/diagramaxes.h"
#include "model/observe/dopplercolours.h"

namespace sternwirbel {

void DrawDopplerLegend(Raster& legend, bool projector) {
  constexpr double kTickStep = 50;
  Axis bar{0, 1, 1, "", '.', false};
  const DiagramAxes axes(
      legend.Width(), legend.Height(),
      Axis{-doppler::kFullScaleKmPerSecond, doppler::kFullScaleKmPerSecond, kTickStep, "km/s"},
      bar);
  axes.Draw(legend);
  for (int px = axes.Left(); px <= axes.Right(); ++px) {
    legend.SetPenColor(DopplerColourOfSpeed(axes.ValueX(px), projector));
    legend.MoveTo(px, axes.Top());
    legend.LineTo(px, axes.Bottom());
  }
}

}  // namespace sternwirbel
