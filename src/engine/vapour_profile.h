#pragma once
// The steady profile of one time step over the current sub-layer table:
// interface temperatures and saturation pressures, the vapour-pressure line
// bent down to saturation where it would rise above it, the fluxes and the
// net condensation on every interface (docs/method.md, "The steady profile
// of a step").
#include "engine/working_state.h"

namespace vaprix {

// theta and ps of interfaces 1..NI from the period's air temperatures and
// the construction's R_T. `before`: the temperatures formed last; an
// interface whose theta comes out with the same bits as the one it had there
// takes its ps, as the saturation pressure would give it again.
void computeTemperatures(RunState& state, const TemperatureCache* before = nullptr);

// Interfaces holding condensate and both faces of every wet sub-layer are
// held at saturation; everything else is unpinned.
void pinWetInterfaces(RunState& state);

// p of every unpinned interface: straight pieces between anchors, pinning
// the tangent point wherever a piece would exceed saturation.
void constructVapourProfile(RunState& state);

// flux, stepFlux, the surface-film values, every netCond and totalNetCond.
void computeFluxes(RunState& state);

// R and Z of every sub-layer from its thickness and its layer's material
// (kept per sub-layer while both are unchanged).
void updateSubLayerResistances(RunState& state);

// Vapour resistance between node m and m + 1 of the chain (node 0 = air on
// side 1, nodes 1..NI = interfaces, NI + 1 = air on side 2), never below
// kMinVapourResistance.
double segmentResistance(const RunState& state, int m);

} // namespace vaprix
