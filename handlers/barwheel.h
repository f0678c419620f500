#pragma once

#include "handlers/barkeys.h"

namespace sternwirbel {

// The window's platform gives a wheel's turn in eighths of a degree: 120 for one notch of a
// mouse wheel, less for the finer steps of a touchpad. The platform's default number of lines
// a notch scrolls; a front end whose platform names another number passes that instead.
inline constexpr int kWheelAnglePerNotch = 120;
inline constexpr int kDefaultWheelLinesPerNotch = 3;

// Which way a bar answers a wheel turned away from the user: a scroll bar goes towards its
// lower end, as a view scrolls up; a track bar towards its higher end.
enum class WheelBar { ScrollBar, TrackBar };

// One wheel event over a bar. angleX is positive for a wheel tilted to the left, angleY for
// one turned away from the user; where both are given, angleY counts. inverted is the
// platform's "natural" scrolling, which turns a track bar's answer around and leaves a scroll
// bar's as it is. pageWise (Shift or Ctrl held) moves by at most one page, whatever the turn.
struct WheelTurn {
  int angleX;
  int angleY;
  bool inverted;
  bool pageWise;
};

// What a bar carries from one wheel event to the next: the part of a step turned but not yet
// moved, in steps, its sign towards the higher end. Starts at 0.
struct WheelRemainder {
  double steps = 0;
};

// The position a wheel event moves a bar to. A notch moves linesPerNotch line steps, never
// more than one page; a finer turn adds its part to remainder and moves by the whole steps
// gathered. A turn of direction drops the remainder, and so does a turn towards an end the
// bar already stands at. Always within the range; a result equal to position means no change,
// and then no change handler runs.
int PositionAfterWheel(WheelBar bar, const WheelTurn& turn, int linesPerNotch,
                       const BarSteps& steps, int position, WheelRemainder& remainder);

}  // namespace sternwirbel
