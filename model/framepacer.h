#pragma once

#include "model/galaxystate.h"
#include "model/windowhost.h"

namespace sternwirbel {

// Keeps an animation in step with the screen: a frame starts no sooner than one refresh
// interval after the previous one started. In between, messages are handled as they arrive,
// without polling. A machine too slow for the refresh rate never waits.
class FramePacer {
 public:
  explicit FramePacer(WindowHost& host) : host_(host) {}

  // Call as a frame begins.
  void FrameStarted() { frameStart_ = host_.Now(); }
  // Handles messages until the next frame is due; returns at once when StopRequested is set.
  void WaitUntilDue(const GalaxyState& state);

 private:
  WindowHost& host_;
  WindowHost::Clock::time_point frameStart_{};
};

}  // namespace sternwirbel
