#pragma once

namespace sternwirbel {

// What a frame depicts: the generated galaxy, or a frame of a run with the elapsed value f
// (differential) or the turn phi in radians (rigid). A run begins at 0.
struct FrameMotion {
  enum class Kind { Still, Differential, Rigid };
  Kind kind = Kind::Still;
  double elapsed = 0;  // f or phi
};

}  // namespace sternwirbel
