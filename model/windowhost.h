#pragma once

#include <chrono>

#include "model/base/raster.h"

namespace sternwirbel {

// What the model needs of the window: the drawing area's canvas, the message queue and the
// screen's clock. The window implements it with the toolkit; tests implement it with a script.
// Every call happens on the GUI thread; event handlers run only inside ProcessMessages and
// WaitForMessages.
class WindowHost {
 public:
  using Clock = std::chrono::steady_clock;

  virtual ~WindowHost() = default;

  // The canvas of the drawing area (600 x 600). Drawing on it goes to the screen and is not
  // retained: a repaint by the window system shows black again.
  virtual Raster& PaintBoxCanvas() = 0;
  // Puts what has been drawn on the canvas so far on the screen now.
  virtual void FlushPaintBox() = 0;
  // Repaints the drawing area at once, before returning: it shows black.
  virtual void RefreshPaintBox() = 0;

  // Handles every message waiting now, then returns; never waits for one.
  virtual void ProcessMessages() = 0;
  // Waits until at least one message has arrived, handles what is waiting and returns; or
  // returns at deadline if none came. Clock::time_point::max() waits without limit.
  virtual void WaitForMessages(Clock::time_point deadline) = 0;
  virtual Clock::time_point Now() = 0;
  // True once the application has been told to end (every close of the window): its message
  // loop returns as soon as control is back in it. Messages already queued behind the close are
  // still handled on the way there.
  virtual bool Terminated() = 0;
  // Time between two refreshes of the screen; zero runs frames back to back.
  virtual Clock::duration RefreshInterval() = 0;
};

}  // namespace sternwirbel
