#pragma once

#include <vector>

#include "model/base/raster.h"
#include "model/diagrams/rotationdiagram.h"
#include "model/diagrams/slitdiagram.h"
#include "model/galaxystate.h"
#include "model/observe/probe.h"

namespace sternwirbel {

// The aids' diagrams and the probe as the state has them: each takes its scene from the state
// and hands it to the diagram, which knows nothing of the state.

// The v(r) diagram's scene: the law CurrentCurveLaw names, whether a mystery hides it, the data
// set, the probe, the marked stars' ellipses and the model's colours; the resonance diagram in
// its place while Aids.Resonances, at Aids.PatternSpeed.
RotationCurveScene RotationCurveSceneOf(const GalaxyState& state);
inline void DrawRotationCurve(const GalaxyState& state, Raster& diagram) {
  DrawRotationCurve(RotationCurveSceneOf(state), diagram);
}
inline std::vector<CurvePart> ShownCurveParts(const GalaxyState& state) {
  return ShownCurveParts(RotationCurveSceneOf(state));
}
inline void DrawCurvePartSample(const GalaxyState& state, CurvePart part, Raster& sample) {
  DrawCurvePartSample(RotationCurveSceneOf(state), part, sample);
}

// The slit's diagram of the frame last composed, whose slit it collects first (CollectSlit),
// with its law (CurrentCurveLaw) and the aids' SlitDeprojected and Projector.
SlitReading DrawSlitDiagram(GalaxyState& state, Raster& diagram, char decimalMark = '.');

// The probe as the aids have it (Aids.ProbeKpc, Aids.Data) under the diagram's law.
// REQUIRES: a probe is set (Aids.ProbeKpc > 0).
ProbeReading ReadProbe(const GalaxyState& state);

}  // namespace sternwirbel
