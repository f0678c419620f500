#pragma once

#include <optional>

#include "model/galaxy/law.h"
#include "model/observe/measuredcurves.h"

namespace sternwirbel {

// A probe's radius that stands for no probe at all.
inline constexpr double kNoProbe = -1;

// The time for one circular orbit, 2 pi r / v, in millions of years. REQUIRES: kmPerSecond > 0.
double OrbitMyr(double kpc, double kmPerSecond);
// The mass inside a circular orbit by the spherical estimate textbooks use, M = v^2 r / G, in
// solar masses.
double MassInside(double kpc, double kmPerSecond);

// Where the probe's speed comes from: the model's law (inside the model's disc, 15 kpc), the
// chosen data set (inside its rows, interpolated between them), or nowhere.
enum class ProbeSource { Law, Data, None };

// What the probe reads at a radius.
struct ProbeReading {
  double kpc = 0;
  DataSet data = DataSet::None;
  ProbeSource source = ProbeSource::None;
  // A data set is chosen but the radius lies outside its rows; the speed is then the law's,
  // if the model reaches that far.
  bool outsideData = false;
  // With a source: the speed (km/s), one orbit's time (millions of years) and the mass inside
  // (solar masses).
  double kmPerSecond = 0;
  double orbitMyr = 0;
  double solarMasses = 0;
  // From a data set with the visible matter's curve (NGC 3198): the share of the mass inside
  // that the visible matter accounts for, Vbar^2 / Vobs^2 (1 is all of it).
  std::optional<double> visibleShare;
  // From the law "ohne Dunkler Materie", where it falls clearly faster than Kepler's v ~ r^-1/2
  // (FallsClearlyFasterThanKepler): the mass inside would shrink outward.
  bool fasterThanKepler = false;
};

// The steepest log-log slope a bare exponential disc's rotation curve reaches (Freeman 1970),
// about -0.60: such a disc itself falls a little faster than Kepler's -1/2 for a while, so a
// curve is said to fall faster than any galaxy only below this slope.
inline constexpr double kSteepestDiscLogSlope = -0.6;
// Whether a law's curve falls clearly faster than Kepler's at a radius: its log-log slope below
// kSteepestDiscLogSlope. Only the law "ohne Dunkler Materie" does, beyond
// FasterThanKeplerFromKpc. The probe's note and the diagram's key both ask this.
bool FallsClearlyFasterThanKepler(Law law, double kpc);
// The radius from which the law "ohne Dunkler Materie" falls clearly faster than Kepler's, kpc:
// near ellipse 44.7, 6.7 kpc.
double FasterThanKeplerFromKpc();

// The probe at kpc under a law, with a data set or none. REQUIRES: kpc > 0.
ProbeReading ReadProbe(double kpc, Law law, DataSet data);

}  // namespace sternwirbel
