#include "handlers/barvaluetext.h"

#include "handlers/texts.h"
#include "model/generation.h"

namespace sternwirbel {

std::string BarValueText(Control bar, int position, int minimum, int maximum) {
  if (bar == Control::TrackBar2) {
    const auto row = DensityRowFor(position);
    if (!row) return {};
    return FillText(TextId::AboutStars, {row->ExpectedCount});
  }
  // The labels at the sharpness bar's ends: the left end gives diffuse arms, the right one
  // sharp arms.
  if (bar == Control::TrackBar1) {
    if (position == minimum) return FillText(TextId::DiffuseEnd, {std::to_string(position)});
    if (position == maximum) return FillText(TextId::SharpEnd, {std::to_string(position)});
  }
  return {};
}

}  // namespace sternwirbel
