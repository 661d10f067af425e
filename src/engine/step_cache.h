#pragma once
// What a step can take over from the steps before it. Within a period the
// air on both sides stays the same, and in most steps the sub-layer table and
// the set of wet interfaces do too; the interface temperatures, the
// vapour-pressure line and the fluxes are then those of the step before. Each
// part keeps the exact values it was formed from and is used only when every
// one of them is still bit for bit the same, so a cut, a merge, a new period
// or a sub-layer that gets wet or dries out forms it afresh.
#include "engine/table_sizes.h"

#include <array>
#include <bit>
#include <cstdint>

namespace vaprix {

// Same bits: the same input to a rule gives the same result, NaN and the
// sign of a zero included.
inline bool sameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// theta and ps of the interfaces, from the period's air temperatures, the
// surface resistance of side 1, R_T and the sub-layers' R. Formed afresh, it
// still lends its ps to an interface whose theta keeps the same bits. Taken
// over, the interfaces still hold them: only a forming writes them.
struct TemperatureCache {
    bool valid = false;
    int interfaceCount = 0;
    double theta1 = 0, theta2 = 0, leftRs = 0, totalR = 0;
    std::array<double, kMaxSubLayers + 1> R{};
    std::array<double, kMaxInterfaceSlots + 1> theta{};
    std::array<double, kMaxInterfaceSlots + 1> ps{};
    std::uint64_t formed = 0;   // counts the times it was formed afresh
};

// The vapour-pressure line and the fluxes, from the temperatures (by the
// count above), the interfaces held at saturation when the line is started,
// the vapour resistances, the air's vapour pressures and the step length.
// Taken over, the line (p, pinned, the fluxes) still stands in the state, as
// only a forming writes it; the step's amounts, which the drying limit, the
// placement and the table's cuts and merges change, are kept here.
struct ProfileCache {
    bool valid = false;
    std::uint64_t temperaturesFormed = 0;
    int subLayerCount = 0;
    int interfaceCount = 0;
    std::uint32_t anchors = 0;   // bit i: interface i held at saturation from the start
    double leftZ = 0, rightZ = 0, p1 = 0, p2 = 0, dt = 0, duration = 0;
    std::array<double, kMaxSubLayers + 1> Z{};

    std::array<double, kMaxInterfaceSlots + 1> netCond{};
    std::array<double, kMaxSubLayers + 1> stepFlux{};
    double stepFluxLeft = 0, stepFluxRight = 0, totalNetCond = 0;
    std::uint64_t formed = 0;   // counts the times it was formed afresh
};

// R and Z of each sub-layer position with the thickness and material values
// they were formed from.
struct ResistanceCache {
    struct Entry {
        double d = 0, LA = 0, MU = 0;
        double R = 0, Z = 0;
        bool valid = false;
    };
    std::array<Entry, kMaxSubLayers + 1> entries{};
};

struct StepCache {
    TemperatureCache temperatures;
    ProfileCache profile;
    ResistanceCache resistances;
};

} // namespace vaprix
