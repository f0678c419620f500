#pragma once

#include "model/galaxystate.h"

// The frames of both animations computed star by star with the model's formulas as written,
// with one sine and one cosine per star (and a square root and an arctangent for the rigid
// disc). The program's own frames must give the same pixels; the benchmark measures against
// them.
namespace formula {

// Differential rotation at elapsed value f. Record 1 is plotted even when StarCount is 0.
void PlotDifferentialStars(const sternwirbel::GalaxyState& state, double f,
                           sternwirbel::Raster& canvas);
// Rigid disc turned by phi.
void PlotRigidStars(const sternwirbel::GalaxyState& state, double phi, sternwirbel::Raster& canvas);

// The unrounded pixel offsets of star j: (Scale x, (Scale CosInclination) y) for the
// differential law, (u, CosInclination v) for the rigid disc; the screen point is
// (300 + Round(first), 300 - Round(second)).
struct Offsets {
  double x;
  double y;
};
Offsets DifferentialOffsets(const sternwirbel::GalaxyState& state, int j, double f);
Offsets RigidOffsets(const sternwirbel::GalaxyState& state, int j, double phi);

}  // namespace formula
