#pragma once

#include <string>

#include "handlers/formcontrols.h"

namespace sternwirbel {

// What assistive technology says for a bar's position where the number alone says little:
// the density row's expected star count ("etwa 7000 Sterne"), and the named ends of the
// sharpness bar ("20, diffus", "30, scharf"), whose minimum and maximum are given. Empty where
// the position itself is the value, as on both scroll bars and between the sharpness ends.
std::string BarValueText(Control bar, int position, int minimum, int maximum);

}  // namespace sternwirbel
