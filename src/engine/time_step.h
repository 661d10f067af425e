#pragma once
// One time step of a run, in pieces so that the run driver can put its
// reports between them:
//
//   initRunState(state, construction);        // once per pass
//   for every period: setPeriod(state, period, NS);
//     for every step:
//       stepProfile(state);                   // profile, fluxes, drying limit
//       ... profile table and diagrams ...
//       stepBooking(state, plainRun);         // condensate placed, levelled, merged, verdict
//       ... moisture table, recordHistory(state, k), diagram points ...
//       finishStep(state);                    // resistances of the new sub-layer table
//
// stepBooking throws TooManyLayers when a cut would need a 31st sub-layer;
// the pass cannot go on then.
#include "engine/condensation_zones.h"
#include "engine/moisture_balance.h"
#include "engine/profile_reuse.h"
#include "engine/too_many_layers.h"
#include "engine/vapour_profile.h"
#include "engine/working_state.h"

namespace vaprix {

// The profile of the step: computeTemperatures, pinWetInterfaces,
// constructVapourProfile, computeFluxes (through computeProfile, which takes
// over what is unchanged from the step before), then limitDrying.
void stepProfile(RunState& state);

// The booking of the step: placeCondensate, redistributeCapillary (not in
// the plain run), mergeSubLayers (when a layer is cut), the verdict.
void stepBooking(RunState& state, bool plainRun);

// The end of the step: updateSubLayerResistances for the next one.
void finishStep(RunState& state);

// A whole step without reports.
void runStep(RunState& state, bool plainRun);

} // namespace vaprix
