#include "handlers/barwheel.h"

#include <algorithm>

namespace sternwirbel {

namespace {

// The turn along the bar, in eighths of a degree, positive towards its higher end. A tilt to
// the left lowers either kind of bar.
int AngleTowardsHigher(WheelBar bar, const WheelTurn& turn) {
  if (turn.angleY == 0)
    return turn.inverted && bar == WheelBar::TrackBar ? turn.angleX : -turn.angleX;
  const int away = bar == WheelBar::ScrollBar ? -turn.angleY : turn.angleY;
  return turn.inverted && bar == WheelBar::TrackBar ? -away : away;
}

}  // namespace

int PositionAfterWheel(WheelBar bar, const WheelTurn& turn, int linesPerNotch,
                       const BarSteps& steps, int position, WheelRemainder& remainder) {
  const double notches = static_cast<double>(AngleTowardsHigher(bar, turn)) / kWheelAnglePerNotch;
  int move = 0;
  if (turn.pageWise) {
    move = std::clamp(static_cast<int>(notches * steps.pageStep), -steps.pageStep, steps.pageStep);
    remainder.steps = 0;
  } else {
    // The same order of operations in every front end, so that fractions of a step add up
    // to a whole one at the same event.
    const double turned = linesPerNotch * notches * steps.lineStep;
    if (remainder.steps != 0 && notches / remainder.steps < 0) remainder.steps = 0;
    remainder.steps += turned;
    const int whole = static_cast<int>(remainder.steps);
    move = std::clamp(whole, -steps.pageStep, steps.pageStep);
    remainder.steps -= whole;
    if (move == 0) {
      const bool roomAhead = (remainder.steps > 0 && position < steps.maximum) ||
                             (remainder.steps < 0 && position > steps.minimum);
      if (!roomAhead) remainder.steps = 0;
      return position;
    }
  }
  const int moved = std::clamp(position + move, steps.minimum, steps.maximum);
  if (moved == position) remainder.steps = 0;
  return moved;
}

}  // namespace sternwirbel
