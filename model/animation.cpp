#include "model/animation.h"

#include <cstdint>

#include "model/composeframe.h"
#include "model/framepacer.h"
#include "model/frameplot.h"
#include "model/teachingaids.h"
#include "model/wavemotion.h"

namespace sternwirbel {

namespace {

// Counts a start handler in progress for as long as it runs, whatever way it ends.
class StartInProgress {
 public:
  explicit StartInProgress(GalaxyState& state) : state_(state) { ++state_.AnimationStarts; }
  ~StartInProgress() { --state_.AnimationStarts; }
  StartInProgress(const StartInProgress&) = delete;
  StartInProgress& operator=(const StartInProgress&) = delete;
  bool BeyondBound() const { return state_.AnimationStarts > kMaxNestedAnimations; }

 private:
  GalaxyState& state_;
};

// The state of one run, local to it. A start taken over at the stop check resets it.
struct Run {
  Law law;
  std::int64_t frameNumber = 0;  // differential: frames shown so far in this run
  double turnAngle = 0;          // rigid: phi, radians

  void Begin(GalaxyState& state, WindowHost& host) {
    state.PendingStart.reset();
    state.Frames.Prepare(ViewOf(state));
    frameNumber = 0;
    turnAngle = 0;
    waveRunning = false;
    state.StopRequested = false;
    state.StepRequested = false;
    BeginMotion(state, law);
    if (IsDifferential(law)) {
      state.StillView = false;
      // The area shows black until the first frame arrives.
      host.RefreshPaintBox();
    }
  }

  // The arms of the frame to come. The density wave starts from a smooth disc at the run's
  // first frame that shows it (again after frames that did not), and goes on by each frame's
  // model time.
  bool waveRunning = false;
  ArmMotion Arms(GalaxyState& state) {
    const ArmMotion arms = state.Aids.RunArms(law);
    if (arms != ArmMotion::DensityWave) {
      waveRunning = false;
    } else if (!waveRunning) {
      StartWave(state, law);
      // A spoke marked before: its stars chosen anew along its direction in the smooth disc,
      // where the records' own places no longer stand.
      if (state.Aids.SpokeDegrees != TeachingAids::kNoSpoke)
        MarkSpoke(state, state.Aids.SpokeDegrees);
      waveRunning = true;
    } else {
      state.Wave.Advance(FrameMyr(state, law));
    }
    return arms;
  }

  void ComposeNextFrame(GalaxyState& state, WindowHost& host) {
    if (IsDifferential(law)) {
      ++frameNumber;
      const double f = ElapsedValue(state.Speed, frameNumber);
      const FrameMotion motion{law, f, Arms(state)};
      ComposeFrame(state, host, [&](FrameGlyphs& frame) { PlotFrame(state, motion, frame); });
    } else {
      const FrameMotion motion{law, turnAngle, Arms(state)};
      ComposeFrame(state, host, [&](FrameGlyphs& frame) {
        PlotFrame(state, motion, frame);
        turnAngle += state.Speed * kRigidTurnPerSpeedUnit;
      });
    }
  }
};

// Counts a running loop for as long as it runs, and knows its nesting level.
class LoopInProgress {
 public:
  explicit LoopInProgress(GalaxyState& state) : state_(state), level_(++state.RunningLoops) {}
  ~LoopInProgress() { --state_.RunningLoops; }
  LoopInProgress(const LoopInProgress&) = delete;
  LoopInProgress& operator=(const LoopInProgress&) = delete;
  bool IsNewest() const { return level_ == state_.RunningLoops; }

 private:
  GalaxyState& state_;
  int level_;
};

void RunAnimation(GalaxyState& state, WindowHost& host, Law law) {
  const LoopInProgress loop(state);
  // A start beyond the bound, caught in the pump of the start that begins this run, came
  // later than it: below the bound it would have nested and be the one the user sees.
  Run run{state.PendingStart.value_or(law)};
  run.Begin(state, host);
  FramePacer pacer(host);
  for (;;) {
    pacer.FrameStarted();
    if (!loop.IsNewest()) ++state.FramesByOlderLoops;
    run.ComposeNextFrame(state, host);
    // A start beyond the bound ends the wait as a nested run's first frame would: it is shown
    // at once, and then the new run waits. "Schritt" ends it for one frame.
    while (state.Paused && !state.PendingStart && !state.StepRequested)
      host.WaitForMessages(WindowHost::Clock::time_point::max());
    state.StepRequested = false;
    host.ProcessMessages();
    pacer.WaitUntilDue(state);
    if (state.PendingStart) {
      run.law = *state.PendingStart;
      run.Begin(state, host);
      continue;
    }
    if (state.StopRequested) return;
  }
}

}  // namespace

double ElapsedValue(std::int32_t speed, std::int64_t frameNumber) {
  return static_cast<double>(static_cast<std::int64_t>(speed) * frameNumber) / kFramesPerSpeedUnit;
}

void StartDifferentialRotation(GalaxyState& state, WindowHost& host, Law law) {
  if (host.Terminated()) return;
  const StartInProgress start(state);
  state.StopRequested = true;
  // Beyond the bound there is no pump: it is what would nest one more level.
  if (!start.BeyondBound()) host.ProcessMessages();
  // A start beyond the bound caught in that pump keeps its own weights: it is the later one.
  if (start.BeyondBound() || !state.PendingStart) {
    const bool withDarkMatter = law == Law::WithDarkMatter;
    state.DarkWeight = withDarkMatter ? 1 : 0;
    state.NoDarkWeight = withDarkMatter ? 0 : 1;
  }
  if (start.BeyondBound()) {
    state.PendingStart = law;
    return;
  }
  RunDifferentialRotation(state, host);
}

void StartRigidRotation(GalaxyState& state, WindowHost& host) {
  if (host.Terminated()) return;
  const StartInProgress start(state);
  if (start.BeyondBound()) {
    state.PendingStart = Law::Rigid;
    return;
  }
  RunRigidRotation(state, host);
}

void RunDifferentialRotation(GalaxyState& state, WindowHost& host) {
  RunAnimation(state, host, DifferentialLawOf(state));
}

void RunRigidRotation(GalaxyState& state, WindowHost& host) {
  RunAnimation(state, host, Law::Rigid);
}

void RequestEnd(GalaxyState& state) {
  state.Paused = false;
  state.StopRequested = true;
  state.PendingStart.reset();
}

}  // namespace sternwirbel
