#include "model/composeframe.h"

namespace sternwirbel {

FrameGlyphs& BlackenFrameBitmap(GalaxyState& state, const Raster& shown) {
  auto& recent = state.RecentFrames;
  FrameGlyphs* const describing = recent[0].Describes(state.FrameBitmap)   ? &recent[0]
                                  : recent[1].Describes(state.FrameBitmap) ? &recent[1]
                                                                           : nullptr;
  if (describing != nullptr)
    describing->Blacken(state.FrameBitmap);
  else
    state.FrameBitmap.Draw(0, 0, state.Background);
  // The list of the frame on show is kept: its pixels come back as FrameBitmap's next time.
  FrameGlyphs& glyphs = recent[0].Describes(shown) ? recent[1] : recent[0];
  glyphs.Begin(state.FrameBitmap, state.StarColor);
  return glyphs;
}

void ShowFrameBitmap(GalaxyState& state, WindowHost& host) {
  Raster& canvas = host.PaintBoxCanvas();
  if (canvas.Width() == state.FrameBitmap.Width() && canvas.Height() == state.FrameBitmap.Height())
    state.FrameBitmap.SwapPixels(canvas);
  else
    canvas.Draw(0, 0, state.FrameBitmap);
  host.FlushPaintBox();
}

}  // namespace sternwirbel
