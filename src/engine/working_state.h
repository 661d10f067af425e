#pragma once
// The engine's working state for one pass of a run: the sub-layer and
// interface tables the profile is computed over, the step's fluxes and
// amounts, the moisture totals, the history of the steps and the verdict.
// Tables are indexed from 1 as in the rules (element 0 is unused).
#include "engine/step_cache.h"
#include "engine/table_sizes.h"
#include "model/types.h"

#include <array>
#include <cstdint>

namespace vaprix {

inline constexpr int kHistoryLength = 2000;                 // steps recorded in pass 1

inline constexpr double kSecondsPerDay = 86400;

// The smallest vapour resistance a segment of the profile is given: that of
// the thinnest air layer the editor accepts (1e-12 m). A zero resistance (a
// layer with mu or d of 0, a surface film of 0 read from a file) would put
// two different pressures at one point and make the flux infinite.
inline constexpr double kMinVapourResistance = kVapourFactor * 1e-12;   // [m2 s Pa/kg]

struct SubLayer {
    int layer = 0;     // construction layer it belongs to (1-based)
    double d = 0;      // thickness [m]
    double R = 0;      // thermal resistance [m2 K/W]
    double Z = 0;      // vapour resistance [m2 s Pa/kg]
    double w = 0;      // moisture content held [kg/m3]; 0 = dry
};

struct InterfaceState {
    double theta = 0;    // temperature [C]
    double ps = 0;       // saturation vapour pressure [Pa]
    double p = 0;        // vapour pressure [Pa]
    bool pinned = false; // p is held at ps for this step
    double stored = 0;   // condensate held on the interface itself, "Wi" [kg/m2]
    double netCond = 0;  // net condensation of the step [kg/m2 per step]; < 0 = evaporation
};

struct PeriodValues {
    double theta1 = 0;    // air temperature side 1 [C]
    double theta2 = 0;    // air temperature side 2 [C]
    double p1 = 0;        // vapour pressure side 1 [Pa]
    double p2 = 0;        // vapour pressure side 2 [Pa]
    double duration = 0;  // D of the period [days]
    double dt = 0;        // length of one step [s]
};

// The material values of a construction layer as the run uses them, copied
// when the pass starts.
struct LayerMaterial {
    double LA = 0;   // thermal conductivity [W/(m K)]
    double MU = 0;   // vapour diffusion resistance factor [-]
    double CP = 0;   // capillary flag: non-zero = the layer stores condensate
    double WC = 0;   // critical moisture content [kg/m3]; 0 when not given or not positive
    double WM = 0;   // maximum moisture content [kg/m3]; never below WC
};

// Net condensation, W and Wi of the steps 1..2000 of the recording pass.
struct History {
    std::array<double, kHistoryLength + 1> netCond{};  // [kg/m2 per step]; [0] = run length [days]
    std::array<double, kHistoryLength + 1> W{};        // totalW at the end of step k [kg/m2]
    std::array<double, kHistoryLength + 1> Wi{};       // totalWi at the end of step k [kg/m2]
};

// 0 = no condensation; 1 = net condensation, but never more than 0.001 kg/m2
// held; 2 = more than 0.001 kg/m2 held at the end of some step.
using CondensationVerdict = int;
inline constexpr CondensationVerdict kNoCondensation = 0;
inline constexpr CondensationVerdict kCondensationOnly = 1;
inline constexpr CondensationVerdict kMoistureHeld = 2;
// Water held beyond this counts as held, for the verdict and the assessment [kg/m2].
inline constexpr double kWaterHeldLimit = 0.001;

// What one pass computes; initRunState starts it afresh.
struct PassState {
    int subLayerCount = 0;     // NL, 1..30
    int interfaceCount = 0;    // NI = NL + 1
    std::array<SubLayer, kMaxSubLayers + 1> subLayers{};
    std::array<InterfaceState, kMaxInterfaceSlots + 1> interfaces{};

    std::array<double, kMaxSubLayers + 1> flux{};      // through sub-layer j [kg/(m2 s)]; > 0 = towards side 1
    std::array<double, kMaxSubLayers + 1> stepFlux{};  // flux * dt [kg/m2 per step]
    double fluxLeft = 0;        // through the side-1 surface film [kg/(m2 s)]
    double fluxRight = 0;       // through the side-2 surface film [kg/(m2 s)]
    double stepFluxLeft = 0;    // [kg/m2 per step]
    double stepFluxRight = 0;   // [kg/m2 per step]

    PeriodValues period;
    int currentInterface = 0;   // the interface placeCondensate is treating
    int bounce = 0;             // turns of the water travelling from the current interface

    double totalW = 0;          // sum of d * w over the sub-layers, "W" [kg/m2]
    double totalWi = 0;         // sum of stored over the interfaces, "Wi" [kg/m2]
    double totalNetCond = 0;    // sum of the step's netCond [kg/m2 per step]

    // What the placement rules let go in the last step [kg/m2]: evaporation
    // beyond what an interface held, and drying deficits of a storing layer
    // that had nothing more and could not pass the rest on.
    double droppedAtInterfaces = 0;
    double droppedInLayers = 0;

    // From the construction, copied when the pass starts.
    int layerCount = 0;                                  // N
    std::array<LayerMaterial, kMaxLayers + 1> materials{};
    double leftRs = 0;          // surface resistance side 1 [m2 K/W]
    double totalR = 0;          // R_T of the construction [m2 K/W]
    double leftZ = 0;           // vapour resistance of the side-1 film [m2 s Pa/kg]
    double rightZ = 0;          // vapour resistance of the side-2 film [m2 s Pa/kg]

    // What the next step may take over; initRunState starts it empty.
    StepCache cache;
};

struct RunState : PassState {
    // Kept across the passes of a complete run: initRunState leaves them
    // where they are (the history alone is 48 kB).
    History history;
    CondensationVerdict verdict = kNoCondensation;
};

} // namespace vaprix
