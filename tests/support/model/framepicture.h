#pragma once

#include <memory>

#include "model/base/raster.h"
#include "model/frame/frameglyphs.h"
#include "model/frame/mapping.h"
#include "model/galaxystate.h"

// The picture of plot(glyphs) drawn into a black raster with the galaxy's colours.
template <class Plot>
sternwirbel::Raster FramePicture(const sternwirbel::GalaxyState& state, Plot plot) {
  using namespace sternwirbel;
  Raster picture(kDrawingAreaSize, kDrawingAreaSize);
  picture.SetPenColor(state.PenColor);
  auto glyphs = std::make_unique<FrameGlyphs>();
  glyphs->Begin(picture, state.StarColor);
  plot(*glyphs);
  glyphs->Draw();
  return picture;
}
