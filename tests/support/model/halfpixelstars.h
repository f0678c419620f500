#pragma once

#include "model/galaxystate.h"

// A star table whose stars lie at exact half-pixel offsets from the centre, left and right, up
// and down, at Scale 1 and face-on: the same pixel for the rigid disc at angle 0 (X, Y) and for
// the differential frame at elapsed value 0 (on its ellipse at phase 0). Where a picture of them
// shows how halves are rounded. each(star) is called for every star placed.
template <class Each>
void PlaceHalfPixelStars(sternwirbel::GalaxyState& state, Each each) {
  state.Scale = 1;
  state.CosInclination = 1;
  state.StarCount = 0;
  for (const double half : {0.5, 1.5, 2.5, 3.5, -0.5, -1.5, -2.5, -3.5, 10.5, -10.5, 11.5}) {
    for (const bool vertical : {false, true}) {
      sternwirbel::TStar& star = state.Stars[++state.StarCount];
      star = sternwirbel::TStar{};
      star.Kind = 1;
      (vertical ? star.Y : star.X) = half;  // rigid: the position
      star.A = half;                        // differential: on its ellipse at phase 0
      star.CosTilt = vertical ? 0 : 1;
      star.SinTilt = vertical ? 1 : 0;
      each(static_cast<const sternwirbel::TStar&>(star));
    }
  }
}
