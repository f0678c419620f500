// The spiral arms' handlers of AidHandlers: their motion, the density wave's spiral, the
// diagram of their pitch, and the lesson's parameters for them.

#include <algorithm>

#include "handlers/aidhandlers.h"
#include "handlers/texts.h"
#include "handlers/unittexts.h"
#include "model/diagrams/pitchdiagram.h"
#include "model/galaxy/epicycles.h"
#include "model/wavemotion.h"

namespace sternwirbel {

// Only stores the motion and shows the group again; unlike the three setters below, it leaves a
// running wave's field as it is.
void AidHandlers::ArmsChange(ArmMotion arms) {
  state_.Aids.Arms = arms;
  ShowArmsNow();
}

void AidHandlers::PatternSpeedChange(int kmPerSecondPerKpc) {
  state_.Aids.PatternSpeed =
      std::clamp(kmPerSecondPerKpc, TeachingAids::kMinPatternSpeed, TeachingAids::kMaxPatternSpeed);
  TakeSpiralNow();
}

void AidHandlers::ForceShareChange(int percent) {
  state_.Aids.ForcePercent = std::clamp(percent, 0, TeachingAids::kMaxForcePercent);
  TakeSpiralNow();
}

void AidHandlers::PitchChange(int degrees) {
  state_.Aids.PitchDegrees =
      std::clamp(degrees, TeachingAids::kMinPitchDegrees, TeachingAids::kMaxPitchDegrees);
  TakeSpiralNow();
}

void AidHandlers::ResonancesClick() {
  state_.Aids.Resonances = !state_.Aids.Resonances;
  RefreshPanel();
}

void AidHandlers::TakeSpiralNow() {
  const FrameMotion& motion = state_.Aids.Motion;
  // With nothing running, or a run without a wave, the new values just wait in Aids; the law is
  // dereferenced only once Wave() holds.
  if (state_.RunningLoops > 0 && motion.Wave()) SetWaveField(state_, *motion.law);
  ShowArmsNow();
}

void AidHandlers::ShowArmsNow() {
  const TeachingAids& aids = state_.Aids;
  // Corotation of the law on show, unless a mystery hides it.
  std::string readout;
  if (!aids.LawHidden()) {
    const Resonances radii =
        ResonancesOf(CurveOf(CurrentCurveLaw(state_)), aids.PatternSpeed, DiscRadiusKpc());
    // front() needs at least one radius, so an empty list gets its own text; of several radii only
    // the first is shown.
    readout = radii.corotation.empty()
                  ? std::string(Text(TextId::NoCorotation))
                  : FillText(TextId::Corotation, {OneDecimalText(radii.corotation.front())});
  }
  aidControls_.ShowArms(aids, readout);
}

void AidHandlers::PitchRadiusChange(int tenthsKpc) {
  // Dividing by 10.0 keeps the tenths: 85 gives 8.5 kpc, where an integer division would give 8.
  state_.Aids.Pitch.SetRadiusKpc(tenthsKpc / 10.0);
  ShowPitchNow();
}

void AidHandlers::ShowPitchNow() {
  DrawPitchDiagram(state_.Aids.Pitch, PitchKeyTextsOf(state_.Aids.Pitch.RadiusKpc()), pitch_);
  aidControls_.ShowPitchDiagram(pitch_);
}

// Stores all five settings before the single TakeSpiralNow, so that a running wave never takes a
// mix of old and new ones. Nothing is clamped here: the lesson has to bring values within their
// ranges.
void AidHandlers::ApplyArms(const Lesson& lesson) {
  state_.Aids.Arms = lesson.arms;
  state_.Aids.PatternSpeed = lesson.patternSpeed;
  state_.Aids.ForcePercent = lesson.forcePercent;
  state_.Aids.PitchDegrees = lesson.pitchDegrees;
  state_.Aids.Resonances = lesson.resonances;
  TakeSpiralNow();
}

// The mirror of ApplyArms, field by field; a setting added to only one of them would be lost on
// the way through a lesson.
void AidHandlers::ArmsIntoLesson(Lesson& lesson) const {
  lesson.arms = state_.Aids.Arms;
  lesson.patternSpeed = state_.Aids.PatternSpeed;
  lesson.forcePercent = state_.Aids.ForcePercent;
  lesson.pitchDegrees = state_.Aids.PitchDegrees;
  lesson.resonances = state_.Aids.Resonances;
}

}  // namespace sternwirbel
