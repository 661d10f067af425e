#include "engine/vapour_profile.h"

#include "model/saturation.h"

#include <cmath>
#include <numbers>

namespace vaprix {

namespace {

// A resistance that is zero, negative or not a number counts as the
// smallest one; written so that a NaN takes the floor too.
double atLeastMinimum(double Z) { return Z > kMinVapourResistance ? Z : kMinVapourResistance; }

double nodePressure(const RunState& state, int node) {
    if (node == 0) return state.period.p1;
    if (node == state.interfaceCount + 1) return state.period.p2;
    return state.interfaces[node].p;
}

} // namespace

double segmentResistance(const RunState& state, int m) {
    if (m == 0) return atLeastMinimum(state.leftZ);
    if (m == state.interfaceCount) return atLeastMinimum(state.rightZ);
    return atLeastMinimum(state.subLayers[m].Z);
}

void computeTemperatures(RunState& state, const TemperatureCache* before) {
    const PeriodValues& period = state.period;
    const double deltaT = period.theta2 - period.theta1;
    // Without any thermal resistance the position of an interface between
    // the two airs is undefined; it is then taken half-way.
    const bool hasResistance = state.totalR > 0;
    double Rc = state.leftRs;
    for (int i = 1; i <= state.interfaceCount; ++i) {
        if (i > 1) Rc = Rc + state.subLayers[i - 1].R;
        InterfaceState& face = state.interfaces[i];
        face.theta = hasResistance ? deltaT * Rc / state.totalR + period.theta1
                                   : deltaT * 0.5 + period.theta1;
        // A cut or a merge changes the resistances from one sub-layer on: the
        // interfaces ahead of it keep their temperature to the last bit.
        const bool kept = before && i <= before->interfaceCount && sameBits(before->theta[i], face.theta);
        face.ps = kept ? before->ps[i] : saturationPressure(face.theta);
    }
}

void pinWetInterfaces(RunState& state) {
    for (int i = 1; i <= state.interfaceCount; ++i) {
        InterfaceState& face = state.interfaces[i];
        face.pinned = face.stored > 0;
        if (face.pinned) face.p = face.ps;
    }
    for (int j = 1; j <= state.subLayerCount; ++j) {
        if (!(state.subLayers[j].w > 0)) continue;
        for (int i : {j, j + 1}) {
            state.interfaces[i].p = state.interfaces[i].ps;
            state.interfaces[i].pinned = true;
        }
    }
}

void constructVapourProfile(RunState& state) {
    const int NI = state.interfaceCount;
    const int airRight = NI + 1;
    int a = 0;
    int b = 0;
    while (b != airRight) {
        b = b + 1;
        if (b != airRight && !state.interfaces[b].pinned) continue;

        int count = 0;
        int kBest = 0;
        int kFirst = 0;   // stands in should every angle be NaN
        if (b - a > 1) {
            double Zab = 0;
            for (int m = a; m <= b - 1; ++m) Zab = Zab + segmentResistance(state, m);
            const double pa = nodePressure(state, a);
            const double pb = nodePressure(state, b);
            const double deltaP = pb - pa;
            double Zc = 0;
            double best = std::numbers::pi;
            for (int k = a + 1; k <= b - 1; ++k) {
                Zc = Zc + segmentResistance(state, k - 1);
                InterfaceState& face = state.interfaces[k];
                face.p = deltaP * Zc / Zab + pa;
                if (face.p > face.ps) {
                    face.p = face.ps;
                    count = count + 1;
                    if (kFirst == 0) kFirst = k;
                    const double angle = std::atan((face.p - pa) / Zc);
                    if (angle < best) {   // strictly: the leftmost of equal angles wins
                        best = angle;
                        kBest = k;
                    }
                }
            }
        }
        if (count == 0) {
            a = b;
        } else {
            if (kBest == 0) kBest = kFirst;
            state.interfaces[kBest].pinned = true;
            b = kBest - 1;
        }
    }
}

void computeFluxes(RunState& state) {
    const int NL = state.subLayerCount;
    const int NI = state.interfaceCount;
    const PeriodValues& period = state.period;
    auto& faces = state.interfaces;

    for (int j = 1; j <= NL; ++j) {
        state.flux[j] = (faces[j + 1].p - faces[j].p) / segmentResistance(state, j);
        state.stepFlux[j] = state.flux[j] * period.dt;
    }
    state.fluxLeft = (faces[1].p - period.p1) / segmentResistance(state, 0);
    state.stepFluxLeft = state.fluxLeft * period.dt;
    state.fluxRight = (period.p2 - faces[NI].p) / segmentResistance(state, NI);
    state.stepFluxRight = state.fluxRight * period.dt;

    faces[1].netCond = state.stepFlux[1] - state.stepFluxLeft;
    faces[NI].netCond = state.stepFluxRight - state.stepFlux[NI - 1];
    for (int i = 2; i <= NI - 1; ++i) faces[i].netCond = state.stepFlux[i] - state.stepFlux[i - 1];

    // An unpinned interface lies on a straight piece of the line, so nothing
    // condenses there; the subtraction above leaves rounding noise that next
    // to a very small film resistance can pass the threshold below.
    for (int i = 1; i <= NI; ++i)
        if (!faces[i].pinned) faces[i].netCond = 0;

    // Below 1e-9 kg/m2 per day is nothing. A period without length moves no
    // vapour at all.
    for (int i = 1; i <= NI; ++i) {
        double& nc = faces[i].netCond;
        if (!(period.duration > 0) || std::abs(nc) / period.duration < 1e-9) nc = 0;
    }

    double total = 0;
    for (int i = 1; i <= NI; ++i) total = total + faces[i].netCond;
    state.totalNetCond = total;
}

void updateSubLayerResistances(RunState& state) {
    for (int j = 1; j <= state.subLayerCount; ++j) {
        SubLayer& sub = state.subLayers[j];
        const LayerMaterial& m = state.materials[sub.layer];
        ResistanceCache::Entry& kept = state.cache.resistances.entries[j];
        if (kept.valid && sameBits(kept.d, sub.d) && sameBits(kept.LA, m.LA) && sameBits(kept.MU, m.MU)) {
            sub.R = kept.R;
            sub.Z = kept.Z;
            continue;
        }
        // A conductivity of 0 (refused before a run, but possible in a
        // file) insulates completely.
        sub.R = m.LA != 0 ? sub.d / m.LA : HUGE_VAL;
        sub.Z = (kVapourFactor * sub.d) * m.MU;
        kept = {sub.d, m.LA, m.MU, sub.R, sub.Z, true};
    }
}

} // namespace vaprix
