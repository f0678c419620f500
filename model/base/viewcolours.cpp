/*
 * Copies a run of pixels to the display buffer or complements each, skipping the copy when both
 * buffers coincide.
 */
#include "model/base/viewcolours.h"

#include <algorithm>

namespace sternwirbel {

void ToViewColours(const Pixel* source, Pixel* target, std::size_t count, bool projector) {
  if (!projector) {
    if (source != target) std::copy(source, source + count, target);
    return;
  }
  std::transform(source, source + count, target, ProjectorPixel);
}

}  // namespace sternwirbel
