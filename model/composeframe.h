#pragma once

#include "model/base/vectorstate.h"
#include "model/frame/frameglyphs.h"
#include "model/galaxystate.h"
#include "model/windowhost.h"

namespace sternwirbel {

// Makes FrameBitmap all black for a new frame and returns the glyph list begun for it. When
// one of RecentFrames still describes the picture on show, that picture trades places with
// FrameBitmap and only its glyphs are blackened; so too when one describes FrameBitmap's
// picture. Otherwise (the pixels were drawn on in some other way) the background is copied.
FrameGlyphs& BlackenFrameBitmap(GalaxyState& state, Raster& shown);

// Puts FrameBitmap on the drawing area's canvas and shows it. The canvas then holds the frame,
// as after a copy; the two trade pixels instead of copying them, so FrameBitmap holds what the
// canvas held.
void ShowFrameBitmap(GalaxyState& state, WindowHost& host);

// Composes a picture and shows it: FrameBitmap made all black, then plotStars(glyphs) adds the
// stars' glyphs (which and where is the caller's business), which are drawn into FrameBitmap,
// then FrameBitmap goes onto the drawing area. The pixels are those of copying the black
// background, plotting every star with PlotStar and copying the frame onto the canvas.
// Allocates nothing.
template <class PlotStars>
void ComposeFrame(GalaxyState& state, WindowHost& host, PlotStars&& plotStars) {
  ClearUpperVectorState();
  FrameGlyphs& glyphs = BlackenFrameBitmap(state, host.PaintBoxCanvas());
  plotStars(glyphs);
  glyphs.Draw();
  ShowFrameBitmap(state, host);
}

}  // namespace sternwirbel
