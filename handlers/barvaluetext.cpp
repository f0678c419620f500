#include "handlers/barvaluetext.h"

#include "model/generation.h"

namespace sternwirbel {

std::string BarValueText(Control bar, int position, int minimum, int maximum) {
  if (bar == Control::TrackBar2) {
    const auto row = DensityRowFor(position);
    if (!row) return {};
    return "etwa " + std::string(row->ExpectedCount) + " Sterne";
  }
  // The labels at the sharpness bar's ends: the left end gives diffuse arms, the right one
  // sharp arms.
  if (bar == Control::TrackBar1) {
    if (position == minimum) return std::to_string(position) + ", diffus";
    if (position == maximum) return std::to_string(position) + ", scharf";
  }
  return {};
}

}  // namespace sternwirbel
