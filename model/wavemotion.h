#pragma once

#include "model/aidsstate.h"
#include "model/base/screenpoint.h"
#include "model/base/tcolor.h"
#include "model/frame/framesight.h"
#include "model/galaxy/densitywave.h"
#include "model/galaxy/law.h"
#include "model/observe/armpitch.h"

namespace sternwirbel {

struct GalaxyState;
class FrameGlyphs;

// The driven density wave as a run shows it (DensityWave in state.Wave): one wave star for
// each record of the galaxy, record j being wave star j - 1, at the record's radius and with
// its glyph, so that the spoke's records mark wave stars on the same ellipses.

// The spiral the aids set: pattern speed, force share and pitch.
SpiralParameters SpiralOf(const TeachingAids& aids);

// A smooth disc of the galaxy's records under the field of the law and the aids' spiral, at
// time 0. The azimuths and random velocities come from state.Random.
void StartWave(GalaxyState& state, Law law);

// The wave's field for the law and the aids' spiral, keeping its stars, and the radii of its
// resonances inside the disc.
void SetWaveField(GalaxyState& state, Law law);

// The resonances of the wave's pattern as faint dotted circles in the disc's plane, tilted with
// it, as boxes: corotation brighter than the Lindblad resonances. Marks of the frame
// (FrameGlyphs::AddMark), drawn over the stars.
inline constexpr int kRingDots = 180;
void PlotWaveRings(const GalaxyState& state, FrameGlyphs& glyphs);

// The model time of one frame of a run of the law at the state's speed, in Myr: f grows by
// Speed / 120 a frame under the two curves, phi by Speed x 0.0002 under the rigid disc.
double FrameMyr(const GalaxyState& state, Law law);

// Plots the wave's stars at the state's scale and inclination; with coloured, each star's
// Doppler colour into state.Sight.ColourEntries on scale, from its line-of-sight speed
// vy sin(inclination). REQUIRES: a wave started for the galaxy on show; scale given when
// coloured.
void PlotWaveStars(GalaxyState& state, FrameGlyphs& glyphs, bool coloured,
                   const SightScale* scale = nullptr);

// The wave stars in the slit's rows of the frame glyphs holds, into sight (framesight.h), at
// their place along the slit in kpc and their line-of-sight speed.
void SlitOfWave(const GalaxyState& state, const SightScale& scale, const FrameGlyphs& glyphs,
                FrameSight& sight);

// Record j's wave star: its place in kpc, before the inclination, and its pixel.
PlanePoint WavePlace(const GalaxyState& state, int j);
ScreenPoint WavePoint(const GalaxyState& state, int j);

}  // namespace sternwirbel
