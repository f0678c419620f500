#pragma once

#include "model/base/raster.h"
#include "model/base/tcolor.h"
#include "model/frame/framesight.h"
#include "model/galaxy/law.h"

namespace sternwirbel {

// The slit's position-velocity diagram, what a long-slit spectrum of a galaxy shows: every star
// of the frame on show that lies in the slit, its place along the slit (kpc, negative left)
// against its line-of-sight speed (km/s, negative towards the viewer). Divided by
// sin(inclination) (SlitDeprojected) the speeds become rotation speeds, and the running law's
// curve is drawn beside them, -v on the left half as the approaching side shows it.

// The diagram's range: the disc reaches about 15.1 kpc, its fastest stars about 250 km/s.
inline constexpr double kSlitDiagramKpc = 16;
inline constexpr double kSlitDiagramKmPerSecond = 300;
// The law's curve as the model draws it, $00BBGGRR: yellow on the black ground, apart from the
// points' blue and red for every eye; with projector colours a dark gold on white (the
// complement of which the model draws).
TColor LawCurveColour(bool projector);

// What the diagram shows (SlitSceneOf in statediagrams.h takes it from the state): the stars of
// the frame last composed, collected, and how to show them.
struct SlitScene {
  const FrameSight& sight;
  Law law;
  bool lawHidden;    // a mystery: no curve, which would tell the law
  bool deprojected;  // the speeds divided by sin(inclination)
  bool projector;    // the complement of the colours the pupils see
};

struct SlitReading {
  // Face-on (inclination 0): no star has a line-of-sight speed, nothing can be measured, and
  // nothing was divided; the points lie at 0 and no curve is drawn. The caller says so in
  // words.
  bool faceOn = false;
  // The frame on show was composed with the slit on; otherwise the diagram has only its axes.
  bool collected = false;
  int points = 0;  // stars in the slit
};

// Draws the diagram over the whole raster (axes by DiagramAxes, in the language's decimal mark)
// from the scene's sight, with the law's curve when deprojected. Points are drawn in their
// Doppler colours. REQUIRES: at least 160 x 100 pixels.
SlitReading DrawSlitDiagram(const SlitScene& scene, Raster& diagram, char decimalMark = '.');
}  // namespace sternwirbel
