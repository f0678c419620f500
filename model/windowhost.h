#pragma once

#include "model/raster.h"

namespace sternwirbel {

// What the model needs of the window: the drawing area's canvas and the message queue.
// The window implements it with the toolkit; tests implement it with a script.
// Every call happens on the GUI thread.
class WindowHost {
 public:
  virtual ~WindowHost() = default;

  // The canvas of the drawing area (600 x 600). Drawing on it goes to the screen and is not
  // retained: a repaint by the window system shows black again.
  virtual Raster& PaintBoxCanvas() = 0;
  // Puts what has been drawn on the canvas so far on the screen now.
  virtual void FlushPaintBox() = 0;
  // Repaints the drawing area at once, before returning: it shows black.
  virtual void RefreshPaintBox() = 0;
};

}  // namespace sternwirbel
