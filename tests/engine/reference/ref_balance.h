/*
 * Takes one State through a pass. Each step has two halves: profileOfStep finds the net
 * condensation and limits the drying, then bookingOfStep turns the result into stored water and
 * raises the verdict, so the two cannot change places. limitDrying reads totalW and totalWi, which
 * must therefore match the stored water when a step starts. Branches taken are counted through
 * s.hit; these counts and the verdict carry over from one pass to the next.
 */
#pragma once
// Start of a pass, the limiter of drying, levelling between storing layers,
// the verdict, one whole time step and a whole pass over years, periods and
// steps with a look at the state at the two report points of every step.
#include "engine/reference/ref_profile.h"
#include "engine/reference/ref_zones.h"

namespace vaprix::reference {

inline void initRunState(State& s, const Construction& c) {
    // Saved around the reset below, which clears everything else in the state.
    const std::array<long, kBranchCount> hits = s.hits;
    const int verdict = s.verdict;
    s = State{};
    s.hits = hits;
    s.verdict = verdict;
    s.NL = c.N;
    s.NI = c.N + 1;
    for (int j = 1; j <= s.NL; ++j) {
        const Layer& L = c.layers[static_cast<std::size_t>(j)];
        s.sub[j].layer = j;
        s.sub[j].d = L.DI;
        s.sub[j].R = L.RE;
        s.sub[j].Z = L.Z;
        // a layer that does not store starts dry whatever WA it carries
        s.sub[j].w = (L.WA >= 0 && L.CP != 0) ? L.WA : 0.0;
    }
    for (int i = 1; i <= s.NI; ++i) s.in[i].stored = c.initialCondensate[static_cast<std::size_t>(i)];
    updateTotals(s);
}

// Adds up the losses and scales the whole step when they exceed the water held. With sub-layer 1
// wet, its two faces are summed at interface 1, and interface 2, finding a wet sub-layer on its
// left, adds 0, so nothing counts twice. Gains elsewhere are not set against a loss.
inline void limitDrying(State& s) {
    const double available = s.totalW + s.totalWi;
    double deficit = 0;
    for (int i = 1; i <= s.NI; ++i) {
        double x;
        if (i == 1) {
            if (s.sub[1].w > 0) {
                s.hit(kLimitFirstWet);
                x = s.in[1].netCond + s.in[2].netCond;
            } else {
                x = s.in[1].netCond;
            }
        } else if (i == s.NI) {
            if (s.sub[s.NI - 1].w > 0) {
                s.hit(kLimitLastWet);
                x = 0;
            } else {
                x = s.in[s.NI].netCond;
            }
        } else if (s.sub[i - 1].w > 0) {
            s.hit(kLimitLeftWet);
            x = 0;
        } else if (s.sub[i].w > 0) {
            s.hit(kLimitRightWet);
            x = s.in[i].netCond + s.in[i + 1].netCond;
        } else {
            x = s.in[i].netCond;
        }
        if (x < 0) deficit = deficit + x;
    }
    if (available + deficit < 0 && deficit < 0) {
        s.hit(kLimitDrying);
        // With 0.01 held and 0.02 lost, f is 0.500001. The extra 1e-6 lets the step take slightly
        // more than is held instead of leaving a remnant.
        const double f = available / (-deficit) + 1e-6;
        for (int i = 1; i <= s.NI; ++i) s.in[i].netCond = s.in[i].netCond * f;
        for (int j = 1; j <= s.NL; ++j) s.stepFlux[j] = s.stepFlux[j] * f;
        s.stepFluxLeft = s.stepFluxLeft * f;
        s.stepFluxRight = s.stepFluxRight * f;
        s.totalNetCond = s.totalNetCond * f;
    }
}

// Every sub-layer of a levelled run ends at the same fraction S1 / S2 of its range between
// critical and maximum content, which leaves the sum of w * d unchanged.
inline void redistributeCapillary(State& s, const Construction& c) {
    int j = 1;
    while (j <= s.NL) {
        if (layerOf(s, c, j).CP != 1) {
            ++j;
            continue;
        }
        const int first = j;
        while (j + 1 <= s.NL && layerOf(s, c, j + 1).CP == 1) ++j;
        const int last = j;
        // Moves past the run before the checks below, whose continue would otherwise meet the same
        // sub-layer again without end.
        ++j;
        if (last == first) continue;
        bool above = false;
        for (int m = first; m <= last; ++m) {
            if (s.sub[m].w > criticalOf(layerOf(s, c, m))) above = true;
        }
        if (!above) continue;
        double S1 = 0, S2 = 0;
        for (int m = first; m <= last; ++m) {
            const Layer& L = layerOf(s, c, m);
            S1 = S1 + (s.sub[m].w - criticalOf(L)) * s.sub[m].d;
            S2 = S2 + (maximumOf(L) - criticalOf(L)) * s.sub[m].d;
        }
        // S1 is 0 or less when the dry members lack more than the wet ones have to spare; the
        // bound on S2 avoids dividing by nearly nothing.
        if (S1 > 0 && S2 > 1e-9) {
            s.hit(kLevelling);
            for (int m = first; m <= last; ++m) {
                const Layer& L = layerOf(s, c, m);
                s.sub[m].w = criticalOf(L) + (maximumOf(L) - criticalOf(L)) * S1 / S2;
            }
        } else {
            s.hit(kLevellingNoRange);
        }
    }
}

// A 2 is final, and 1 is reached only from 0. Hits count changes of the verdict, not steps spent
// at it.
inline void updateVerdict(State& s) {
    if (s.totalW > 0.001 || s.totalWi > 0.001) {
        if (s.verdict != 2) s.hit(kVerdict2);
        s.verdict = 2;
    } else if (s.totalNetCond != 0 && s.verdict == 0) {
        s.hit(kVerdict1);
        s.verdict = 1;
    }
}

inline void profileOfStep(State& s, const Construction& c) {
    computeTemperatures(s, c);
    pinWetInterfaces(s);
    constructVapourProfile(s, c);
    computeFluxes(s, c);
    limitDrying(s);
}

inline void bookingOfStep(State& s, const Construction& c, bool plainRun) {
    placeCondensate(s, c);
    // Levelling comes before merging, so the parts of a cut layer share their water while they are
    // still separate sub-layers.
    if (!plainRun) redistributeCapillary(s, c);
    if (s.NL > c.N) mergeSubLayers(s);
    updateVerdict(s);
}

inline void setPeriod(State& s, const Period& per, int NS) {
    s.period.duration = per.D;
    s.period.theta1 = per.t1;
    s.period.theta2 = per.t2;
    s.period.p1 = per.p1;
    s.period.p2 = per.p2;
    s.period.dt = per.D * 86400 / NS;
}

// One pass; `atProfile` sees the state after the limiter, `atEnd` after the
// resistances of the step's sub-layers are renewed. The plain run's cleared
// CP and WA are the caller's business (it passes such a construction).
template <class AtProfile, class AtEnd>
void runPass(State& s, const Construction& c, const BoundaryConditions& b, bool plainRun,
             AtProfile atProfile, AtEnd atEnd) {
    // Called once for the pass, so moisture carries over from period to period and year to year.
    initRunState(s, c);
    int k = 0;
    for (int y = 1; y <= b.NC; ++y) {
        for (int p = 1; p <= b.P; ++p) {
            setPeriod(s, b.periods[static_cast<std::size_t>(p)], b.NS);
            for (int st = 1; st <= b.NS; ++st) {
                // Runs on across periods and years: 3 years of 12 periods with 60 steps end at
                // 2160.
                ++k;
                profileOfStep(s, c);
                atProfile(k, s);
                bookingOfStep(s, c, plainRun);
                updateSubLayerResistances(s, c);
                atEnd(k, s);
            }
        }
    }
}

} // namespace vaprix::reference
