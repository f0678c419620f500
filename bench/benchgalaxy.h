#pragma once

#include <memory>

#include "model/galaxystate.h"
#include "model/windowhost.h"

// A drawing area that shows nothing and a message queue that is always empty: what remains
// of a frame is the model's own work.
class NullHost : public sternwirbel::WindowHost {
 public:
  sternwirbel::Raster& PaintBoxCanvas() override { return canvas_; }
  void FlushPaintBox() override {}
  void RefreshPaintBox() override {}
  void ProcessMessages() override {}
  void WaitForMessages(Clock::time_point) override {}
  Clock::time_point Now() override { return Clock::now(); }
  bool Terminated() override { return false; }
  Clock::duration RefreshInterval() override { return {}; }

 private:
  sternwirbel::Raster canvas_{sternwirbel::kDrawingAreaSize, sternwirbel::kDrawingAreaSize};
};

// A galaxy of about the given number of stars (4000, 7000 or 11000), made with a fixed seed,
// at the start sharpness and a 30 degree inclination.
std::unique_ptr<sternwirbel::GalaxyState> MakeBenchGalaxy(int expectedStars);

// A smooth disc of the galaxy's records in the field of "mit Dunkler Materie" and the default
// spiral, settled for 700 Myr: the density wave's frames as a class sees them after the ramp.
std::unique_ptr<sternwirbel::DensityWave> MakeSettledWave(const sternwirbel::GalaxyState& galaxy);
