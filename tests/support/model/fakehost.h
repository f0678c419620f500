#pragma once

#include <deque>
#include <functional>
#include <stdexcept>
#include <vector>

#include "model/galaxystate.h"
#include "model/windowhost.h"

// A window without a screen, driven by a script. The canvas is the screen; a refresh turns it
// black. Messages are actions queued by the test (usually from onFlush, which runs after
// each flush of the drawing area) and handled in ProcessMessages and WaitForMessages, as the
// toolkit would handle clicks. The clock is simulated: waiting advances it to the deadline.
class FakeHost : public sternwirbel::WindowHost {
 public:
  using Message = std::function<void()>;

  // Thrown when a loop would wait forever with no message to come, or runs away.
  struct Stuck : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  sternwirbel::Raster& PaintBoxCanvas() override { return screen; }
  void FlushPaintBox() override {
    ++flushes;
    if (flushes > maxFlushes) throw Stuck("more flushes than the script allows");
    if (onFlush) onFlush(flushes);
  }
  void RefreshPaintBox() override {
    ++refreshes;
    screen.Fill(sternwirbel::clBlack);
  }

  void ProcessMessages() override {
    ++pumps;
    HandleWaiting();
  }
  void WaitForMessages(Clock::time_point deadline) override {
    ++waits;
    if (queue.empty() && onIdle) onIdle();
    if (!queue.empty()) {
      HandleWaiting();
      return;
    }
    if (deadline == Clock::time_point::max()) throw Stuck("waiting for a message that never comes");
    if (deadline > now) now = deadline;
  }
  Clock::time_point Now() override { return now; }
  bool Terminated() override { return terminated; }
  Clock::duration RefreshInterval() override { return refreshInterval; }

  void Post(Message message) { queue.push_back(std::move(message)); }

  sternwirbel::Raster screen{sternwirbel::kDrawingAreaSize, sternwirbel::kDrawingAreaSize};
  std::function<void(int flush)> onFlush;
  // Runs when a wait finds no message: the user's next action during a pause.
  std::function<void()> onIdle;
  std::deque<Message> queue;
  Clock::time_point now{};
  Clock::duration refreshInterval{};
  bool terminated = false;  // the window has been closed
  int flushes = 0;
  int maxFlushes = 100000;
  int refreshes = 0;
  int pumps = 0;
  int waits = 0;

 private:
  void HandleWaiting() {
    while (!queue.empty()) {
      Message message = std::move(queue.front());
      queue.pop_front();
      message();
    }
  }
};
