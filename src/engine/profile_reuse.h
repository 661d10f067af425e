#pragma once
// The profile of a step as a run computes it: what the step before formed is
// taken over wherever everything it was formed from is bit for bit the same.
#include "engine/working_state.h"

namespace vaprix {

// computeTemperatures, pinWetInterfaces, constructVapourProfile and
// computeFluxes, with the same values; the temperatures, and the line with
// its fluxes, come from state.cache when they would come out the same.
void computeProfile(RunState& state);

} // namespace vaprix
