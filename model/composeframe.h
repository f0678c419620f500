#pragma once

#include "model/galaxystate.h"
#include "model/vectorstate.h"
#include "model/windowhost.h"

namespace sternwirbel {

// Copies FrameBitmap onto the drawing area's canvas at (0, 0) and shows it.
void ShowFrameBitmap(GalaxyState& state, WindowHost& host);

// Composes a picture and shows it: the black background onto FrameBitmap, then
// plotStars(FrameBitmap) plots the stars (which and where is the caller's business), then
// FrameBitmap goes onto the drawing area. Allocates nothing.
template <class PlotStars>
void ComposeFrame(GalaxyState& state, WindowHost& host, PlotStars&& plotStars) {
  ClearUpperVectorState();
  state.FrameBitmap.Draw(0, 0, state.Background);
  plotStars(state.FrameBitmap);
  ShowFrameBitmap(state, host);
}

}  // namespace sternwirbel
