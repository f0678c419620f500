/*
 * Loops over the host's message wait, rechecking the stop flag and clock after each return.
 */
#include "model/framepacer.h"

namespace sternwirbel {

void FramePacer::WaitUntilDue(const GalaxyState& state) {
  const WindowHost::Clock::time_point due = frameStart_ + host_.RefreshInterval();
  while (!state.StopRequested && host_.Now() < due) host_.WaitForMessages(due);
}

}  // namespace sternwirbel
