#pragma once
// A second, deliberately plain working state of a run, kept apart from the
// engine so that the differential test compares two independent readings of
// the step rules. Speed is no concern here: every rule is one small function
// written in the order and with the operations the rules name.
#include <array>
#include <cstddef>

#include "model/types.h"

namespace vaprix::reference {

inline constexpr int kMaxSub = 30;
inline constexpr int kMaxIf = 31;

struct SubLayer {
    int layer = 0;    // construction layer this part belongs to (1-based)
    double d = 0;     // thickness [m]
    double R = 0;     // thermal resistance [m2 K/W]
    double Z = 0;     // vapour resistance [m2 s Pa/kg]
    double w = 0;     // moisture content [kg/m3], 0 = dry
};

struct Interface {
    double theta = 0;     // [C]
    double ps = 0;        // saturation pressure [Pa]
    double p = 0;         // vapour pressure [Pa]
    bool pinned = false;  // held at saturation in this step
    double stored = 0;    // condensate held on the interface [kg/m2]
    double netCond = 0;   // net condensation in this step [kg/m2]
};

struct PeriodValues {
    double theta1 = 0, theta2 = 0;  // air temperatures [C]
    double p1 = 0, p2 = 0;          // air vapour pressures [Pa]
    double duration = 0;            // [days]
    double dt = 0;                  // step length [s]
};

// Every branch of the step rules that the random cases must reach at least
// once; the reference counts how often each was taken.
enum Branch : int {
    kPinnedByStored,
    kPinnedByWetLayer,
    kTangentPinned,
    kTangentTieLeftWins,
    kBelowThreshold,
    kPhase1Store,
    kPhase1DryClamp,
    kPhase2Left,
    kPhase2Right,
    kPhase2BothColderLeft,
    kPhase2BothColderRight,
    kPhase3Left,
    kPhase3Right,
    kPhase3BothWarmer,
    kWetPartialFill,
    kWetPassOnFill,
    kWetPassOnThroughWet,
    kWetPassOnForward,
    kWetPassOnAbsorbed,
    kWetBlockedStore,
    kWetBounce,
    kDryStaysWet,
    kDryEmptyPassOn,
    kDryEmptyDropped,
    kDryCut,
    kCutLeftShiftsCurrent,
    kStopWetting,
    kStopDrying,
    kMergeDry,
    kMergeWet,
    kLevelling,
    kLevellingNoRange,
    kLimitFirstWet,
    kLimitLastWet,
    kLimitLeftWet,
    kLimitRightWet,
    kLimitDrying,
    kVerdict1,
    kVerdict2,
    kBranchCount
};

inline const char* branchName(int b) {
    static const char* const names[] = {
        "pinned by stored condensate", "pinned by wet sub-layer", "tangent point pinned",
        "tie of angles, left wins", "netCond below 1e-9 per day", "phase 1 stores",
        "phase 1 clamps drying at 0", "phase 2 to the left", "phase 2 to the right",
        "phase 2 both store, left colder", "phase 2 both store, right colder or equal",
        "phase 3 from the left", "phase 3 from the right", "phase 3 both wet, warmer side",
        "wetting: partial fill", "wetting: pass on after filling",
        "wetting: pass on through a wet part", "wetting: pass on forwards",
        "wetting: pass on absorbed by far face", "wetting: blocked, stored",
        "wetting: blocked, bounce", "drying: stays at or above WC",
        "drying: emptied, passed on", "drying: emptied, rest dropped", "drying: cut",
        "cut towards side 1 moves currentInterface", "31st sub-layer when wetting",
        "31st sub-layer when drying", "merge of dry parts",
        "merge of wet parts", "levelling of a group", "levelling without range",
        "limit: interface 1 with wet sub-layer 1", "limit: last interface of a wet sub-layer",
        "limit: right face of a wet sub-layer", "limit: left face of a wet sub-layer",
        "limitDrying scales", "verdict 1", "verdict 2"};
    static_assert(sizeof names / sizeof names[0] == kBranchCount);
    return names[b];
}

struct State {
    int NL = 0, NI = 0;
    std::array<SubLayer, kMaxSub + 1> sub{};      // [0] unused
    std::array<Interface, kMaxIf + 1> in{};       // [0] unused
    std::array<double, kMaxSub + 1> flux{};       // [kg/(m2 s)], + towards side 1
    std::array<double, kMaxSub + 1> stepFlux{};   // [kg/m2 per step]
    double fluxLeft = 0, fluxRight = 0, stepFluxLeft = 0, stepFluxRight = 0;
    PeriodValues period;
    int currentInterface = 0;
    int bounce = 0;
    double totalW = 0, totalWi = 0, totalNetCond = 0;  // [kg/m2]
    // water the placement let go in this step [kg/m2, >= 0]: evaporation
    // beyond what an interface held, drying with nothing left to pass it to
    double droppedAtInterfaces = 0, droppedInLayers = 0;
    int verdict = 0;
    std::array<long, kBranchCount> hits{};
    void hit(Branch b) { ++hits[static_cast<std::size_t>(b)]; }
};

// A cut would need a 31st sub-layer; wetting tells which of the two stops.
struct TooManyLayers {
    bool wetting;
};

} // namespace vaprix::reference
