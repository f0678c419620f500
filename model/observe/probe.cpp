#include "model/observe/probe.h"

#include <numbers>

#include "model/galaxy/physicalunits.h"
#include "model/galaxy/rotationlaws.h"
#include "model/observe/measuredcurves.h"

namespace sternwirbel {

namespace {

// The slope of Kepler's v ~ r^-1/2 in log-log.
constexpr double kKeplerSlope = -0.5;

}  // namespace

double OrbitMyr(double kpc, double kmPerSecond) {
  return 2 * std::numbers::pi * kpc / kmPerSecond * units::kMyrPerKpcPerKmPerSecond;
}

double MassInside(double kpc, double kmPerSecond) {
  return kmPerSecond * kmPerSecond * kpc / units::kGravitationalConstant;
}

ProbeReading ReadProbe(double kpc, Law law, DataSet data) {
  ProbeReading reading;
  reading.kpc = kpc;
  reading.data = data;
  if (data != DataSet::None) {
    const MeasuredCurve& curve = ShippedCurve(data);
    if (const auto measured = InterpolatedSpeed(curve, kpc)) {
      reading.source = ProbeSource::Data;
      reading.kmPerSecond = measured->kmPerSecond;
      if (curve.hasVisibleMatter) {
        const double ratio = measured->visibleKmPerSecond / measured->kmPerSecond;
        reading.visibleShare = ratio * ratio;
      }
    } else {
      reading.outsideData = true;
    }
  }
  const double ellipse = units::EllipseOfKpc(kpc);
  if (reading.source == ProbeSource::None && ellipse <= kEllipseCount) {
    reading.source = ProbeSource::Law;
    reading.kmPerSecond = LawSpeedKmPerSecond(law, kpc);
    reading.fasterThanKepler =
        law == Law::WithoutDarkMatter && LogSlopeNoDark(ellipse) < kKeplerSlope;
  }
  if (reading.source != ProbeSource::None) {
    reading.orbitMyr = OrbitMyr(kpc, reading.kmPerSecond);
    reading.solarMasses = MassInside(kpc, reading.kmPerSecond);
  }
  return reading;
}

}  // namespace sternwirbel
