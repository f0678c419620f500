/*
 * Both palettes are built at compile time by interpolating between a rest colour and two end
 * colours, so a palette request only picks a finished array. A speed becomes a signed step in
 * DopplerStep; that step goes to DopplerColour, or plus kSteps indexes the palette. ColourOfStep
 * serves both routes, which keeps them in agreement.
 */
#include "model/observe/dopplercolours.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "model/base/checkedmath.h"
#include "model/base/viewcolours.h"
#include "model/frame/framesight.h"

namespace sternwirbel {

namespace {

// Channels are int because Between needs their signed differences.
struct Rgb {
  int red;
  int green;
  int blue;
};

// What the pupils see at rest and at either end, on the black ground and, with projector
// colours, on white.
struct Scale {
  Rgb rest;
  Rgb towards;
  Rgb away;
};
constexpr Scale kOnBlack{{255, 255, 255}, {40, 110, 255}, {255, 50, 40}};
constexpr Scale kOnWhite{{0, 0, 0}, {20, 60, 230}, {210, 20, 20}};

constexpr TColor ColourOf(Rgb rgb) {
  return static_cast<TColor>(rgb.red) | (static_cast<TColor>(rgb.green) << 8) |
         (static_cast<TColor>(rgb.blue) << 16);
}

constexpr int Between(int from, int to, int step) {
  // Rounded to the nearest, halves away from the rest colour.
  const int difference = (to - from) * step;
  // Division truncates towards zero, so half the divisor is added with the difference's sign: red
  // from 255 to 40 at step 32 gives -6880 - 32 = -6912, over 64 is -108, hence 147.
  return from +
         (difference >= 0 ? difference + doppler::kSteps / 2 : difference - doppler::kSteps / 2) /
             doppler::kSteps;
}

constexpr TColor ColourOfStep(int step, bool projector) {
  const Scale& scale = projector ? kOnWhite : kOnBlack;
  // Step 0 picks the away end, but its distance of 0 yields the rest colour.
  const Rgb& end = step < 0 ? scale.towards : scale.away;
  const int distance = step < 0 ? -step : step;
  const TColor seen = ColourOf({Between(scale.rest.red, end.red, distance),
                                Between(scale.rest.green, end.green, distance),
                                Between(scale.rest.blue, end.blue, distance)});
  return projector ? ColorFromPixel(ProjectorPixel(PixelFromColor(seen))) : seen;
}

constexpr std::array<Pixel, doppler::kPaletteSize> MakePalette(bool projector) {
  std::array<Pixel, doppler::kPaletteSize> palette{};
  // Entry 0 is step -64, entry 64 is rest and entry 128 is step 64.
  for (std::size_t entry = 0; entry < palette.size(); ++entry)
    palette[entry] =
        PixelFromColor(ColourOfStep(static_cast<int>(entry) - doppler::kSteps, projector));
  return palette;
}

constexpr std::array<Pixel, doppler::kPaletteSize> kPaletteOnBlack = MakePalette(false);
constexpr std::array<Pixel, doppler::kPaletteSize> kPaletteOnWhite = MakePalette(true);

// The model's ground is black, so no colour of the scale may be.
constexpr bool NeverBlack(const std::array<Pixel, doppler::kPaletteSize>& palette) {
  for (const Pixel pixel : palette)
    if (pixel == PixelFromColor(clBlack)) return false;
  return true;
}
static_assert(NeverBlack(kPaletteOnBlack) && NeverBlack(kPaletteOnWhite));

}  // namespace

// 100 km/s gives 25.6, so step 26; 300 km/s gives 76.8 and saturates at 64.
int DopplerStep(double kmPerSecond) {
  return SpeedStep(kmPerSecond, doppler::kStepsPerKmPerSecond, doppler::kSteps);
}

TColor DopplerColour(int step, bool projector) { return ColourOfStep(step, projector); }

// The arrays have static storage, so the pointer ColourScale takes from them stays valid.
const std::array<Pixel, doppler::kPaletteSize>& DopplerPalette(bool projector) {
  return projector ? kPaletteOnWhite : kPaletteOnBlack;
}

}  // namespace sternwirbel
