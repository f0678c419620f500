/*
 * Turns table text into rotation curves and reads speeds off them. ShippedCurve passes the
 * built-in text through Shipped to one of the two table functions, which find their columns by
 * name, copy the rows and have Checked confirm the order of the radii. InterpolatedSpeed depends
 * on that order for its search and its division.
 */
#include "model/observe/measuredcurves.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "model/observe/measuredtables.h"

namespace sternwirbel {

namespace {

// SPARC's usual mass-to-light ratio at 3.6 um for the bulge (the disc's, kDiscMassToLight, is
// named on screen).
constexpr double kBulgeMassToLight = 0.7;

// Keeps the sign that a plain square loses: -10 gives -100.
double SignedSquare(double v) { return v * std::fabs(v); }

// The columns of a table by name, in the order asked for.
std::vector<std::size_t> Columns(const TsvTable& table, std::initializer_list<const char*> names) {
  // The indices follow the order of names, so callers' c[0], c[1] and so on must match their own
  // lists.
  std::vector<std::size_t> indices;
  for (const char* name : names) {
    const int index = table.Column(name);
    if (index < 0) throw std::invalid_argument(std::string("no column ") + name);
    indices.push_back(static_cast<std::size_t>(index));
  }
  return indices;
}

MeasuredCurve Checked(MeasuredCurve curve) {
  for (std::size_t k = 1; k < curve.points.size(); ++k) {
    // Written as a negated comparison so that a NaN radius beside another row is refused as well
    // as an equal or smaller one.
    if (!(curve.points[k].kpc > curve.points[k - 1].kpc))
      throw std::invalid_argument("the radii do not increase at row " + std::to_string(k + 1));
  }
  return curve;
}

MeasuredCurve Shipped(std::string_view text, MeasuredCurve (*curveOf)(const TsvTable&)) {
  const TsvReading reading = ReadTsv(text);
  if (!reading.error.empty())
    throw std::logic_error("built-in table, line " + std::to_string(reading.line) + ": " +
                           reading.error);
  try {
    return curveOf(reading.table);
  } catch (const std::invalid_argument& fault) {
    // A bad table handed in by a caller is an invalid argument, but in built-in text it is a fault
    // of the program, hence the change of type.
    throw std::logic_error(std::string("built-in table: ") + fault.what());
  }
}

}  // namespace

double VisibleMatterSpeed(double vgas, double vdisk, double vbul) {
  // With gas -10, disc 100 and no bulge: -100 + 0.5 x 10000 = 4900, so 70 km/s.
  const double squared = SignedSquare(vgas) + kDiscMassToLight * vdisk * vdisk +
                         kBulgeMassToLight * SignedSquare(vbul);
  return std::sqrt(std::max(squared, 0.0));
}

MeasuredCurve MilkyWayCurve(const TsvTable& table) {
  const auto c = Columns(table, {"R", "vc", "sigma_minus", "sigma_plus"});
  MeasuredCurve curve;
  for (const std::vector<double>& row : table.rows)
    curve.points.push_back({row[c[0]], row[c[1]], row[c[2]], row[c[3]], 0});
  return Checked(std::move(curve));
}

MeasuredCurve Ngc3198Curve(const TsvTable& table) {
  const auto c = Columns(table, {"Rad", "Vobs", "errV", "Vgas", "Vdisk", "Vbul"});
  MeasuredCurve curve;
  curve.hasVisibleMatter = true;
  // The table has a single error column, so errV serves as both the lower and the upper bar.
  for (const std::vector<double>& row : table.rows)
    curve.points.push_back({row[c[0]], row[c[1]], row[c[2]], row[c[2]],
                            VisibleMatterSpeed(row[c[3]], row[c[4]], row[c[5]])});
  return Checked(std::move(curve));
}

const MeasuredCurve& ShippedCurve(DataSet set) {
  if (set == DataSet::MilkyWay) {
    // If reading throws, the static stays uninitialised and the next call tries again.
    static const MeasuredCurve milkyWay = Shipped(kMilkyWayTable, MilkyWayCurve);
    return milkyWay;
  }
  static const MeasuredCurve ngc3198 = Shipped(kNgc3198Table, Ngc3198Curve);
  return ngc3198;
}

std::optional<MeasuredSpeed> InterpolatedSpeed(const MeasuredCurve& curve, double kpc) {
  const std::vector<MeasuredPoint>& points = curve.points;
  // The negated range test also turns away a NaN radius, and guarantees that the search below
  // finds a row.
  if (points.empty() || !(kpc >= points.front().kpc && kpc <= points.back().kpc))
    return std::nullopt;
  // The first row at or beyond kpc; the one before it is the other neighbour.
  const auto after = std::lower_bound(points.begin(), points.end(), kpc,
                                      [](const MeasuredPoint& p, double r) { return p.kpc < r; });
  // An exact hit must return here: at the first row's radius there is no row before it to
  // interpolate from.
  if (after->kpc == kpc) return MeasuredSpeed{after->kmPerSecond, after->visibleKmPerSecond};
  const MeasuredPoint& before = *(after - 1);
  const double t = (kpc - before.kpc) / (after->kpc - before.kpc);
  auto between = [t](double a, double b) { return a + t * (b - a); };
  return MeasuredSpeed{between(before.kmPerSecond, after->kmPerSecond),
                       between(before.visibleKmPerSecond, after->visibleKmPerSecond)};
}

}  // namespace sternwirbel
