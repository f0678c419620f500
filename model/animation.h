#pragma once

#include <cstdint>

#include "model/galaxystate.h"
#include "model/windowhost.h"

namespace sternwirbel {

// The animations. Each runs as a loop inside the click handler of its button, one frame per
// pass, following the frame-loop protocol:
//   1. compose the frame and show it (no message is handled meanwhile);
//   2. pause wait: while Paused, wait for messages and handle them;
//   3. pump: handle waiting messages, then go on handling them as they arrive until the
//      screen's next refresh is due or StopRequested is set;
//   4. stop check: end if StopRequested is set.
// Every handler runs inside steps 2 and 3. A start during a run nests a new loop inside the
// running one's pump; only the newest loop draws, and a stop ends them all, the newest first,
// none drawing again.

// Nested loops allowed on the stack. A start beyond it does not nest: the newest running loop
// takes it over at its next stop check, restarting as the new run would, so to the user a new
// start still replaces the running animation. As a nested run would, it ends a pause wait to
// show its first frame, and a run about to begin in the start handler whose single pump caught
// it begins as the later start instead.
inline constexpr int kMaxNestedAnimations = 64;

// Frames per unit of the speed in the differential law: f = Speed x n / 120.
inline constexpr double kFramesPerSpeedUnit = 120.0;
// Turn of the rigid disc per frame and unit of speed, radians.
inline constexpr double kRigidTurnPerSpeedUnit = 0.0002;

// Elapsed value of differential frame n at a speed: Speed x n / 120, the product in 64 bits.
double ElapsedValue(std::int32_t speed, std::int64_t frameNumber);

// "mit Dunkler Materie" and "ohne Dunkler Materie": StopRequested := true, one pump, the
// weights of the law, then RunDifferentialRotation. Returns when that run ends.
// REQUIRES: IsDifferential(law).
// A start handled once the application has been told to end (host.Terminated()) does nothing:
// a click queued behind a close never keeps the program alive. A start already in its single
// pump when the close arrives still begins its own run, as with a click queued behind it.
void StartDifferentialRotation(GalaxyState& state, WindowHost& host, Law law);
// "starre Scheibe": RunRigidRotation at once. Returns when that run ends. Does nothing once the
// application has been told to end.
void StartRigidRotation(GalaxyState& state, WindowHost& host);

// The loops themselves; the differential one runs the law its weights name (DifferentialLawOf).
// The differential loop clears StillView and StopRequested, repaints
// the drawing area black and draws frame n = 1, 2, ... at f = Speed x n / 120 (the product
// formed in 64 bits, so a run never overflows). The rigid loop clears StopRequested and draws
// the disc turned by phi = 0, then phi grown by Speed x 0.0002 per frame.
void RunDifferentialRotation(GalaxyState& state, WindowHost& host);
void RunRigidRotation(GalaxyState& state, WindowHost& host);

// "Ende" and every close of the window: Paused := false, StopRequested := true; every loop
// ends at its next stop check and no start is taken over any more.
void RequestEnd(GalaxyState& state);

}  // namespace sternwirbel
