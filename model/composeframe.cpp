#include "model/composeframe.h"

namespace sternwirbel {

namespace {

bool SameSize(const Raster& a, const Raster& b) {
  return a.Width() == b.Width() && a.Height() == b.Height();
}

}  // namespace

FrameGlyphs& BlackenFrameBitmap(GalaxyState& state, Raster& shown) {
  auto& recent = state.RecentFrames;
  // The frame on show is the nearest picture to the next one: stars move by about a pixel a
  // frame, so blackening its glyphs fetches the very cache lines that the new glyphs are drawn
  // into, and the other buffer is left alone. The new frame goes on show in ShowFrameBitmap.
  if (SameSize(shown, state.FrameBitmap) &&
      (recent[0].Describes(shown) || recent[1].Describes(shown)))
    state.FrameBitmap.SwapPixels(shown);
  FrameGlyphs* const describing = recent[0].Describes(state.FrameBitmap)   ? &recent[0]
                                  : recent[1].Describes(state.FrameBitmap) ? &recent[1]
                                                                           : nullptr;
  PictureRows leftover;
  if (describing != nullptr)
    leftover = describing->Blacken(state.FrameBitmap);
  else
    state.FrameBitmap.Draw(0, 0, state.Background);
  // A list that describes the picture on show is kept, for when its pixels come back.
  FrameGlyphs& glyphs = recent[0].Describes(shown) ? recent[1] : recent[0];
  glyphs.Begin(state.FrameBitmap, state.StarColor, leftover);
  return glyphs;
}

void ShowFrameBitmap(GalaxyState& state, WindowHost& host) {
  Raster& canvas = host.PaintBoxCanvas();
  if (SameSize(canvas, state.FrameBitmap))
    state.FrameBitmap.SwapPixels(canvas);
  else
    canvas.Draw(0, 0, state.FrameBitmap);
  host.FlushPaintBox();
}

}  // namespace sternwirbel
