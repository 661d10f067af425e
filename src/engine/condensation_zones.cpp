#include "engine/condensation_zones.h"

#include <cassert>
#include <cmath>

namespace vaprix {

namespace {

// CP of the layer of sub-layer j; a neighbour outside the table (the air
// beyond a surface) does not store.
double capOf(const RunState& state, int j) {
    if (j < 1 || j > state.subLayerCount) return 0;
    return state.materials[state.subLayers[j].layer].CP;
}

double moistureOf(const RunState& state, int j) {
    if (j < 1 || j > state.subLayerCount) return 0;
    return state.subLayers[j].w;
}

// The face of sub-layer j the water leaves through when it moves in
// direction s.
int farFace(int j, int s) { return s > 0 ? j + 1 : j; }

// Cuts sub-layer j into a wet part at WC and a dry part: the wet one at the
// entry face when the zone grows, at the far face when it dries.
void cutWetAndDry(RunState& state, int j, int s, bool wetting, double wetD, double dryD, double WC) {
    const CutParts parts = cutSubLayer(state, j, s, wetting);
    SubLayer& wet = state.subLayers[wetting ? parts.entry : parts.far];
    SubLayer& dry = state.subLayers[wetting ? parts.far : parts.entry];
    wet.d = wetD;
    wet.w = WC;
    dry.d = dryD;
    dry.w = 0;
}

// docs/method.md, "How a wet zone grows and moves".
void wetSubLayer(RunState& state, double A, int j, int s) {
    SubLayer& sub = state.subLayers[j];
    const double WC = state.materials[sub.layer].WC;
    const double d = sub.d;
    const double capNext = capOf(state, j + s);
    const double capPrev = capOf(state, j - s);

    // Partial fill: the wet zone grows from the entry face.
    if (sub.w == 0 && WC * d > A) {
        const double entryD = A / WC;
        const double farD = d - entryD;
        if (entryD > 0 && farD > 0) {
            cutWetAndDry(state, j, s, true, entryD, farD, WC);
        } else {
            // rounding leaves no thickness for one of the parts
            sub.w = A / d;
        }
        return;
    }

    // Passed on into the next storing layer, through what evaporation is
    // pending on the far face.
    if (capNext != 0) {
        if (sub.w == 0) {
            sub.w = WC;
            A = A - WC * d;
        }
        double& pending = state.interfaces[farFace(j, s)].netCond;
        if (pending + A > 0) {
            A = pending + A;
            pending = 0;
            moveMoisture(state, A, j + s, s);
        } else {
            pending = pending + A;
        }
        return;
    }

    // Blocked by a layer that does not store: taken here, or turned back
    // once towards a storing previous layer. A layer below its critical
    // content keeps what arrives when that does not fill it to WC: turning
    // the shortfall back would dry the layer the water came through, and
    // once that runs dry the deficit is dropped, creating water from nothing.
    if (capPrev == 0 || state.bounce >= 1 || A < (WC - sub.w) * d) {
        sub.w = sub.w + A / d;
        return;
    }
    A = A - (WC - sub.w) * d;
    sub.w = WC;
    state.bounce = state.bounce + 1;
    moveMoisture(state, A, j - s, -s);
}

// docs/method.md, "How a wet zone dries".
void drySubLayer(RunState& state, double A, int j, int s) {
    SubLayer& sub = state.subLayers[j];
    const double WC = state.materials[sub.layer].WC;
    const double d = sub.d;

    // The sub-layer stays at or above its critical content.
    if (A / d + sub.w >= WC) {
        sub.w = sub.w + A / d;
        return;
    }
    // It dries out; the rest of the deficit goes on or is lost.
    if (std::abs(A) >= sub.w * d) {
        A = sub.w * d + A;
        sub.w = 0;
        if (capOf(state, j + s) > 0)
            moveMoisture(state, A, j + s, s);
        else
            state.droppedInLayers = state.droppedInLayers - A;
        return;
    }
    // The front moves inwards: the water left is packed at WC at the far
    // face, the part at the drying face is dry.
    const double farD = (sub.w * d + A) / WC;
    const double entryD = d - farD;
    if (WC > 0 && farD > 0 && entryD > 0) {
        cutWetAndDry(state, j, s, false, farD, entryD, WC);
    } else {
        // no critical content to pack at, or rounding leaves no dry part
        sub.w = (sub.w * d + A) / d;
    }
}

// Phase 1: between two layers that do not store, the interface holds the
// water; it can never give more than it holds.
void holdOnInterfaces(RunState& state) {
    for (int i = 1; i <= state.interfaceCount; ++i) {
        InterfaceState& face = state.interfaces[i];
        if (face.netCond != 0 && capOf(state, i - 1) == 0 && capOf(state, i) == 0) {
            face.stored = face.stored + face.netCond;
            if (face.stored < 0) {
                state.droppedAtInterfaces = state.droppedAtInterfaces - face.stored;
                face.stored = 0;
            }
            face.netCond = 0;
        }
    }
}

// Phases 2 and 3 walk the interfaces alike: one next to a storing layer
// whose netCond the phase takes gives all of it to the side towardsLeft picks
// when both sides store, else to the side that stores. A cut made on the way
// moves currentInterface on with the face it points at.
template <class Takes, class TowardsLeft>
void walkStoringInterfaces(RunState& state, Takes takes, TowardsLeft towardsLeft, bool newTransfer) {
    // The walk's position is kept in a local and handed over only to a
    // transfer, which may move it on with a cut.
    int i = 1;
    while (i <= state.interfaceCount) {
        InterfaceState& face = state.interfaces[i];
        // most interfaces have nothing this phase takes: their neighbours need no look
        if (takes(face.netCond)) {
            const double capL = capOf(state, i - 1);
            const double capR = capOf(state, i);
            if (!(capL == 0 && capR == 0)) {
                const bool left = capL != 0 && capR != 0 ? towardsLeft(i) : capL != 0;
                const double amount = face.netCond;
                face.netCond = 0;
                if (newTransfer) state.bounce = 0;
                state.currentInterface = i;
                if (left)
                    moveMoisture(state, amount, i - 1, -1);
                else
                    moveMoisture(state, amount, i, +1);
                i = state.currentInterface;
            }
        }
        ++i;
    }
    state.currentInterface = i;
}

// Phase 2: condensate next to storing layers soaks in on the side of the
// colder air.
void soakIntoLayers(RunState& state) {
    walkStoringInterfaces(
        state, [](double netCond) { return netCond > 0; },
        [&](int) { return state.period.theta2 > state.period.theta1; }, true);
}

// Phase 3: drying next to storing layers draws on the wet side, between two
// wet sides on the warmer one.
void dryFromLayers(RunState& state) {
    walkStoringInterfaces(
        state, [](double netCond) { return netCond < 0; },
        [&](int i) {
            if (moistureOf(state, i - 1) == 0) return false;
            if (moistureOf(state, i) == 0) return true;
            return state.period.theta1 > state.period.theta2;
        },
        false);
}

// No interface condenses or dries in this step: nothing moves, and no
// water passed on can make a far face condense or dry either.
bool nothingToPlace(const RunState& state) {
    for (int i = 1; i <= state.interfaceCount; ++i)
        if (state.interfaces[i].netCond != 0) return false;
    return true;
}

} // namespace

void placeCondensate(RunState& state) {
    state.droppedAtInterfaces = 0;
    state.droppedInLayers = 0;
    if (nothingToPlace(state)) {
        // the three phases would only walk past every interface
        state.currentInterface = state.interfaceCount + 1;
    } else {
        holdOnInterfaces(state);
        soakIntoLayers(state);
        dryFromLayers(state);
    }
    updateTotals(state);
}

void moveMoisture(RunState& state, double amount, int j, int s) {
    // Every caller has checked that sub-layer j stores.
    assert(j >= 1 && j <= state.subLayerCount);
    if (amount > 0)
        wetSubLayer(state, amount, j, s);
    else
        drySubLayer(state, amount, j, s);
}

CutParts cutSubLayer(RunState& state, int j, int s, bool wetting) {
    if (state.subLayerCount + 1 > kMaxSubLayers) throw TooManyLayers(wetting);
    state.subLayerCount = state.subLayerCount + 1;
    state.interfaceCount = state.interfaceCount + 1;
    auto& subs = state.subLayers;
    auto& faces = state.interfaces;
    for (int m = state.subLayerCount; m >= j + 2; --m) subs[m] = subs[m - 1];
    subs[j + 1] = subs[j];
    for (int i = state.interfaceCount; i >= j + 2; --i) {
        faces[i].stored = faces[i - 1].stored;
        faces[i].netCond = faces[i - 1].netCond;
    }
    faces[j + 1].stored = 0;
    faces[j + 1].netCond = 0;
    if (s == -1) state.currentInterface = state.currentInterface + 1;
    return s > 0 ? CutParts{j, j + 1} : CutParts{j + 1, j};
}

void mergeSubLayers(RunState& state) {
    auto& subs = state.subLayers;
    auto& faces = state.interfaces;
    int k = 1;
    while (k <= state.subLayerCount - 1) {
        SubLayer& a = subs[k];
        const SubLayer& b = subs[k + 1];
        const bool bothWet = a.w > 0 && b.w > 0;
        if (a.layer != b.layer || !(a.w == b.w || bothWet)) {
            k = k + 1;
            continue;
        }
        if (bothWet) a.w = (b.w * b.d + a.w * a.d) / (b.d + a.d);
        a.d = a.d + b.d;
        a.R = a.R + b.R;
        a.Z = a.Z + b.Z;
        for (int m = k + 1; m <= state.subLayerCount - 1; ++m) subs[m] = subs[m + 1];
        for (int i = k + 1; i <= state.interfaceCount - 1; ++i) {
            faces[i].stored = faces[i + 1].stored;
            faces[i].netCond = faces[i + 1].netCond;
        }
        subs[state.subLayerCount] = SubLayer{};
        faces[state.interfaceCount].stored = 0;
        faces[state.interfaceCount].netCond = 0;
        state.subLayerCount = state.subLayerCount - 1;
        state.interfaceCount = state.interfaceCount - 1;
    }
}

void updateTotals(RunState& state) {
    double W = 0;
    for (int j = 1; j <= state.subLayerCount; ++j)
        W = W + state.subLayers[j].d * state.subLayers[j].w;
    double Wi = 0;
    for (int i = 1; i <= state.interfaceCount; ++i) Wi = Wi + state.interfaces[i].stored;
    state.totalW = W;
    state.totalWi = Wi;
}

} // namespace vaprix
