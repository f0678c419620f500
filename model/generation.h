#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "model/galaxystate.h"
#include "model/windowhost.h"

namespace sternwirbel {

// One row of the density table: a position of the star-count track bar, the density factor
// it selects and the expected number of stars, as shown beside the track bar.
struct DensityRow {
  int Position;
  double DensityFactor;
  std::string_view ExpectedCount;
};

// The table itself, by position; DensityRowFor reads it.
inline constexpr std::array<DensityRow, 8> kDensityTable{{
    {1, 3.05, "4000"},
    {2, 3.82, "5000"},
    {3, 4.59, "6000"},
    {4, 5.37, "7000"},
    {5, 6.14, "8000"},
    {6, 6.92, "9000"},
    {7, 7.69, "10000"},
    {8, 8.48, "11000"},
}};

// The row for a track bar position 1..8; none for any other position.
std::optional<DensityRow> DensityRowFor(int position);

// A row's expected count as a number.
constexpr int ExpectedStars(const DensityRow& row) {
  int stars = 0;
  for (const char digit : row.ExpectedCount) stars = 10 * stars + (digit - '0');
  return stars;
}

// The track bar's position when the window opens, its row, and that row's expected count as
// a number (a lesson's default).
inline constexpr int kStartDensityPosition = 4;
inline constexpr DensityRow kStartDensityRow = kDensityTable[kStartDensityPosition - 1];
inline constexpr int kStartExpectedStars = ExpectedStars(kStartDensityRow);
static_assert(kStartDensityRow.Position == kStartDensityPosition);

// Eccentricity of every ellipse for a position of the sharpness track bar (20..30):
// position x 0.02.
double EccentricityFor(int sharpnessPosition);
// B / A of every ellipse: sqrt(1 - e^2) of the eccentricity above.
double AxisRatioFor(int sharpnessPosition);

// The flag part of a generation, done before the drawing area is cleared: CosInclination 1,
// StillView set, Paused cleared and StopRequested set, so a running animation ends without
// drawing again.
void BeginGeneration(GalaxyState& state);

// Builds a new galaxy and draws it: the grey axes on the drawing area's canvas, then ellipse by
// ellipse from the centre outward, every star plotted the moment it is made. Fills records
// 1..StarCount; records above keep their values. Shows the canvas after each ellipse.
// Handles no message. REQUIRES: BeginGeneration ran and the drawing area was repainted black.
void GenerateGalaxy(GalaxyState& state, WindowHost& host, int sharpnessPosition);

}  // namespace sternwirbel
