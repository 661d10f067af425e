/*
 * Places the step's net condensation, in kg/m2, into interfaces and storing sub-layers, and later
 * joins neighbouring parts that no longer differ. placeCondensate reads the netCond of the
 * interfaces and hands amounts to moveMoisture, which walks from sub-layer to sub-layer and splits
 * one through cutSubLayer when part of it stays dry. Everything works on one State, whose NL, NI
 * and currentInterface can change in the middle of a walk. Shifted and cut parts do not get valid
 * R and Z here, so updateSubLayerResistances has to run before these are used again.
 */
#pragma once
// Where the step's condensate goes and where drying takes it from: interfaces
// between non-storing neighbours, wet zones in storing layers with their
// cuts, joining of equal parts, and the two moisture totals.
#include <cmath>

#include "engine/reference/ref_state.h"

namespace vaprix::reference {

// Material values of a storing layer whose WC or WM was not entered: the
// layer is taken to hold nothing below or above the missing value, i.e. the
// missing value counts as 0 (WC) and as WC (WM). Chosen so that water stays
// non-negative and nothing divides by a missing value.
inline double criticalOf(const Layer& L) { return L.WC >= 0 ? L.WC : 0.0; }
// A WM entered below WC is raised as well: WC 20 with WM 15 gives 20, so the maximum is never
// under the critical content.
inline double maximumOf(const Layer& L) {
    const double wc = criticalOf(L);
    return L.WM >= wc ? L.WM : wc;
}

inline const Layer& layerOf(const State& s, const Construction& c, int j) {
    return c.layers[static_cast<std::size_t>(s.sub[j].layer)];
}

// CP of sub-layer j's layer; outside 1..NL a layer that does not store
inline double capOf(const State& s, const Construction& c, int j) {
    // The 0 beyond both surfaces makes moveMoisture treat the air as a blocked neighbour, which
    // keeps its recursion inside 1..NL.
    if (j < 1 || j > s.NL) return 0;
    return layerOf(s, c, j).CP;
}

inline void updateTotals(State& s) {
    s.totalW = 0;
    for (int j = 1; j <= s.NL; ++j) s.totalW = s.totalW + s.sub[j].d * s.sub[j].w;
    s.totalWi = 0;
    for (int i = 1; i <= s.NI; ++i) s.totalWi = s.totalWi + s.in[i].stored;
}

// Cuts sub-layer j in two; returns the indices of the entry-face part and
// of the far-face part. Thicknesses and contents are the caller's.
struct CutParts {
    int entry, far;
};

inline CutParts cutSubLayer(State& s, int j, int dir, bool wetting) {
    s.NL = s.NL + 1;
    s.NI = s.NI + 1;
    // Checked before anything is shifted, because sub ends at index kMaxSub and the copy below
    // would write past it.
    if (s.NL > kMaxSub) {
        s.hit(wetting ? kStopWetting : kStopDrying);
        throw TooManyLayers{wetting};
    }
    // Runs from the top down so that a part is copied before it is overwritten. With 3 parts and a
    // cut of part 2, part 3 moves to 4 and then part 2 is doubled into 3.
    for (int k = s.NL; k >= j + 2; --k) {
        s.sub[k].layer = s.sub[k - 1].layer;
        s.sub[k].d = s.sub[k - 1].d;
        s.sub[k].w = s.sub[k - 1].w;
    }
    s.sub[j + 1] = s.sub[j];
    for (int i = s.NI; i >= j + 2; --i) {
        s.in[i].stored = s.in[i - 1].stored;
        s.in[i].netCond = s.in[i - 1].netCond;
    }
    // Index j + 1 is now the new face inside the old sub-layer. The old right face has moved to j
    // + 2 with its stored water and balance.
    s.in[j + 1].stored = 0;
    s.in[j + 1].netCond = 0;
    // A cut on the way to side 1 lies left of the interface being placed, so that interface has
    // moved up one index and the caller's loop must follow it.
    if (dir == -1) {
        s.currentInterface = s.currentInterface + 1;
        s.hit(kCutLeftShiftsCurrent);
    }
    // The entry part is the one the moisture reaches first: cutting part 2 gives entry 2 and far 3
    // towards side 2, but entry 3 and far 2 towards side 1.
    return dir == +1 ? CutParts{j, j + 1} : CutParts{j + 1, j};
}

// Places A kg/m2 in sub-layer j, coming from the side opposite to dir; a positive A wets, a
// negative one dries. What j cannot take or give is handed on by recursion. Since a cut renumbers
// the parts, d and w are copied beforehand.
inline void moveMoisture(State& s, const Construction& c, double A, int j, int dir) {
    const double capNext = capOf(s, c, j + dir);
    const double capPrev = capOf(s, c, j - dir);
    const double WC = criticalOf(layerOf(s, c, j));
    const double d = s.sub[j].d;
    if (A > 0) {
        // With WC 20 and d 0.1 the layer holds 2 kg/m2 at WC. An A of 0.5 wets 0.5 / 20 = 0.025 m
        // at the entry face and leaves 0.075 m dry. The test also implies WC > 0, so the division
        // is defined.
        if (s.sub[j].w == 0 && WC * d > A) {
            s.hit(kWetPartialFill);
            const CutParts parts = cutSubLayer(s, j, dir, true);
            s.sub[parts.entry].d = A / WC;
            s.sub[parts.entry].w = WC;
            s.sub[parts.far].d = d - A / WC;
            s.sub[parts.far].w = 0;
        } else if (capNext != 0) {
            // A dry part keeps what fills it to WC. A part that is already wet takes nothing here,
            // even below WC, and passes the whole amount.
            if (s.sub[j].w == 0) {
                s.hit(kWetPassOnFill);
                s.sub[j].w = WC;
                A = A - WC * d;
            } else {
                s.hit(kWetPassOnThroughWet);
            }
            const int t = dir == -1 ? j : j + 1;
            // The balance of the face being crossed is settled on the way. A surplus joins A and
            // is cleared so that it is not placed twice; a deficit takes up A first, so 0.3
            // arriving at -0.5 leaves -0.2 for the drying phase.
            if (s.in[t].netCond + A > 0) {
                s.hit(kWetPassOnForward);
                A = s.in[t].netCond + A;
                s.in[t].netCond = 0;
                moveMoisture(s, c, A, j + dir, dir);
            } else {
                s.hit(kWetPassOnAbsorbed);
                s.in[t].netCond = s.in[t].netCond + A;
            }
        } else {
            // the one departure from the literal rule: a blocked layer below
            // WC keeps what arrives when that does not fill it
            if (capPrev == 0 || s.bounce >= 1 || A < (WC - s.sub[j].w) * d) {
                s.hit(kWetBlockedStore);
                s.sub[j].w = s.sub[j].w + A / d;
            } else {
                s.hit(kWetBounce);
                // If w is already above WC the bracket is negative and the excess leaves too: w
                // 25, WC 20, d 0.1 and A 0.3 send back 0.3 + 0.5 = 0.8.
                A = A - (WC - s.sub[j].w) * d;
                s.sub[j].w = WC;
                s.bounce = s.bounce + 1;
                moveMoisture(s, c, A, j - dir, -dir);
            }
        }
        return;
    }
    const double w = s.sub[j].w;
    // Above WC the water is taken evenly over the thickness: w 30, d 0.1 and A -0.5 leave 25.
    if (A / d + w >= WC) {
        s.hit(kDryStaysWet);
        s.sub[j].w = w + A / d;
    } else if (std::fabs(A) >= w * d) {
        // A becomes the unmet rest, zero or negative. A part that was already dry passes the
        // demand on unchanged.
        A = w * d + A;
        s.sub[j].w = 0;
        if (capNext > 0) {
            s.hit(kDryEmptyPassOn);
            moveMoisture(s, c, A, j + dir, dir);
        } else {
            s.hit(kDryEmptyDropped);
            s.droppedInLayers = s.droppedInLayers - A;
        }
    } else {
        s.hit(kDryCut);
        const CutParts parts = cutSubLayer(s, j, dir, false);
        // The remaining water is gathered at WC on the far side, so drying starts at the entry
        // face. From w 20, d 0.1, WC 20 and A -0.5, 1.5 kg/m2 remain: 0.075 m wet and 0.025 m dry.
        // With WC 0 one of the earlier branches applies, so nothing divides by 0.
        s.sub[parts.far].d = (w * d + A) / WC;
        s.sub[parts.far].w = WC;
        s.sub[parts.entry].d = d - (w * d + A) / WC;
        s.sub[parts.entry].w = 0;
    }
}

// Expects the netCond values of computeFluxes and works in three phases: interfaces without a
// storing neighbour, then wetting, then drying. TooManyLayers leaves from the middle of a phase,
// before the totals are updated.
inline void placeCondensate(State& s, const Construction& c) {
    auto capL = [&](int i) { return capOf(s, c, i - 1); };
    auto capR = [&](int i) { return capOf(s, c, i); };
    auto wL = [&](int i) { return i - 1 >= 1 ? s.sub[i - 1].w : 0.0; };
    auto wR = [&](int i) { return i <= s.NL ? s.sub[i].w : 0.0; };
    s.droppedAtInterfaces = 0;
    s.droppedInLayers = 0;

    for (int i = 1; i <= s.NI; ++i) {
        if (s.in[i].netCond != 0 && capL(i) == 0 && capR(i) == 0) {
            s.hit(kPhase1Store);
            s.in[i].stored = s.in[i].stored + s.in[i].netCond;
            // Drying cannot take more than is held: 0.2 stored with -0.5 ends at 0, and 0.3 is
            // booked as dropped.
            if (s.in[i].stored < 0) {
                s.hit(kPhase1DryClamp);
                s.droppedAtInterfaces = s.droppedAtInterfaces - s.in[i].stored;
                s.in[i].stored = 0;
            }
            s.in[i].netCond = 0;
        }
    }

    s.currentInterface = 1;
    // NI and currentInterface are read afresh in each round because a cut inside moveMoisture can
    // raise both.
    while (s.currentInterface <= s.NI) {
        const int i = s.currentInterface;
        if (s.in[i].netCond > 0 && !(capL(i) == 0 && capR(i) == 0)) {
            bool left;
            if (capL(i) != 0 && capR(i) != 0) {
                // With storing layers on both sides the colder side takes the water; equal
                // temperatures send it right.
                left = s.period.theta2 > s.period.theta1;
                s.hit(left ? kPhase2BothColderLeft : kPhase2BothColderRight);
            } else {
                left = capL(i) != 0;
            }
            s.hit(left ? kPhase2Left : kPhase2Right);
            const double amount = s.in[i].netCond;
            // Cleared before the move, since water that bounces back across this face would
            // otherwise add the same amount again.
            s.in[i].netCond = 0;
            s.bounce = 0;
            if (left) {
                moveMoisture(s, c, amount, i - 1, -1);
            } else {
                moveMoisture(s, c, amount, s.currentInterface, +1);
            }
        }
        s.currentInterface = s.currentInterface + 1;
    }

    // Drying waits until wetting is finished, because passing water may already have reduced a
    // deficit.
    s.currentInterface = 1;
    while (s.currentInterface <= s.NI) {
        const int i = s.currentInterface;
        if (s.in[i].netCond < 0 && !(capL(i) == 0 && capR(i) == 0)) {
            bool left;
            if (capL(i) != 0 && capR(i) != 0) {
                // A dry side has nothing to give, so the other one is used. If both are dry the
                // demand goes right, and if both are wet it goes to the warmer side.
                if (wL(i) == 0) {
                    left = false;
                } else if (wR(i) == 0) {
                    left = true;
                } else {
                    left = s.period.theta1 > s.period.theta2;
                    s.hit(kPhase3BothWarmer);
                }
            } else {
                left = capL(i) != 0;
            }
            s.hit(left ? kPhase3Left : kPhase3Right);
            const double amount = s.in[i].netCond;
            s.in[i].netCond = 0;
            if (left) {
                moveMoisture(s, c, amount, i - 1, -1);
            } else {
                moveMoisture(s, c, amount, s.currentInterface, +1);
            }
        }
        s.currentInterface = s.currentInterface + 1;
    }

    updateTotals(s);
}

// Joins neighbours of the same construction layer when both are wet or their contents are equal; a
// wet and a dry part stay apart. After a join k stands still, so the thicker part is compared with
// its new neighbour.
inline void mergeSubLayers(State& s) {
    int k = 1;
    while (k <= s.NL - 1) {
        SubLayer& a = s.sub[k];
        const SubLayer& b = s.sub[k + 1];
        if (a.layer == b.layer && (a.w == b.w || (a.w > 0 && b.w > 0))) {
            if (a.w > 0 && b.w > 0) {
                s.hit(kMergeWet);
                // The mean is weighted by thickness to keep the water: 20 over 0.025 m and 30 over
                // 0.075 m give 27.5. It must come before a.d grows, and the sums before the shift,
                // which overwrites b.
                a.w = (b.w * b.d + a.w * a.d) / (b.d + a.d);
            } else {
                s.hit(kMergeDry);
            }
            a.d = a.d + b.d;
            a.R = a.R + b.R;
            a.Z = a.Z + b.Z;
            for (int m = k + 1; m <= s.NL - 1; ++m) {
                s.sub[m].d = s.sub[m + 1].d;
                s.sub[m].R = s.sub[m + 1].R;
                s.sub[m].Z = s.sub[m + 1].Z;
                s.sub[m].w = s.sub[m + 1].w;
                s.sub[m].layer = s.sub[m + 1].layer;
            }
            // The face between the joined parts disappears and the stored water further right
            // moves down one index. Other interface values are not moved, so they have to be
            // computed anew.
            for (int i = k + 1; i <= s.NI - 1; ++i) s.in[i].stored = s.in[i + 1].stored;
            s.NL = s.NL - 1;
            s.NI = s.NI - 1;
        } else {
            k = k + 1;
        }
    }
}

} // namespace vaprix::reference
