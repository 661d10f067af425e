#include "engine/profile_reuse.h"

#include "engine/vapour_profile.h"

#include <algorithm>

namespace vaprix {

namespace {

// The temperatures of the step before still hold when the air and every
// thermal resistance are the same.
bool temperaturesHold(const RunState& state) {
    const TemperatureCache& c = state.cache.temperatures;
    if (!c.valid || c.interfaceCount != state.interfaceCount || !sameBits(c.theta1, state.period.theta1) ||
        !sameBits(c.theta2, state.period.theta2) || !sameBits(c.leftRs, state.leftRs) ||
        !sameBits(c.totalR, state.totalR))
        return false;
    // The last interface lies behind sub-layer interfaceCount - 1, so these are all the R values
    // computeTemperatures sums.
    for (int j = 1; j < state.interfaceCount; ++j)
        if (!sameBits(c.R[j], state.subLayers[j].R)) return false;
    return true;
}

// Taken over, the temperatures need no copying back: only a forming writes
// an interface's theta and ps (a cut or a merge moves the other values along
// and changes the table, so that they are formed afresh).
void formTemperatures(RunState& state) {
    TemperatureCache& c = state.cache.temperatures;
    if (temperaturesHold(state)) return;
    computeTemperatures(state, c.valid ? &c : nullptr);
    c.valid = true;
    c.interfaceCount = state.interfaceCount;
    c.theta1 = state.period.theta1;
    c.theta2 = state.period.theta2;
    c.leftRs = state.leftRs;
    c.totalR = state.totalR;
    for (int j = 1; j < state.interfaceCount; ++j) c.R[j] = state.subLayers[j].R;
    for (int i = 1; i <= state.interfaceCount; ++i) {
        c.theta[i] = state.interfaces[i].theta;
        c.ps[i] = state.interfaces[i].ps;
    }
    ++c.formed;
}

// The sub-layers whose Z the line and the fluxes read: 1..NL, which is
// NI - 1 in every table a run makes.
int resistancesRead(const RunState& state) { return std::max(state.subLayerCount, state.interfaceCount - 1); }

// The interfaces pinWetInterfaces holds at saturation, found without
// touching them.
std::uint32_t wetSet(const RunState& state) {
    // Bit i stands for interface i. With condensate on interface 2 and sub-layer 3 wet, the set is
    // 4 + (3 << 3) = 28: interfaces 2, 3 and 4. The last slot, 31, still fits in 32 bits.
    std::uint32_t set = 0;
    const int NI = state.interfaceCount;
    const int NL = state.subLayerCount;
    for (int i = 1; i <= NI; ++i)
        if (state.interfaces[i].stored > 0) set |= std::uint32_t{1} << i;
    for (int j = 1; j <= NL; ++j)
        if (state.subLayers[j].w > 0) set |= std::uint32_t{3} << j;
    return set;
}

// The line and the fluxes of the step before still hold when they start
// from the same temperatures and wet interfaces, through the same vapour
// resistances, between the same airs, over the same step.
bool lineHolds(const RunState& state, std::uint32_t anchors) {
    const ProfileCache& c = state.cache.profile;
    const PeriodValues& period = state.period;
    // An equal count stands for equal theta and ps on every interface, so they need no comparison
    // of their own.
    if (!c.valid || c.temperaturesFormed != state.cache.temperatures.formed || c.anchors != anchors ||
        c.subLayerCount != state.subLayerCount || c.interfaceCount != state.interfaceCount ||
        !sameBits(c.leftZ, state.leftZ) || !sameBits(c.rightZ, state.rightZ) ||
        !sameBits(c.p1, period.p1) || !sameBits(c.p2, period.p2) || !sameBits(c.dt, period.dt) ||
        !sameBits(c.duration, period.duration))
        return false;
    for (int j = 1; j <= resistancesRead(state); ++j)
        if (!sameBits(c.Z[j], state.subLayers[j].Z)) return false;
    return true;
}

// The amounts of the step, which the drying limit, the placement and a cut
// or a merge change after the line is done. The line itself (p, pinned and
// the fluxes) is written only when it is formed, so it stands as it was.
void takeOverLine(RunState& state) {
    const ProfileCache& c = state.cache.profile;
    for (int i = 1; i <= state.interfaceCount; ++i) state.interfaces[i].netCond = c.netCond[i];
    for (int j = 1; j <= state.subLayerCount; ++j) state.stepFlux[j] = c.stepFlux[j];
    state.stepFluxLeft = c.stepFluxLeft;
    state.stepFluxRight = c.stepFluxRight;
    state.totalNetCond = c.totalNetCond;
}

void keepLine(RunState& state, std::uint32_t anchors) {
    ProfileCache& c = state.cache.profile;
    const PeriodValues& period = state.period;
    c.valid = true;
    c.temperaturesFormed = state.cache.temperatures.formed;
    c.subLayerCount = state.subLayerCount;
    c.interfaceCount = state.interfaceCount;
    c.anchors = anchors;
    c.leftZ = state.leftZ;
    c.rightZ = state.rightZ;
    c.p1 = period.p1;
    c.p2 = period.p2;
    c.dt = period.dt;
    c.duration = period.duration;
    for (int j = 1; j <= resistancesRead(state); ++j) c.Z[j] = state.subLayers[j].Z;
    for (int j = 1; j <= state.subLayerCount; ++j) c.stepFlux[j] = state.stepFlux[j];
    for (int i = 1; i <= state.interfaceCount; ++i) c.netCond[i] = state.interfaces[i].netCond;
    c.stepFluxLeft = state.stepFluxLeft;
    c.stepFluxRight = state.stepFluxRight;
    c.totalNetCond = state.totalNetCond;
    ++c.formed;
}

} // namespace

void computeProfile(RunState& state) {
    formTemperatures(state);
    const std::uint32_t anchors = wetSet(state);
    if (lineHolds(state, anchors)) {
        // every p and pinned pinWetInterfaces would set stands as it was
        takeOverLine(state);
        return;
    }
    // Each call needs the one before: the line is drawn between the pinned interfaces, and the
    // fluxes read its pressures and its final pinned flags.
    pinWetInterfaces(state);
    constructVapourProfile(state);
    computeFluxes(state);
    keepLine(state, anchors);
}

} // namespace vaprix
