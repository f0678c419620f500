#include "model/frame/waveframe.h"

#include "model/frame/frameglyphs.h"
#include "model/frame/mapping.h"
#include "model/galaxy/physicalunits.h"

namespace sternwirbel {

ScreenPoint WaveStarPixel(const DensityWave& wave, int k, double scale, double cosInclination) {
  const double pixelsPerKpc = scale / units::kKpcPerModelLength;
  return MapToScreen(1.0, cosInclination, wave.X(k) * pixelsPerKpc, wave.Y(k) * pixelsPerKpc);
}

void PlotWaveFrame(const DensityWave& wave, double scale, double cosInclination,
                   FrameGlyphs& glyphs) {
  for (int k = 0; k < wave.Count(); ++k)
    glyphs.Add(WaveStarPixel(wave, k, scale, cosInclination), wave.Kind(k));
}

}  // namespace sternwirbel
