#pragma once

#include <array>

#include "model/base/raster.h"
#include "model/base/tcolor.h"

namespace sternwirbel {

// The Doppler colours: a star's speed along the line of sight as its colour, on one fixed scale
// for every frame and law. Positive speeds move away from the viewer (red shift), negative ones
// towards it (blue shift).
//
// The scale runs from blue (towards) through the star colour (at rest) to red (away) and
// saturates beyond kFullScale. Blue against red is the pair that pupils with red-green colour
// blindness tell apart best (they see blue against a brownish yellow), and the ends differ in
// lightness as well as hue. On the black ground the ends are light (a dark red would sink into
// black); with projector colours, where the drawing area is shown complemented, the model draws
// the complement of a dark blue - black - dark red scale, so the pupils see blue and red on
// white with the projector's black stars at rest. No colour of either scale is the ground's.
namespace doppler {
inline constexpr double kFullScaleKmPerSecond = 250;
// Colour steps on each side of rest: about 3.9 km/s a step, finer than a projector shows.
inline constexpr int kSteps = 64;
inline constexpr int kPaletteSize = 2 * kSteps + 1;
inline constexpr double kStepsPerKmPerSecond = kSteps / kFullScaleKmPerSecond;
}  // namespace doppler

// The step of a speed in km/s: v x kStepsPerKmPerSecond rounded to the nearest (halves to
// even), clamped to -kSteps..kSteps.
int DopplerStep(double kmPerSecond);

// The colour of a step as the model draws it ($00BBGGRR): with projector, the complement of the
// colour the pupils see. REQUIRES: -kSteps <= step <= kSteps.
TColor DopplerColour(int step, bool projector);
inline TColor DopplerColourOfSpeed(double kmPerSecond, bool projector) {
  return DopplerColour(DopplerStep(kmPerSecond), projector);
}

// The scale's colours as pixels, index step + kSteps: the frame path looks them up.
const std::array<Pixel, doppler::kPaletteSize>& DopplerPalette(bool projector);

}  // namespace sternwirbel
