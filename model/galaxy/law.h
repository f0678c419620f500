#pragma once

namespace sternwirbel {

// The law by which the galaxy turns: the flat rotation curve ("mit Dunkler Materie"), the
// declining one ("ohne Dunkler Materie"), or the rigid disc ("starre Scheibe"). Where nothing
// runs, or a mystery hides the law, the code says so beside a Law, never by another value of it.
enum class Law { WithDarkMatter, WithoutDarkMatter, Rigid };

// Whether the law turns each ellipse at its own speed (the two curves) rather than the disc as
// a whole: which loop runs it and how its frame turns the stars.
constexpr bool IsDifferential(Law law) { return law != Law::Rigid; }

// The law's speed at ellipse i (0..100) on the info page's scale: the flat law's top and the
// rigid disc's rim are 1.
double CurveSpeed(Law law, double i);
// The same speed in km/s at a radius in kpc, in the astronomer's reading (physicalunits.h).
double LawSpeedKmPerSecond(Law law, double kpc);

}  // namespace sternwirbel
