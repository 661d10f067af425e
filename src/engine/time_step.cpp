/*
 * Runs a time step as profile, booking and resistances; limitDrying has to scale the amounts
 * before placeCondensate books them.
 */
#include "engine/time_step.h"

namespace vaprix {

void stepProfile(RunState& state) {
    computeProfile(state);
    limitDrying(state);
}

void stepBooking(RunState& state, bool plainRun) {
    placeCondensate(state);
    if (!plainRun) redistributeCapillary(state);
    // Equal counts mean no layer is cut, so there is nothing to join.
    if (state.subLayerCount > state.layerCount) mergeSubLayers(state);
    updateVerdict(state);
}

void finishStep(RunState& state) { updateSubLayerResistances(state); }

void runStep(RunState& state, bool plainRun) {
    stepProfile(state);
    stepBooking(state, plainRun);
    finishStep(state);
}

} // namespace vaprix
