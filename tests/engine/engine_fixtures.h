#pragma once
// Constructions and climates built in memory for the engine tests, derived
// the way the program derives a loaded construction.
#include "engine/time_step.h"
#include "model/derive.h"
#include "model/types.h"

#include <vector>

namespace vaprix::test {

struct LayerValues {
    double d;          // [m]
    double lambda;     // [W/(m K)]
    double mu;         // [-]
    double CP = 0;
    double WC = NOT_GIVEN;
    double WM = NOT_GIVEN;
    double WA = NOT_GIVEN;
};

struct SurfaceValues {
    double alpha;      // [W/m2K]
    double md;         // mu*d of the film [m]
};

inline Construction makeConstruction(const std::vector<LayerValues>& layers,
                                     SurfaceValues left = {23, 0.0014},
                                     SurfaceValues right = {8, 0.0084}) {
    Construction c;
    c.N = 0;
    for (const LayerValues& given : layers) {
        Layer& l = c.layers[++c.N];
        l.DI = given.d;
        l.LA = given.lambda;
        l.MU = given.mu;
        l.CP = given.CP;
        l.WC = given.WC;
        l.WM = given.WM;
        l.WA = given.WA;
    }
    c.left.alpha = left.alpha;
    c.left.MD = left.md;
    c.right.alpha = right.alpha;
    c.right.MD = right.md;
    recomputeAfterLoad(c);
    return c;
}

inline Period makePeriod(double days, double theta1, double p1, double theta2, double p2) {
    Period p;
    p.D = days;
    p.t1 = theta1;
    p.p1 = p1;
    p.t2 = theta2;
    p.p2 = p2;
    return p;
}

// A state ready for its first step in the given period.
inline RunState startPass(const Construction& c, const Period& period, int steps = 1) {
    RunState state;
    initRunState(state, c);
    setPeriod(state, period, steps);
    return state;
}

} // namespace vaprix::test
