/*
 * Turns the density wave's positions into screen pixels and hands each with its star's kind to the
 * frame's glyph list, which must already have been begun for its picture. A vector pass takes
 * whole groups of four from star 0, and the scalar loop finishes from the index it returns, so
 * glyphs enter in star order.
 */
#include "model/frame/waveframe.h"

#include "model/base/fourlanes.h"
#include "model/base/vectorstate.h"
#include "model/frame/frameglyphs.h"
#include "model/frame/mapping.h"
#include "model/galaxy/physicalunits.h"

namespace sternwirbel {

ScreenPoint WaveStarPixel(const DensityWave& wave, int k, double scale, double cosInclination) {
  const double pixelsPerKpc = scale / units::kKpcPerModelLength;
  return MapToScreen(1.0, cosInclination, wave.X(k) * pixelsPerKpc, wave.Y(k) * pixelsPerKpc);
}

namespace {

#if STERNWIRBEL_HAS_FOUR_LANES
// Stars 0..count-1 at (x, y) times pixelsPerKpc, before the inclination; returns the first star
// left to the scalar way.
STERNWIRBEL_FOUR_LANES int PlotWaveFourAtATime(const DensityWave& wave, double pixelsPerKpc,
                                               double cosInclination, FrameGlyphs& glyphs) {
  using namespace lanes;
  const FourDoubles factor = Splat(pixelsPerKpc);
  const FourDoubles inclination = Splat(cosInclination);
  const FrameGlyphs::FourBounds bounds = glyphs.BoundsForFour();
  const auto count = static_cast<std::size_t>(wave.Count());
  std::size_t k = 0;
  // With 10 stars the groups start at 0 and 4, and 8 is returned. A refused group adds nothing, so
  // breaking leaves k at its first star and none is lost or plotted twice.
  for (; k + 4 <= count; k += 4) {
    if (!glyphs.AddFourAt(bounds, Mul(Load(wave.Xs() + k), factor),
                          Mul(Load(wave.Ys() + k), factor), inclination, wave.Kinds() + k))
      break;
  }
  return static_cast<int>(k);
}
#endif

}  // namespace

void PlotWaveFrame(const DensityWave& wave, double scale, double cosInclination,
                   FrameGlyphs& glyphs, [[maybe_unused]] bool vectorised) {
  int rest = 0;
#if STERNWIRBEL_HAS_FOUR_LANES
  if (vectorised && HasVectorUnit())
    rest = PlotWaveFourAtATime(wave, scale / units::kKpcPerModelLength, cosInclination, glyphs);
#endif
  // Without the vector pass rest stays 0 and this loop plots every star.
  for (int k = rest; k < wave.Count(); ++k)
    glyphs.Add(WaveStarPixel(wave, k, scale, cosInclination), wave.Kind(k));
}

}  // namespace sternwirbel
