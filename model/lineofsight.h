#pragma once

#include "model/aidsstate.h"
#include "model/frame/framesight.h"
#include "model/galaxystate.h"

namespace sternwirbel {

class FrameGlyphs;

// The line of sight. The disc is tilted about the horizontal axis by the inclination i, its
// upper half (y > 0 in the picture) away from the viewer, so a star's speed along the line of
// sight is the vertical (y) component of its velocity in the disc's plane times sin i: positive
// away from the viewer, negative towards it. Both laws and the rigid disc turn counter-clockwise,
// so the right half of the picture recedes (red) and the left half approaches (blue).
//
// The velocity is the star's own motion at the frame's motion: under a differential law the
// star's phase on its ellipse advances at its angular speed (in model lengths per elapsed value
// f), the rigid disc turns as a whole at the rim's 220 km/s at 15 kpc; km/s by physicalunits.h.
// It does not depend on the simulation speed bar, which only sets how fast the film runs. The
// generated galaxy (a still frame) moves as at the start of a run under the current
// differential law.

// sin(inclination), from CosInclination: exactly 0 face-on.
double SinInclination(const GalaxyState& state);

// The line-of-sight speed in km/s of record j (1-based) in the frame at motion, by the formulas
// written out (the angle and its sine and cosine per star): what the frame path's colours and
// slit are checked against.
double LineOfSightSpeed(const GalaxyState& state, int j, const FrameMotion& motion);

// The slit's rows of the drawing area, top..bottom-1: SlitWidth rows (clamped to the aids'
// range) centred on the middle row 300.
struct SlitRows {
  int top;
  int bottom;
};
SlitRows SlitRowsFor(int slitWidth);

// Colour of the slit's band in the frame, $00BBGGRR: a dim grey (40, 48, 56) that no star has,
// drawn beneath the stars; with projector colours a pale warm grey on white.
inline constexpr TColor kSlitColour = 0x383028;

// The Doppler colours' scale of a frame of the law (none: the still frame), for the plot to take
// each star's colour in its own pass (FrameCache::Colouring): no slit.
SightScale ColourScale(const GalaxyState& state, std::optional<Law> law);

// For a frame composed at motion whose stars are plotted and not yet drawn: while the aids
// show Doppler colours, every glyph of the generated galaxy gets its star's colour (a run's
// frame takes them in its plot, PlotFrame); while they show the slit, the band is laid under
// the stars and the stars in it are noted for state.Sight: collected at once for the
// generated galaxy, and for a run's frame when CollectSlit asks. Positions and the set of lit
// pixels stay the plain frame's (the band's rows aside). REQUIRES: a run's frame plotted by
// PlotFrame into one of the frame path's RecentFrames, from a FrameCache prepared for it.
void ObserveFrame(GalaxyState& state, const FrameMotion& motion, FrameGlyphs& glyphs);

// Collects the stars in the slit of the frame last composed into state.Sight, unless they are
// there already. A frame whose FrameCache was prepared anew since, or whose glyph list has
// begun another frame, can no longer be read as it was: nothing is collected then, and
// SlitCollected turns false until the next frame.
void CollectSlit(GalaxyState& state);

}  // namespace sternwirbel
