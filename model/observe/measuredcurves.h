#pragma once

#include <optional>
#include <vector>

#include "model/base/tsvtable.h"

namespace sternwirbel {

// The measured curves the program ships, or none.
enum class DataSet { None, MilkyWay, Ngc3198 };

// A measured rotation curve, read from a shipped table (data/measured/, built in through
// model/measuredtables.h). Radii in kpc, speeds in km/s.
struct MeasuredPoint {
  double kpc = 0;
  double kmPerSecond = 0;
  double below = 0;  // the error bar's length below the speed, km/s
  double above = 0;  // and above it
  // The speed the visible matter alone (gas and stars) would hold at this radius, where the
  // table gives its parts; 0 otherwise.
  double visibleKmPerSecond = 0;
};

struct MeasuredCurve {
  std::vector<MeasuredPoint> points;  // by radius, strictly increasing
  bool hasVisibleMatter = false;
};

// The mass-to-light ratio at 3.6 um that SPARC's mass models take for a stellar disc, in solar
// units; the panel names it beside NGC 3198's source.
inline constexpr double kDiscMassToLight = 0.5;

// The speed of the visible matter alone from its parts, as SPARC's mass models combine them:
// sqrt(Vgas|Vgas| + 0.5 Vdisk^2 + 0.7 Vbul|Vbul|), the disc and the bulge at the mass-to-light
// ratios 0.5 and 0.7 at 3.6 um (their speeds given for a ratio of 1; a speed squared scales
// with the mass). A negative part pulls outward and is subtracted; a negative sum gives 0.
double VisibleMatterSpeed(double vgas, double vdisk, double vbul);

// Curves from tables of the shipped forms: the Milky Way's columns R, vc, sigma_minus,
// sigma_plus; NGC 3198's Rad, Vobs, errV, Vgas, Vdisk, Vbul. Throws std::invalid_argument when
// a column is missing or the radii do not increase.
MeasuredCurve MilkyWayCurve(const TsvTable& table);
MeasuredCurve Ngc3198Curve(const TsvTable& table);

// The shipped curve of a data set, read once on first use. Throws std::logic_error if the
// built-in table cannot be read. REQUIRES: set is not DataSet::None.
const MeasuredCurve& ShippedCurve(DataSet set);

// The curve at a radius, linear between its two neighbouring rows (the visible matter's speed
// too); none outside the first and last row's radii.
struct MeasuredSpeed {
  double kmPerSecond = 0;
  double visibleKmPerSecond = 0;
};
std::optional<MeasuredSpeed> InterpolatedSpeed(const MeasuredCurve& curve, double kpc);

}  // namespace sternwirbel
