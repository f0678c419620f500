/*
 * Fixes the German message texts of the range and overflow errors, which two out-of-line functions
 * throw.
 */
#include "model/base/checkedmath.h"

namespace sternwirbel {

ERangeError::ERangeError() : RunTimeError("Fehler bei Bereichsprüfung") {}

EIntOverflow::EIntOverflow() : RunTimeError("Integer-Überlauf") {}

void ThrowRangeError() { throw ERangeError(); }

void ThrowIntOverflow() { throw EIntOverflow(); }

}  // namespace sternwirbel
