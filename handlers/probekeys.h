#pragma once

#include "handlers/barkeys.h"
#include "model/diagrams/diagramaxes.h"

namespace sternwirbel {

// The probe's radius after a key pressed on the v(r) diagram, as a slider's keys move it:
// Right and Up one step outward (kProbeStepKpc, 0.1 kpc), Left and Down one inward, Page Up
// and Page Down ten steps (1 kpc), Home and End to the ends of the r axis. Without a probe
// (kNoProbe) it starts from the centre.
double ProbeKpcAfterKey(BarKey key, const DiagramAxes& axes, double kpc);

}  // namespace sternwirbel
