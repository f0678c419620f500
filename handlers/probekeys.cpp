/*
 * Maps a key to the probe's next radius: the stepping keys go through ProbeKpcAfterSteps with a
 * signed count of steps, while Home and End ignore the present radius.
 */
#include "handlers/probekeys.h"

#include "model/diagrams/rotationdiagram.h"
#include "model/statediagrams.h"

namespace sternwirbel {

namespace {
constexpr int kStepsPerPage = 10;  // 1 kpc, a worksheet's radius in a few presses
}  // namespace

double ProbeKpcAfterKey(BarKey key, const DiagramAxes& axes, double kpc) {
  switch (key) {
    case BarKey::Right:
    case BarKey::Up:
      return ProbeKpcAfterSteps(axes, kpc, 1);
    case BarKey::Left:
    case BarKey::Down:
      return ProbeKpcAfterSteps(axes, kpc, -1);
    case BarKey::PageUp:
      return ProbeKpcAfterSteps(axes, kpc, kStepsPerPage);
    case BarKey::PageDown:
      return ProbeKpcAfterSteps(axes, kpc, -kStepsPerPage);
    case BarKey::Home:
      return kMinProbeKpc;
    case BarKey::End:
      // End takes the return after the switch, the outer end of the r axis.
      break;
  }
  return axes.XAxis().max;
}

}  // namespace sternwirbel
