/*
 * Draws the axes over the raster, then, for a frame collected with the slit on, the law's curve
 * and a small square for each slit star. Without a collected slit the drawing ends at the axes.
 * The curve gives rotation speeds, so it appears only when the measured speeds are divided by
 * sin(inclination) too.
 */
#include "model/diagrams/slitdiagram.h"

#include <cmath>

#include "model/base/viewcolours.h"
#include "model/diagrams/diagramaxes.h"
#include "model/galaxy/physicalunits.h"
#include "model/observe/dopplercolours.h"

namespace sternwirbel {

namespace {

constexpr double kKpcTickStep = 5;
constexpr double kKmPerSecondTickStep = 100;
constexpr TColor kYellow = 0x00FFFF;
constexpr TColor kDarkGold = 0x0078AA;  // (170, 120, 0)

}  // namespace

TColor LawCurveColour(bool projector) {
  return projector ? ColorFromPixel(ProjectorPixel(PixelFromColor(kDarkGold))) : kYellow;
}

SlitReading DrawSlitDiagram(const SlitScene& scene, Raster& diagram, char decimalMark) {
  const FrameSight& sight = scene.sight;
  const DiagramAxes axes(diagram.Width(), diagram.Height(),
                         Axis{-kSlitDiagramKpc, kSlitDiagramKpc, kKpcTickStep, "kpc", decimalMark},
                         Axis{-kSlitDiagramKmPerSecond, kSlitDiagramKmPerSecond,
                              kKmPerSecondTickStep, "km/s", decimalMark});
  axes.Draw(diagram);

  SlitReading reading;
  // Set before the early return, so the caller can rely on it even when nothing was collected.
  reading.faceOn = sight.SinInclination == 0;
  reading.collected = sight.SlitCollected;
  if (!reading.collected) return reading;
  const bool divided = scene.deprojected && !reading.faceOn;
  // At sin(inclination) 0.5 the factor is 2, so a star measured at 100 km/s is plotted at 200.
  const double perMeasured = divided ? 1 / sight.SinInclination : 1;
  // The law's curve first: the measured points stand over it. A hidden law has none.
  if (divided && !scene.lawHidden) {
    const Law law = scene.law;
    // The law takes a radius, hence fabs; the sign returns afterwards, so 220 km/s at -8 kpc is
    // drawn at -220.
    auto curveAt = [&](int px) {
      const double kpc = axes.ValueX(px);
      const double speed = LawSpeedKmPerSecond(law, std::fabs(kpc));
      return axes.ToPixel(kpc, kpc < 0 ? -speed : speed);
    };
    // Every law's speed is 0 at the centre, so -v on the left joins v on the right there.
    const TColor curveColour = LawCurveColour(scene.projector);
    diagram.SetPenColor(curveColour);
    ScreenPoint from = curveAt(axes.Left());
    diagram.MoveTo(from.px, from.py);
    for (int px = axes.Left() + 1; px <= axes.Right(); ++px) {
      from = curveAt(px);
      diagram.LineTo(from.px, from.py);
    }
    axes.PlotPixel(diagram, from, curveColour);
  }
  const int size = axes.GlyphScale();
  for (int k = 0; k < sight.SlitCount; ++k) {
    const FrameSight::SlitPoint& point = sight.Slit[static_cast<std::size_t>(k)];
    // Coloured by the measured speed, before the division, so deprojecting moves a point without
    // recolouring it.
    const TColor colour = DopplerColourOfSpeed(point.kmPerSecond, scene.projector);
    const ScreenPoint at = axes.ToPixel(point.kpc, point.kmPerSecond * perMeasured);
    for (int dy = 0; dy < size; ++dy)
      for (int dx = 0; dx < size; ++dx) axes.PlotPixel(diagram, {at.px + dx, at.py + dy}, colour);
  }
  // Counts stars, not visible marks: two on the same pixel count twice.
  reading.points = sight.SlitCount;
  return reading;
}

}  // namespace sternwirbel
