#pragma once

namespace sternwirbel {

// The keys a focused track bar or scroll bar answers, as the window's platform has them for
// horizontal bars of both kinds: the lower end is the left one and the "up" keys go there.
enum class BarKey { Left, Up, Right, Down, PageUp, PageDown, Home, End };

// A bar's range and the steps of its arrow and page keys.
struct BarSteps {
  int minimum;
  int maximum;
  int lineStep;
  int pageStep;
};

// The position a key moves a bar to: Left and Up lower it by the line step, Right and Down
// raise it by the line step, Page Up lowers and Page Down raises it by the page step, Home and
// End go to the ends; always within the range. A result equal to position means no change,
// and then no change handler runs.
int PositionAfterKey(BarKey key, const BarSteps& steps, int position);

}  // namespace sternwirbel
