/*
 * Gathers from the galaxy state what the rotation curve, the slit diagram and the probe need, and
 * passes it on as plain scenes or arguments. All three ask CurrentCurveLaw for the law, so they
 * agree on it for the same state.
 */
#include "model/statediagrams.h"

#include "model/lineofsight.h"
#include "model/teachingaids.h"

namespace sternwirbel {

RotationCurveScene RotationCurveSceneOf(const GalaxyState& state) {
  const TeachingAids& aids = state.Aids;
  RotationCurveScene scene;
  scene.law = CurrentCurveLaw(state);
  scene.lawHidden = aids.LawHidden();
  scene.data = aids.Data;
  scene.probeKpc = aids.ProbeKpc;
  // The ellipses keep the order of Marked, innermost first.
  scene.markedEllipses.reserve(static_cast<std::size_t>(aids.MarkedCount));
  for (int m = 0; m < aids.MarkedCount; ++m)
    scene.markedEllipses.push_back(
        EllipseOf(state.Stars[aids.Marked[static_cast<std::size_t>(m)]]));
  scene.starColor = state.StarColor;
  scene.penColor = state.PenColor;
  scene.resonances = aids.Resonances;
  scene.patternSpeed = aids.PatternSpeed;
  return scene;
}

SlitReading DrawSlitDiagram(GalaxyState& state, Raster& diagram, char decimalMark) {
  // This must come before the scene is built: the scene takes state.Sight, which has to belong to
  // the frame last composed.
  CollectSlit(state);
  const TeachingAids& aids = state.Aids;
  const SlitScene scene{state.Sight, CurrentCurveLaw(state), aids.LawHidden(), aids.SlitDeprojected,
                        aids.Projector};
  return DrawSlitDiagram(scene, diagram, decimalMark);
}

ProbeReading ReadProbe(const GalaxyState& state) {
  return ReadProbe(state.Aids.ProbeKpc, CurrentCurveLaw(state), state.Aids.Data);
}

}  // namespace sternwirbel
