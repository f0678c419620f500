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
  // From the law "ohne Dunkler Materie", where it falls faster than Kepler's v ~ r^-1/2 (its
  // log-log slope below -1/2, beyond about ellipse 40): the mass inside would shrink outward.
  bool fasterThanKepler = false;
};

// The probe at kpc under a law, with a data set or none. REQUIRES: kpc > 0.
ProbeReading ReadProbe(double kpc, Law law, DataSet data);

}  // namespace sternwirbel
