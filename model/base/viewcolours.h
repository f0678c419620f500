#pragma once

#include <cstddef>

#include "model/base/tcolor.h"

namespace sternwirbel {

// Projector colours: dark stars on a white ground. Every colour is replaced by its complement,
// so each kind of pixel keeps a colour of its own (black ground to white, white stars to black,
// grey axes and boxes to a darker grey, the orange marks to blue) and a picture shown this way
// can always be read back. A view setting only: the pictures the model draws stay as they are.
constexpr Pixel ProjectorPixel(Pixel pixel) { return pixel ^ 0x00FFFFFFu; }

// The pixels as the drawing area shows them: copied, or in projector colours. source and
// target may be the same buffer.
void ToViewColours(const Pixel* source, Pixel* target, std::size_t count, bool projector);

}  // namespace sternwirbel
