#pragma once
// Where the step's condensate goes and where drying takes it from: held on
// interfaces between layers that do not store, soaked into storing layers
// as wet zones at their critical moisture content, passed on, turned back
// once, dried from the interface inwards. A layer partly wet is cut into
// sub-layers at the front; parts of one layer are joined again when they
// are equally wet or equally dry (docs/method.md, "Wet zones").
#include "engine/too_many_layers.h"
#include "engine/working_state.h"

namespace vaprix {

// Distributes every non-zero netCond of the step in three phases (held on
// interfaces, condensation into storing layers, drying from them), then
// updateTotals. Throws TooManyLayers when a cut needs a 31st sub-layer.
void placeCondensate(RunState& state);

// Puts amount [kg/m2] into sub-layer j (amount > 0) or takes it out
// (amount <= 0), the water travelling in direction s: -1 towards side 1,
// +1 towards side 2.
void moveMoisture(RunState& state, double amount, int j, int s);

// The two parts of a cut sub-layer: the one at the face the water comes
// through and the one at the other face.
struct CutParts {
    int entry;
    int far;
};

// Cuts sub-layer j in two equal copies, shifting the tables behind it; the
// caller sets the parts' thickness and moisture. A cut made while the water
// moves towards side 1 advances currentInterface, which keeps pointing at
// the same physical interface. Throws TooManyLayers when there is no room
// (wetting tells which text), leaving the tables as they were.
CutParts cutSubLayer(RunState& state, int j, int s, bool wetting);

// Joins neighbouring parts of one layer that are both dry, equally wet or
// both wet (then at their thickness-weighted mean content).
void mergeSubLayers(RunState& state);

// totalW and totalWi from the tables.
void updateTotals(RunState& state);

} // namespace vaprix
