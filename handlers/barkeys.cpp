/*
 * Works out a bar's next position from a key, without touching the bar itself.
 */
#include "handlers/barkeys.h"

#include <algorithm>

namespace sternwirbel {

int PositionAfterKey(BarKey key, const BarSteps& steps, int position) {
  int moved = position;
  switch (key) {
    case BarKey::Left:
    case BarKey::Up:
      moved = position - steps.lineStep;
      break;
    case BarKey::Right:
    case BarKey::Down:
      moved = position + steps.lineStep;
      break;
    case BarKey::PageUp:
      moved = position - steps.pageStep;
      break;
    case BarKey::PageDown:
      moved = position + steps.pageStep;
      break;
    case BarKey::Home:
      moved = steps.minimum;
      break;
    case BarKey::End:
      moved = steps.maximum;
      break;
  }
  // With a maximum of 200 and a page step of 10, Page Down at 195 gives 205, cut to 200.
  return std::clamp(moved, steps.minimum, steps.maximum);
}

}  // namespace sternwirbel
