#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "model/base/raster.h"
#include "model/windowhost.h"

// The browser's side of WindowHost: the page's <canvas> as the drawing area, the page's queue
// of input events as the message queue, performance.now() as the clock and the display's
// measured frame interval as the refresh interval.
//
// The browser delivers input only while the program has given control back to it, so every
// wait yields to the browser (Asyncify) and the events that arrived meanwhile are taken from
// the page's queue in C++: a start during a run nests inside the running loop's pump exactly as
// in the desktop window. One thread; every call comes from the program's own stack.
class BrowserHost : public sternwirbel::WindowHost {
 public:
  // Runs the handler bound to a page event (a code given to the page by the bindings).
  using Dispatcher = std::function<void(int eventCode)>;

  BrowserHost();

  // REQUIRES: set before the first message is handled.
  void SetDispatcher(Dispatcher dispatcher) { dispatch_ = std::move(dispatcher); }

  sternwirbel::Raster& PaintBoxCanvas() override { return canvas_; }
  // Copies the canvas into the <canvas> element now; the browser shows it at its next paint.
  void FlushPaintBox() override;
  // Black on the canvas and on the page at once, as an unasked repaint of the area shows.
  void RefreshPaintBox() override;

  void ProcessMessages() override;
  // Yields to the browser until an input event arrives or, for a finite deadline, until the
  // display's first frame at or after the deadline: frames composed on waking are then shown
  // at that very frame. Uses no CPU while it waits.
  void WaitForMessages(Clock::time_point deadline) override;
  Clock::time_point Now() override;
  bool Terminated() override { return terminated_; }
  // Half the display's frame interval (measured with requestAnimationFrame): a frame's deadline
  // then falls before the display's next frame even when a callback runs late, and the wait
  // ends at that frame.
  Clock::duration RefreshInterval() override;

  // Every close of the window: the message loop ends once control is back in it.
  void Terminate() { terminated_ = true; }

  // Shows the drawing area in projector colours (see viewcolours.h) or as it is, from the
  // next flush on.
  void SetProjectorColours(bool on) { projector_ = on; }
  // Pixels as the page's canvas takes them (R, G, B, A bytes), in the view's colours.
  static void ToCanvasBytes(const sternwirbel::Pixel* pixels, std::uint32_t* bytes,
                            std::size_t count, bool projector);

 private:
  // The page counts flushes (frames shown); a refresh puts black there and is not one.
  void PutCanvas(bool isFlush);
  void HandleWaitingMessages();
  void NoteYield();

  sternwirbel::Raster canvas_;
  std::vector<std::uint32_t> canvasBytes_;  // RGBA bytes for the page, reused by every flush
  Dispatcher dispatch_;
  Clock::time_point lastYield_{};
  bool terminated_ = false;
  bool projector_ = false;
};
