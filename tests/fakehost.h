#pragma once

#include "model/galaxystate.h"
#include "model/windowhost.h"

// A drawing area without a screen: the canvas is the screen, a refresh turns it black, and
// every flush and refresh is counted.
class FakeHost : public sternwirbel::WindowHost {
 public:
  sternwirbel::Raster& PaintBoxCanvas() override { return screen; }
  void FlushPaintBox() override { ++flushes; }
  void RefreshPaintBox() override {
    ++refreshes;
    screen.Fill(sternwirbel::clBlack);
  }

  sternwirbel::Raster screen{sternwirbel::kDrawingAreaSize, sternwirbel::kDrawingAreaSize};
  int flushes = 0;
  int refreshes = 0;
};
