/*
 * Picks, from the motion and the colour flag, the plot that draws a frame's stars. A moving frame
 * with colours on goes through PlotColoured; the others take a plain plot of the wave, precessing
 * arms, differential or rigid rotation, or a still frame. Each path then ends in
 * AfterStarsPlotted.
 */
#include "model/frameplot.h"

#include "model/frame/framecache.h"
#include "model/frame/frameglyphs.h"
#include "model/galaxystate.h"
#include "model/lineofsight.h"
#include "model/teachingaids.h"
#include "model/wavemotion.h"

namespace sternwirbel {

namespace {

void PlotColoured(GalaxyState& state, const FrameMotion& motion, FrameGlyphs& glyphs) {
  // Taken once, before plotting, so that the plot's colour entries and the palette stored
  // afterwards belong to the same scale.
  const SightScale scale = ColourScale(state, motion.law);
  if (motion.Wave()) {
    PlotWaveStars(state, glyphs, true, &scale);
    PlotWaveRings(state, glyphs);
    state.Sight.ColourPalette = scale.palette;
    glyphs.ColourGlyphs(state.Sight.ColourEntries.data(), scale.palette);
    return;
  }
  const FrameCache::Colouring colouring{scale, state.Sight};
  if (motion.Precessing())
    state.Frames.PlotPrecessing(ViewOf(state), motion.elapsed, glyphs, &colouring);
  else if (motion.Differential())
    state.Frames.PlotDifferential(ViewOf(state), motion.elapsed, glyphs, &colouring);
  else
    state.Frames.PlotRigid(ViewOf(state), motion.elapsed, glyphs, &colouring);
  // The plot takes the colours in its own pass, so the glyphs can be coloured from ColourEntries
  // only after it.
  state.Sight.ColourPalette = scale.palette;
  glyphs.ColourGlyphs(state.Sight.ColourEntries.data(), scale.palette);
}

}  // namespace

void PlotFrame(GalaxyState& state, const FrameMotion& motion, FrameGlyphs& glyphs) {
  // A still frame is plotted once per redraw: its colours are taken after it, from the records.
  if (state.Aids.Colouring() && !motion.Still()) [[unlikely]] {
    PlotColoured(state, motion, glyphs);
  } else if (motion.arms != ArmMotion::Fixed && !motion.Still()) [[unlikely]] {
    // Arms that are not Fixed are handled before Differential() is asked, so while moving they
    // never reach the plain rotation plots below.
    if (motion.Wave()) {
      PlotWaveStars(state, glyphs, false);
      PlotWaveRings(state, glyphs);
    } else {
      state.Frames.PlotPrecessing(ViewOf(state), motion.elapsed, glyphs);
    }
  } else if (motion.Differential()) {
    state.Frames.PlotDifferential(ViewOf(state), motion.elapsed, glyphs);
  } else if (motion.Rigid()) {
    state.Frames.PlotRigid(ViewOf(state), motion.elapsed, glyphs);
  } else {
    state.Frames.PlotStill(ViewOf(state), glyphs);
  }
  AfterStarsPlotted(state, motion, glyphs);
}

}  // namespace sternwirbel
