/*
 * Turns a radius into a speed, and that speed into an orbit's time and the mass inside. ReadProbe
 * prefers the chosen data set where its rows reach, falls back on the law within the disc, and
 * derives the other figures from the one speed it found. The slope test it shares with the search
 * for the steep fall's start keeps both to the same threshold.
 */
#include "model/observe/probe.h"

#include <numbers>

#include "model/galaxy/physicalunits.h"
#include "model/galaxy/rotationlaws.h"
#include "model/observe/measuredcurves.h"

namespace sternwirbel {

double OrbitMyr(double kpc, double kmPerSecond) {
  return 2 * std::numbers::pi * kpc / kmPerSecond * units::kMyrPerKpcPerKmPerSecond;
}

double MassInside(double kpc, double kmPerSecond) {
  return kmPerSecond * kmPerSecond * kpc / units::kGravitationalConstant;
}

bool FallsClearlyFasterThanKepler(Law law, double kpc) {
  return law == Law::WithoutDarkMatter &&
         LogSlopeNoDark(units::EllipseOfKpc(kpc)) < kSteepestDiscLogSlope;
}

double FasterThanKeplerFromKpc() {
  // The slope falls steadily beyond the peak: halve the span between the peak and the rim.
  double inside = PeakEllipseNoDark();
  // Each step keeps the crossing between inside and outside, and the outer bound is returned, on
  // the steep side; sixty halvings shrink the span to the limit of a double.
  double outside = kEllipseCount;
  constexpr int kHalvings = 60;
  for (int n = 0; n < kHalvings; ++n) {
    const double middle = (inside + outside) / 2;
    (LogSlopeNoDark(middle) < kSteepestDiscLogSlope ? outside : inside) = middle;
  }
  return units::KpcOfEllipse(outside);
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
        // At one radius the mass goes as v^2, so a visible speed half the measured one gives a
        // share of 0.25.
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
    reading.fasterThanKepler = FallsClearlyFasterThanKepler(law, kpc);
  }
  // Without a source the speed is still 0 and OrbitMyr would divide by it, so the derived figures
  // stay 0 too.
  if (reading.source != ProbeSource::None) {
    reading.orbitMyr = OrbitMyr(kpc, reading.kmPerSecond);
    reading.solarMasses = MassInside(kpc, reading.kmPerSecond);
  }
  return reading;
}

}  // namespace sternwirbel
