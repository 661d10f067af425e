#pragma once
// The moisture balance of a run: the working state at the start of a pass,
// the period values of the steps, the limit that keeps a step's drying
// within the water stored, the levelling between storing layers, the
// verdict and the history of the totals (docs/method.md, "The moisture
// balance").
#include "engine/working_state.h"
#include "model/types.h"

namespace vaprix {

// Before the first step of every pass: one sub-layer per construction layer,
// storing layers with their initial moisture, dry interfaces. history and
// verdict are left as they are. Throws std::invalid_argument for a
// construction with no layers or more than 30.
void initRunState(RunState& state, const Construction& construction);

// The period's D, air temperatures and vapour pressures, and the step
// length D * 86400 / NS.
void setPeriod(RunState& state, const Period& period, int stepsPerPeriod);

// Scales every amount of the step when its drying exceeds the water held at
// the end of the previous step.
void limitDrying(RunState& state);

// Spreads moisture above the critical content through every run of two or
// more adjacent storing sub-layers, to the same fraction of WC..WM.
void redistributeCapillary(RunState& state);

// Raises the verdict from the step's totals.
void updateVerdict(RunState& state);

// The step's totals as history entry k (steps 1..2000; others are not kept).
void recordHistory(RunState& state, long long k);

} // namespace vaprix
