#include "web/browserhost.h"

#include <emscripten.h>

#include <chrono>
#include <cstddef>

#include "model/base/tcolor.h"
#include "model/base/viewcolours.h"
#include "model/galaxystate.h"

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

// Share of the measured frame interval that pacing waits at least. The wait ends at the
// display's first frame after the deadline, so frames still come one per display frame; the
// rest of the interval absorbs a frame callback that runs late on a busy machine, which would
// otherwise put the deadline past the next display frame and skip it.
constexpr double kPacedShareOfFrameInterval = 0.5;
// A wait with no deadline.
constexpr double kWaitWithoutLimit = -1.0;
// The longest the program keeps the browser from painting and taking input while frames take
// longer than the display's interval and no wait comes.
constexpr Milliseconds kLongestWithoutYield{100.0};

// Pixels are 0xFFRRGGBB, in memory B, G, R, A; the canvas takes R, G, B, A, which is a colour's
// $00BBGGRR layout with an opaque alpha byte on top.
constexpr std::uint32_t kOpaqueAlpha = 0xFF000000u;
constexpr std::uint32_t CanvasBytesFromPixel(sternwirbel::Pixel pixel) {
  return sternwirbel::ColorFromPixel(pixel) | kOpaqueAlpha;
}

}  // namespace

// The page's side of these calls lives in page.js (globalThis.Sternwirbel.page).
EM_JS(void, PagePutCanvas, (const void* bytes, int width, int height, bool isFlush),
      { Sternwirbel.page.putCanvas(HEAPU8, bytes, width, height, isFlush); });
EM_JS(int, PageTakeMessage, (), { return Sternwirbel.page.takeMessage(); });
EM_JS(double, PageNow, (), { return performance.now(); });
EM_JS(double, PageFrameInterval, (), { return Sternwirbel.page.frameInterval(); });
EM_ASYNC_JS(void, PageWaitForMessages, (double timeoutMs),
            { await Sternwirbel.page.waitForMessages(timeoutMs); });
EM_ASYNC_JS(void, PageYield, (), { await Sternwirbel.page.yieldToBrowser(); });

BrowserHost::BrowserHost()
    : canvas_(sternwirbel::kDrawingAreaSize, sternwirbel::kDrawingAreaSize),
      canvasBytes_(static_cast<std::size_t>(canvas_.Width()) *
                   static_cast<std::size_t>(canvas_.Height())) {}

void BrowserHost::FlushPaintBox() { PutCanvas(true); }

void BrowserHost::RefreshPaintBox() {
  canvas_.Fill(sternwirbel::clBlack);
  PutCanvas(false);
}

void BrowserHost::ToCanvasBytes(const sternwirbel::Pixel* pixels, std::uint32_t* bytes,
                                std::size_t count, bool projector) {
  if (projector) {
    for (std::size_t k = 0; k < count; ++k)
      bytes[k] = CanvasBytesFromPixel(sternwirbel::ProjectorPixel(pixels[k]));
  } else {
    for (std::size_t k = 0; k < count; ++k) bytes[k] = CanvasBytesFromPixel(pixels[k]);
  }
}

void BrowserHost::PutCanvas(bool isFlush) {
  ToCanvasBytes(canvas_.Bits(), canvasBytes_.data(), canvasBytes_.size(), projector_);
  PagePutCanvas(canvasBytes_.data(), canvas_.Width(), canvas_.Height(), isFlush);
}

void BrowserHost::ProcessMessages() {
  // The browser adds to the page's queue only while it has control; frames slower than the
  // display would otherwise keep every click out.
  if (Now() - lastYield_ > std::chrono::duration_cast<Clock::duration>(kLongestWithoutYield)) {
    PageYield();
    NoteYield();
  }
  HandleWaitingMessages();
}

void BrowserHost::WaitForMessages(Clock::time_point deadline) {
  if (deadline == Clock::time_point::max()) {
    PageWaitForMessages(kWaitWithoutLimit);
  } else {
    const double remaining = Milliseconds(deadline - Now()).count();
    if (remaining <= 0) return;
    PageWaitForMessages(remaining);
  }
  NoteYield();
  HandleWaitingMessages();
}

sternwirbel::WindowHost::Clock::time_point BrowserHost::Now() {
  return Clock::time_point(std::chrono::duration_cast<Clock::duration>(Milliseconds(PageNow())));
}

sternwirbel::WindowHost::Clock::duration BrowserHost::RefreshInterval() {
  return std::chrono::duration_cast<Clock::duration>(
      Milliseconds(PageFrameInterval() * kPacedShareOfFrameInterval));
}

void BrowserHost::HandleWaitingMessages() {
  for (int code = PageTakeMessage(); code >= 0; code = PageTakeMessage()) {
    if (code > 0) dispatch_(code);
  }
}

void BrowserHost::NoteYield() { lastYield_ = Now(); }
