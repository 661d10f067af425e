#pragma once
// The steady profile of one step: temperatures, pinning, the condensation-plane
// construction of the vapour-pressure line, fluxes and net condensation, and
// the resistances of the sub-layers at the end of a step.
#include <cmath>

#include "model/saturation.h"
#include "engine/reference/ref_state.h"

namespace vaprix::reference {

inline void computeTemperatures(State& s, const Construction& c) {
    const double dT = s.period.theta2 - s.period.theta1;
    double Rc = c.left.Rs;
    for (int i = 1; i <= s.NI; ++i) {
        if (i > 1) Rc = Rc + s.sub[i - 1].R;
        s.in[i].theta = dT * Rc / c.RT + s.period.theta1;
        s.in[i].ps = saturationPressure(s.in[i].theta);
    }
}

inline void pinWetInterfaces(State& s) {
    for (int i = 1; i <= s.NI; ++i) {
        s.in[i].pinned = s.in[i].stored > 0;
        if (s.in[i].pinned) {
            s.in[i].p = s.in[i].ps;
            s.hit(kPinnedByStored);
        }
    }
    for (int j = 1; j <= s.NL; ++j) {
        if (s.sub[j].w > 0) {
            s.in[j].p = s.in[j].ps;
            s.in[j].pinned = true;
            s.in[j + 1].p = s.in[j + 1].ps;
            s.in[j + 1].pinned = true;
            s.hit(kPinnedByWetLayer);
        }
    }
}

// Resistance between node m and node m + 1 of the chain air-interfaces-air.
// The rules divide by these sums; a zero one (mu or d of 0, a surface film
// of 0) is taken as the film of the thinnest air layer the editor accepts,
// 1e-12 m, so that the profile stays finite.
inline constexpr double kLeastZ = kVapourFactor * 1e-12;

inline double Zseg(const State& s, const Construction& c, int m) {
    double Z;
    if (m == 0) {
        Z = c.left.Z;
    } else if (m == s.NI) {
        Z = c.right.Z;
    } else {
        Z = s.sub[m].Z;
    }
    return Z < kLeastZ ? kLeastZ : Z;
}

inline double nodePressure(const State& s, int m) {
    if (m == 0) return s.period.p1;
    if (m == s.NI + 1) return s.period.p2;
    return s.in[m].p;
}

inline void constructVapourProfile(State& s, const Construction& c) {
    const double pi = std::atan(1.0) * 4;
    int a = 0, b = 0;
    while (b != s.NI + 1) {
        b = b + 1;
        if (!s.in[b].pinned && b != s.NI + 1) continue;
        int count = 0;
        int kBest = 0;
        if (b - a > 1) {
            double Zab = 0;
            for (int m = a; m <= b - 1; ++m) Zab = Zab + Zseg(s, c, m);
            const double pa = nodePressure(s, a);
            const double pb = nodePressure(s, b);
            const double dp = pb - pa;
            double Zc = 0;
            double best = pi;
            bool tie = false;
            for (int k = a + 1; k <= b - 1; ++k) {
                Zc = Zc + Zseg(s, c, k - 1);
                s.in[k].p = dp * Zc / Zab + pa;
                if (s.in[k].p > s.in[k].ps) {
                    s.in[k].p = s.in[k].ps;
                    count = count + 1;
                    const double angle = std::atan((s.in[k].p - pa) / Zc);
                    if (angle < best) {
                        best = angle;
                        kBest = k;
                        tie = false;
                    } else if (angle == best) {
                        tie = true;
                    }
                }
            }
            if (tie) s.hit(kTangentTieLeftWins);
        }
        if (count == 0) {
            a = b;
        } else {
            s.in[kBest].pinned = true;
            s.hit(kTangentPinned);
            b = kBest - 1;
        }
    }
}

inline void computeFluxes(State& s, const Construction& c) {
    const double dt = s.period.dt;
    for (int j = 1; j <= s.NL; ++j) {
        s.flux[j] = (s.in[j + 1].p - s.in[j].p) / Zseg(s, c, j);
        s.stepFlux[j] = s.flux[j] * dt;
    }
    s.fluxLeft = (s.in[1].p - s.period.p1) / Zseg(s, c, 0);
    s.stepFluxLeft = s.fluxLeft * dt;
    s.fluxRight = (s.period.p2 - s.in[s.NI].p) / Zseg(s, c, s.NI);
    s.stepFluxRight = s.fluxRight * dt;
    for (int i = 1; i <= s.NI; ++i) {
        if (i == 1) {
            s.in[i].netCond = s.stepFlux[1] - s.stepFluxLeft;
        } else if (i == s.NI) {
            s.in[i].netCond = s.stepFluxRight - s.stepFlux[s.NI - 1];
        } else {
            s.in[i].netCond = s.stepFlux[i] - s.stepFlux[i - 1];
        }
    }
    for (int i = 1; i <= s.NI; ++i) {
        if (s.in[i].netCond != 0 && std::fabs(s.in[i].netCond) / s.period.duration < 1e-9) {
            s.in[i].netCond = 0;
            if (s.in[i].pinned) s.hit(kBelowThreshold);
        }
    }
    // An interface off every anchor lies on a straight piece of the line: its
    // balance is zero, whatever rounding leaves of the subtraction.
    for (int i = 1; i <= s.NI; ++i) {
        if (!s.in[i].pinned) s.in[i].netCond = 0;
    }
    s.totalNetCond = 0;
    for (int i = 1; i <= s.NI; ++i) s.totalNetCond = s.totalNetCond + s.in[i].netCond;
}

inline void updateSubLayerResistances(State& s, const Construction& c) {
    for (int j = 1; j <= s.NL; ++j) {
        const Layer& L = c.layers[static_cast<std::size_t>(s.sub[j].layer)];
        s.sub[j].R = s.sub[j].d / L.LA;
        s.sub[j].Z = (kVapourFactor * s.sub[j].d) * L.MU;
    }
}

} // namespace vaprix::reference
