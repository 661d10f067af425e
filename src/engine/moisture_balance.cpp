#include "engine/moisture_balance.h"

#include "engine/condensation_zones.h"

#include <stdexcept>

namespace vaprix {

namespace {

// How the run uses a layer's material. A layer without thickness has no
// room for water and is run as not storing. A storing layer without a
// positive critical content forms no wet zone at WC: all water it takes is
// above critical, and a maximum below the critical content gives it no
// share when moisture is levelled.
LayerMaterial materialOf(const Layer& layer) {
    LayerMaterial m;
    m.LA = layer.LA;
    m.MU = layer.MU;
    m.CP = layer.DI > 0 ? layer.CP : 0;
    m.WC = layer.WC > 0 ? layer.WC : 0;
    m.WM = layer.WM >= m.WC ? layer.WM : m.WC;
    return m;
}

bool wet(const RunState& state, int j) { return state.subLayers[j].w > 0; }

} // namespace

void initRunState(RunState& state, const Construction& construction) {
    const int N = construction.N;
    if (N < 1 || N > kMaxLayers)
        throw std::invalid_argument("a run needs a construction of 1 to 30 layers");

    static_cast<PassState&>(state) = PassState{};

    state.layerCount = N;
    state.leftRs = construction.left.Rs;
    state.totalR = construction.RT;
    state.leftZ = construction.left.Z;
    state.rightZ = construction.right.Z;

    // one sub-layer per construction layer (docs/method.md, "The state of a run")
    state.subLayerCount = N;
    state.interfaceCount = N + 1;
    // Initial moisture only where the layer stores: elsewhere it would
    // pin both faces for good while nothing could ever dry it.
    for (int j = 1; j <= N; ++j) {
        const Layer& layer = construction.layers[j];
        state.materials[j] = materialOf(layer);
        SubLayer& sub = state.subLayers[j];
        sub.layer = j;
        sub.d = layer.DI;
        sub.R = layer.RE;
        sub.Z = layer.Z;
        sub.w = state.materials[j].CP != 0 && layer.WA >= 0 ? layer.WA : 0;
    }
    // the interfaces start with the construction's initial condensate, which is none
    for (int i = 1; i <= state.interfaceCount; ++i)
        state.interfaces[i].stored = construction.initialCondensate[i];
    // W and Wi before the first step: the initial moisture, for limitDrying and the assessment
    updateTotals(state);
}

void setPeriod(RunState& state, const Period& period, int stepsPerPeriod) {
    state.period.duration = period.D;
    state.period.theta1 = period.t1;
    state.period.theta2 = period.t2;
    state.period.p1 = period.p1;
    state.period.p2 = period.p2;
    state.period.dt = stepsPerPeriod > 0 ? period.D * kSecondsPerDay / stepsPerPeriod : 0;
}

// docs/method.md, "The moisture balance".
void limitDrying(RunState& state) {
    const int NI = state.interfaceCount;
    auto& faces = state.interfaces;
    const double available = state.totalW + state.totalWi;

    // Without any evaporation no face counts a deficit.
    bool dries = false;
    for (int i = 1; i <= NI; ++i)
        if (!(faces[i].netCond >= 0)) dries = true;
    if (!dries) return;

    // A wet sub-layer and its two faces are one balance: its left face
    // carries the sum, its right face counts nothing.
    double deficit = 0;
    for (int i = 1; i <= NI; ++i) {
        double x;
        if (i == 1)
            x = wet(state, 1) ? faces[1].netCond + faces[2].netCond : faces[1].netCond;
        else if (i == NI)
            x = wet(state, NI - 1) ? 0 : faces[NI].netCond;
        else if (wet(state, i - 1))
            x = 0;
        else if (wet(state, i))
            x = faces[i].netCond + faces[i + 1].netCond;
        else
            x = faces[i].netCond;
        if (x < 0) deficit = deficit + x;
    }

    if (available + deficit < 0 && deficit < 0) {
        const double f = available / (-deficit) + 1e-6;
        for (int i = 1; i <= NI; ++i) faces[i].netCond = faces[i].netCond * f;
        for (int j = 1; j <= state.subLayerCount; ++j) state.stepFlux[j] = state.stepFlux[j] * f;
        state.stepFluxLeft = state.stepFluxLeft * f;
        state.stepFluxRight = state.stepFluxRight * f;
        state.totalNetCond = state.totalNetCond * f;
    }
}

void redistributeCapillary(RunState& state) {
    const int NL = state.subLayerCount;
    auto storing = [&](int j) { return state.materials[state.subLayers[j].layer].CP == 1; };
    int j = 1;
    while (j <= NL) {
        if (!storing(j)) {
            ++j;
            continue;
        }
        const int first = j;
        while (j + 1 <= NL && storing(j + 1)) ++j;
        const int last = j;
        ++j;
        if (last == first) continue;

        bool above = false;
        for (int m = first; m <= last; ++m) {
            const SubLayer& sub = state.subLayers[m];
            if (sub.w > state.materials[sub.layer].WC) above = true;
        }
        if (!above) continue;

        double S1 = 0;
        double S2 = 0;
        for (int m = first; m <= last; ++m) {
            const SubLayer& sub = state.subLayers[m];
            const LayerMaterial& mat = state.materials[sub.layer];
            S1 = S1 + (sub.w - mat.WC) * sub.d;
            S2 = S2 + (mat.WM - mat.WC) * sub.d;
        }
        if (!(S1 > 0 && S2 > 1e-9)) continue;
        for (int m = first; m <= last; ++m) {
            SubLayer& sub = state.subLayers[m];
            const LayerMaterial& mat = state.materials[sub.layer];
            sub.w = mat.WC + (mat.WM - mat.WC) * S1 / S2;
        }
    }
}

void updateVerdict(RunState& state) {
    if (state.totalW > kWaterHeldLimit || state.totalWi > kWaterHeldLimit)
        state.verdict = kMoistureHeld;
    else if (state.totalNetCond != 0 && state.verdict == kNoCondensation)
        state.verdict = kCondensationOnly;
}

void recordHistory(RunState& state, long long k) {
    if (k < 1 || k > kHistoryLength) return;
    state.history.netCond[k] = state.totalNetCond;
    state.history.W[k] = state.totalW;
    state.history.Wi[k] = state.totalWi;
}

} // namespace vaprix
