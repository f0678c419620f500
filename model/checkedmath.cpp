#include "model/checkedmath.h"

#include <cmath>

namespace sternwirbel {

ERangeError::ERangeError() : RunTimeError("Fehler bei Bereichsprüfung") {}

EIntOverflow::EIntOverflow() : RunTimeError("Integer-Überlauf") {}

void ThrowRangeError() { throw ERangeError(); }

void ThrowIntOverflow() { throw EIntOverflow(); }

std::int32_t Round(double value) {
  // nearbyint follows the current rounding mode, which nothing in the program changes from
  // round-to-nearest-even.
  const double rounded = std::nearbyint(value);
  if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) ThrowIntOverflow();
  return static_cast<std::int32_t>(rounded);
}

}  // namespace sternwirbel
