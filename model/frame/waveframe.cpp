#include "model/frame/waveframe.h"

#include "model/frame/frameglyphs.h"
#include "model/frame/mapping.h"
#include "model/galaxy/physicalunits.h"

namespace sternwirbel {

void PlotWaveFrame(const DensityWave& wave, double scale, double cosInclination,
                   FrameGlyphs& glyphs) {
  const double pixelsPerKpc = scale / units::kKpcPerModelLength;
  for (int k = 0; k < wave.Count(); ++k) {
    glyphs.Add(
        MapToScreen(1.0, cosInclination, wave.X(k) * pixelsPerKpc, wave.Y(k) * pixelsPerKpc),
        wave.Kind(k));
  }
}

}  // namespace sternwirbel
