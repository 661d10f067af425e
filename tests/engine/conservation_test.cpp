// Whole runs over years of monthly climates: in every step the water that
// condensed minus the water that dried equals the change of the water held,
// apart from what the rules themselves let go, which the test counts.
#include "engine_fixtures.h"

#include "model/saturation.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <string>
#include <vector>

namespace vaprix {
namespace {

using test::LayerValues;

// Inside (side 1) at 20 C and the given humidity; outside a year from -8 C in
// January to 24 C in July at 85 %.
std::vector<Period> year(double insideHumidity) {
    std::vector<Period> months;
    for (int m = 1; m <= 12; ++m) {
        const double outside = 8 - 16 * std::cos(2 * std::numbers::pi * (m - 0.5) / 12);
        months.push_back(test::makePeriod(30, 20, insideHumidity * saturationPressure(20), outside,
                                          0.85 * saturationPressure(outside)));
    }
    return months;
}

double heldIn(const RunState& s) {
    double held = 0;
    for (int j = 1; j <= s.subLayerCount; ++j) held += s.subLayers[j].d * s.subLayers[j].w;
    for (int i = 1; i <= s.interfaceCount; ++i) held += s.interfaces[i].stored;
    return held;
}

struct Tally {
    int steps = 0;
    int scaledSteps = 0;          // limitDrying cut the step down
    int interfaceDropSteps = 0;   // an interface dried beyond what it held
    int layerDropSteps = 0;       // a storing layer dried out with nowhere to draw the rest from
    int cutSteps = 0;             // the sub-layer table grew
    double maxHeld = 0;
};

void expectSoundTables(const RunState& s, const Construction& c, const std::string& where) {
    ASSERT_EQ(s.interfaceCount, s.subLayerCount + 1) << where;
    std::vector<double> thickness(c.N + 1, 0);
    int lastLayer = 0;
    for (int j = 1; j <= s.subLayerCount; ++j) {
        const SubLayer& sub = s.subLayers[j];
        ASSERT_GE(sub.layer, lastLayer) << where;
        lastLayer = sub.layer;
        EXPECT_GT(sub.d, 0) << where << " sub-layer " << j;
        EXPECT_GE(sub.w, 0) << where << " sub-layer " << j;
        EXPECT_TRUE(std::isfinite(sub.w)) << where << " sub-layer " << j;
        if (c.layers[sub.layer].CP == 0) {
            EXPECT_EQ(sub.w, 0) << where << " sub-layer " << j;
        }
        thickness[sub.layer] += sub.d;
    }
    for (int l = 1; l <= c.N; ++l) EXPECT_NEAR(thickness[l], c.layers[l].DI, 1e-12) << where;
    for (int i = 1; i <= s.interfaceCount; ++i) {
        const InterfaceState& face = s.interfaces[i];
        EXPECT_GE(face.stored, 0) << where << " interface " << i;
        EXPECT_EQ(face.netCond, 0) << where << " interface " << i << " left over";
        const bool storesLeft = i > 1 && c.layers[s.subLayers[i - 1].layer].CP != 0;
        const bool storesRight = i < s.interfaceCount && c.layers[s.subLayers[i].layer].CP != 0;
        if (storesLeft || storesRight) {
            EXPECT_EQ(face.stored, 0) << where << " interface " << i;
        }
    }
}

Tally runWhole(const Construction& c, const std::vector<Period>& months, int years, int steps,
               bool plainRun) {
    Tally tally;
    RunState s;
    initRunState(s, c);
    for (int y = 1; y <= years; ++y) {
        for (std::size_t p = 0; p < months.size(); ++p) {
            setPeriod(s, months[p], steps);
            for (int step = 1; step <= steps; ++step) {
                const std::string where = "year " + std::to_string(y) + " period " +
                                          std::to_string(p + 1) + " step " + std::to_string(step);
                const double before = heldIn(s);
                const int subLayersBefore = s.subLayerCount;

                computeTemperatures(s);
                pinWetInterfaces(s);
                constructVapourProfile(s);
                computeFluxes(s);
                const double unlimited = s.totalNetCond;
                limitDrying(s);
                if (s.totalNetCond != unlimited) ++tally.scaledSteps;
                const double net = s.totalNetCond;

                stepBooking(s, plainRun);
                const double dropped = s.droppedAtInterfaces + s.droppedInLayers;
                EXPECT_GE(s.droppedAtInterfaces, 0) << where;
                EXPECT_GE(s.droppedInLayers, 0) << where;
                if (s.droppedAtInterfaces > 0) ++tally.interfaceDropSteps;
                if (s.droppedInLayers > 0) ++tally.layerDropSteps;

                const double after = heldIn(s);
                const double scale = std::max({1e-3, before, after, std::abs(net)});
                // a drop is drying the rules could not take from anywhere
                EXPECT_NEAR(after - before, net + dropped, 1e-12 * scale) << where;
                expectSoundTables(s, c, where);
                if (s.subLayerCount > subLayersBefore) ++tally.cutSteps;
                tally.maxHeld = std::max(tally.maxHeld, after);
                ++tally.steps;

                finishStep(s);
            }
        }
    }
    return tally;
}

TEST(Conservation, WallWithTwoStoringLayersOverThreeYears) {
    // inside plaster and brick store; insulation and render do not
    const Construction c = test::makeConstruction({
        LayerValues{0.015, 0.7, 10, 1, 20, 250, 0},      // lime plaster
        LayerValues{0.24, 0.8, 8, 1, 40, 300, 15},       // brick, built in damp
        LayerValues{0.08, 0.04, 1.5},                    // mineral wool
        LayerValues{0.01, 0.8, 40},                      // render
    });
    const Tally t = runWhole(c, year(0.6), 3, 10, false);
    EXPECT_EQ(t.steps, 360);
    EXPECT_GT(t.cutSteps, 0);
    EXPECT_GT(t.layerDropSteps + t.interfaceDropSteps + t.scaledSteps, 0);
}

TEST(Conservation, PlainLayersCondenseInWinterAndDryInSummer) {
    // nothing stores: no sub-layer is ever made, the water sits on
    // interfaces, and the last drying step of an interface takes more than it
    // holds
    const Construction c = test::makeConstruction({
        LayerValues{0.0125, 0.25, 8},   // gypsum board
        LayerValues{0.16, 0.04, 1.2},   // mineral wool
        LayerValues{0.015, 0.13, 60},   // chipboard
        LayerValues{0.02, 0.9, 30},     // render
    });
    const Tally t = runWhole(c, year(0.6), 2, 30, false);
    EXPECT_EQ(t.cutSteps, 0);
    EXPECT_GT(t.maxHeld, 0.01);
    EXPECT_GT(t.interfaceDropSteps, 0);
    EXPECT_GT(t.scaledSteps, 0);
}

TEST(Conservation, DampStoringLayerBetweenPlainOnesDriesOut) {
    // a wet screed between two plain layers in a mild climate dries out
    // completely, and the step that empties it has nowhere to draw the rest
    const Construction c = test::makeConstruction({
        LayerValues{0.02, 0.2, 20},
        LayerValues{0.05, 1.4, 15, 1, 50, 150, 80},
        LayerValues{0.02, 0.2, 20},
    });
    std::vector<Period> mild(4, test::makePeriod(30, 22, 1000, 18, 900));
    const Tally t = runWhole(c, mild, 20, 15, false);
    EXPECT_GT(t.layerDropSteps + t.scaledSteps, 0);
    RunState s;
    initRunState(s, c);
    for (int k = 0; k < 20 * 4 * 15; ++k) {
        setPeriod(s, mild[k % 4], 15);
        runStep(s, false);
    }
    EXPECT_EQ(s.totalW, 0);
    EXPECT_EQ(s.subLayerCount, 3);
}

TEST(Conservation, ThinFilmsAndStoringNeighboursInThePlainRun) {
    // the same wall as run by the plain variant: no layer stores, every
    // layer dry, no levelling; films at the editor's lower bound
    Construction c = test::makeConstruction(
        {
            LayerValues{0.015, 0.7, 10, 1, 20, 250, 0},
            LayerValues{0.24, 0.8, 8, 1, 40, 300, 15},
            LayerValues{0.08, 0.04, 1.5},
            LayerValues{0.01, 0.8, 40},
        },
        {8, 1e-12}, {23, 1e-12});
    for (int l = 1; l <= c.N; ++l) c.layers[l].CP = c.layers[l].WA = 0;
    const Tally t = runWhole(c, year(0.65), 2, 20, true);
    EXPECT_EQ(t.cutSteps, 0);
    EXPECT_GT(t.maxHeld, 0);
}

TEST(Conservation, StoringLayersSideBySideLevelTheirMoisture) {
    // three adjacent storing layers, one far above its critical content
    const Construction c = test::makeConstruction({
        LayerValues{0.05, 0.5, 10, 1, 30, 130, 0},
        LayerValues{0.05, 0.5, 10, 1, 30, 130, 120},
        LayerValues{0.05, 0.3, 5, 1, 10, 80, 0},
        LayerValues{0.05, 0.04, 2},
        LayerValues{0.01, 0.8, 50},
    });
    const Tally t = runWhole(c, year(0.55), 2, 12, false);
    EXPECT_GT(t.scaledSteps, 0);

    // the first step spreads the 6 kg/m2 of layer 2 over all three
    RunState s;
    initRunState(s, c);
    setPeriod(s, year(0.55)[0], 12);
    runStep(s, false);
    EXPECT_GT(s.subLayers[1].w, 30);
    EXPECT_GT(s.subLayers[2].w, 30);
    EXPECT_LT(s.subLayers[2].w, 120);
    EXPECT_GT(s.subLayers[3].w, 10);
}

} // namespace
} // namespace vaprix
