#include "model/composeframe.h"

namespace sternwirbel {

void ShowFrameBitmap(GalaxyState& state, WindowHost& host) {
  host.PaintBoxCanvas().Draw(0, 0, state.FrameBitmap);
  host.FlushPaintBox();
}

}  // namespace sternwirbel
