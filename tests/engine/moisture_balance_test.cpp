/*
 * Checks how a state books water, against figures worked out by hand. Tests that need a wall build
 * it with makeConstruction and usually get their state from startPass, which runs initRunState
 * before setPeriod. Several then write moisture or condensation straight into the state, so that
 * one engine function can be tried without a profile; updateTotals has to follow such a change
 * before the totals are used. Two tests go through runStep instead, to see the pieces act
 * together.
 */
#include "engine_fixtures.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace vaprix {
namespace {

using test::LayerValues;

LayerValues plain(double d = 0.1) { return {d, 0.5, 10}; }
// The parameters start with WA, but the braces must follow the field order of LayerValues: d,
// lambda, mu, CP, WC, WM, WA.
LayerValues storing(double WA, double WC = 30, double WM = 130, double d = 0.1) {
    return {d, 0.5, 10, 1, WC, WM, WA};
}

TEST(InitRunState, OneSubLayerPerLayerWithInitialMoistureOnlyWhereItIsStored) {
    // a plain layer with WA 5 (a file can hold it) starts dry: its moisture
    // would pin both faces while nothing could ever dry it
    const Construction c = test::makeConstruction(
        {storing(12), LayerValues{0.1, 0.5, 10, 0, NOT_GIVEN, NOT_GIVEN, 5}, storing(NOT_GIVEN)});
    // Left-over values go in first, so the checks can tell what initRunState resets, the counts,
    // from what it must leave alone, the verdict and the history.
    RunState s;
    s.verdict = kCondensationOnly;
    s.history.netCond[0] = 365;
    s.history.W[7] = 0.5;
    s.subLayerCount = 9;
    initRunState(s, c);
    EXPECT_EQ(s.subLayerCount, 3);
    EXPECT_EQ(s.interfaceCount, 4);
    for (int j = 1; j <= 3; ++j) {
        EXPECT_EQ(s.subLayers[j].layer, j);
        EXPECT_EQ(s.subLayers[j].d, c.layers[j].DI);
        EXPECT_EQ(s.subLayers[j].R, c.layers[j].RE);
        EXPECT_EQ(s.subLayers[j].Z, c.layers[j].Z);
    }
    EXPECT_EQ(s.subLayers[1].w, 12);
    EXPECT_EQ(s.subLayers[2].w, 0);
    EXPECT_EQ(s.subLayers[3].w, 0);
    // Only layer 1 counts: 12 * 0.1 m = 1.2 kg/m2.
    EXPECT_NEAR(s.totalW, 1.2, 1e-15);
    EXPECT_EQ(s.totalWi, 0);
    // kept for the whole complete run
    EXPECT_EQ(s.verdict, kCondensationOnly);
    EXPECT_EQ(s.history.netCond[0], 365);
    EXPECT_EQ(s.history.W[7], 0.5);

    // A construction without layers has to be refused rather than give a state with no sub-layer.
    Construction empty = c;
    empty.N = 0;
    EXPECT_THROW(initRunState(s, empty), std::invalid_argument);
}

TEST(InitRunState, AWetPlainLayerFromAFileDriesTheConstructionOut) {
    // nothing condenses in this climate; the verdict is 0 and stays so
    const Construction c = test::makeConstruction(
        {plain(), LayerValues{0.1, 0.5, 10, 0, NOT_GIVEN, NOT_GIVEN, 5}, plain()});
    RunState s = test::startPass(c, test::makePeriod(30, 20, 1000, 10, 900), 30);
    for (int k = 0; k < 30; ++k) runStep(s, false);
    // Taken up as moisture, the WA of 5 would be 5 * 0.1 = 0.5 kg/m2, far above the 0.001 beyond
    // which the verdict is 2.
    EXPECT_EQ(s.totalW, 0);
    EXPECT_EQ(s.verdict, kNoCondensation);
}

TEST(SetPeriod, StepLengthIsTheDurationSharedOutOverTheSteps) {
    RunState s;
    setPeriod(s, test::makePeriod(31, -2, 400, 21, 1200), 4);
    // 31 days are 2678400 s, so each of the four steps lasts 669600 s.
    EXPECT_EQ(s.period.dt, 31 * 86400.0 / 4);
    EXPECT_EQ(s.period.duration, 31);
    EXPECT_EQ(s.period.theta1, -2);
    EXPECT_EQ(s.period.p1, 400);
    EXPECT_EQ(s.period.theta2, 21);
    EXPECT_EQ(s.period.p2, 1200);
}

TEST(LimitDrying, ScalesTheWholeStepWhenItWouldDryMoreThanIsHeld) {
    struct Row {
        std::vector<LayerValues> layers;
        std::vector<double> netCond;   // interfaces 1..NI
        double stored2;                // held on interface 2 before the step
        double factor;
        const char* why;
    };
    // The factor is the water held divided by the water lost, plus 1e-6. In the first row 0.01 is
    // held and 0.02 would dry, giving 0.5; the 0.004 condensing on interface 1 is not set against
    // that loss.
    const double half = 0.5 + 1e-6;
    const Row rows[] = {
        {{plain(), plain()}, {0.004, -0.02, 0}, 0.01, half,
         "an interface dries twice what it holds; the condensing one shrinks too"},
        {{plain(), storing(1, 30, 130, 0.125), plain()}, {0, -0.375, 0.125, 0}, 0, half,
         "a wet sub-layer and its faces are one balance: -0.375 + 0.125 against 0.125 held"},
        {{storing(1, 30, 130, 0.125), plain()}, {-0.125, -0.125, 0}, 0, half,
         "sub-layer 1 is wet: interface 1 carries both faces"},
        {{plain(), plain()}, {0.004, -0.009, 0}, 0.01, 1, "drying within what is held"},
        {{plain(), plain()}, {0.004, 0, 0.002}, 0, 1, "a dry start that only condenses"},
    };
    for (const Row& row : rows) {
        RunState s = test::startPass(test::makeConstruction(row.layers),
                                     test::makePeriod(1, 0, 0, 0, 0));
        s.interfaces[2].stored = row.stored2;
        updateTotals(s);
        double total = 0;
        for (int i = 1; i <= s.interfaceCount; ++i) {
            s.interfaces[i].netCond = row.netCond[i - 1];
            total += row.netCond[i - 1];
        }
        s.totalNetCond = total;
        for (int j = 1; j <= s.subLayerCount; ++j) {
            // Values differ by sub-layer so that a mix-up would show. The step amounts must shrink
            // with the factor, while the rates in flux keep their value.
            s.flux[j] = 1e-8 * j;
            s.stepFlux[j] = 0.01 * j;
        }
        s.fluxLeft = s.fluxRight = 2e-8;
        s.stepFluxLeft = s.stepFluxRight = 0.02;
        limitDrying(s);
        for (int i = 1; i <= s.interfaceCount; ++i)
            EXPECT_DOUBLE_EQ(s.interfaces[i].netCond, row.netCond[i - 1] * row.factor) << row.why;
        for (int j = 1; j <= s.subLayerCount; ++j) {
            EXPECT_DOUBLE_EQ(s.stepFlux[j], 0.01 * j * row.factor) << row.why;
            EXPECT_EQ(s.flux[j], 1e-8 * j) << row.why;
        }
        EXPECT_DOUBLE_EQ(s.stepFluxLeft, 0.02 * row.factor) << row.why;
        EXPECT_DOUBLE_EQ(s.stepFluxRight, 0.02 * row.factor) << row.why;
        EXPECT_EQ(s.fluxLeft, 2e-8) << row.why;
        EXPECT_DOUBLE_EQ(s.totalNetCond, total * row.factor) << row.why;
    }
}

TEST(RedistributeCapillary, LevelsAdjacentStoringLayersToOneFractionOfTheirRange) {
    struct Row {
        std::vector<LayerValues> layers;
        std::vector<double> after;   // w of the sub-layers
        const char* why;
    };
    // In the first row S1 = (60 - 30) * 0.1 + (20 - 30) * 0.1 = 2 and S2 = 2 * 100 * 0.1 = 20.
    // With unequal ranges both layers still reach the same fraction, 2 / 15, and so end at about
    // 43.3 and 36.7.
    const Row rows[] = {
        {{storing(60), storing(20)}, {40, 40}, "S1 = 2, S2 = 20: both at 30 + 100 * 2 / 20"},
        {{storing(60), storing(20, 30, 80)}, {30 + 100 * 2.0 / 15, 30 + 50 * 2.0 / 15},
         "ranges of 100 and 50"},
        {{storing(25), storing(20)}, {25, 20}, "nothing above WC"},
        {{storing(35), storing(0)}, {35, 0}, "S1 < 0: the dry one would take more than there is"},
        {{storing(60), plain(), storing(20)}, {60, 0, 20}, "a plain layer parts them"},
        {{plain(), storing(60)}, {0, 60}, "a single storing layer keeps its moisture"},
        {{storing(60, 30, 30), storing(20, 30, 30)}, {60, 20}, "no range above WC: S2 = 0"},
    };
    for (const Row& row : rows) {
        RunState s = test::startPass(test::makeConstruction(row.layers),
                                     test::makePeriod(1, 0, 0, 0, 0));
        const double before = s.totalW;
        redistributeCapillary(s);
        for (int j = 1; j <= s.subLayerCount; ++j)
            EXPECT_NEAR(s.subLayers[j].w, row.after[j - 1], 1e-12) << row.why << " " << j;
        // Levelling may move water but not create or lose it: the first row holds (60 + 20) * 0.1
        // = 8 kg/m2 before and after.
        updateTotals(s);
        EXPECT_NEAR(s.totalW, before, 1e-12) << row.why;
    }
}

TEST(RedistributeCapillary, EvensOutThePartsOfOneCutLayer) {
    RunState s = test::startPass(test::makeConstruction({storing(0)}),
                                 test::makePeriod(1, 0, 0, 0, 0));
    // Cuts the one layer by hand into parts of 0.04 and 0.06 m that both refer to layer 1. The
    // interface count has to stay one above the sub-layer count.
    s.subLayerCount = 2;
    s.interfaceCount = 3;
    s.subLayers[1] = SubLayer{1, 0.04, 0, 0, 80};
    s.subLayers[2] = SubLayer{1, 0.06, 0, 0, 30};
    redistributeCapillary(s);
    EXPECT_NEAR(s.subLayers[1].w, 50, 1e-12);   // 30 + 100 * 2 / 10
    EXPECT_NEAR(s.subLayers[2].w, 50, 1e-12);
    mergeSubLayers(s);
    EXPECT_EQ(s.subLayerCount, 1);
    EXPECT_NEAR(s.subLayers[1].d, 0.1, 1e-15);
    EXPECT_NEAR(s.subLayers[1].w, 50, 1e-12);
}

TEST(Verdict, RisesWithCondensationAndWithWaterHeld) {
    struct Row {
        CondensationVerdict before;
        double W, Wi, net;
        CondensationVerdict after;
    };
    // The limit of 0.001 is exclusive and applies to W and Wi separately: 0.001 in each leaves the
    // verdict at 0. No row lets the verdict fall, and a net change other than 0, even drying,
    // lifts 0 to 1.
    const Row rows[] = {
        {0, 0, 0, 0, 0},          {0, 0, 0, 1e-6, 1},      {0, 0.0011, 0, 0, 2},
        {0, 0, 0.0011, 0, 2},     {0, 0.001, 0.001, 0, 0}, {1, 0, 0, 0, 1},
        {2, 0, 0, 1e-6, 2},       {1, 0.002, 0, -1e-6, 2}, {0, 0.001, 0, -1e-6, 1},
    };
    for (const Row& row : rows) {
        RunState s;
        s.verdict = row.before;
        s.totalW = row.W;
        s.totalWi = row.Wi;
        s.totalNetCond = row.net;
        updateVerdict(s);
        EXPECT_EQ(s.verdict, row.after) << row.before << " " << row.W << " " << row.Wi << " " << row.net;
    }
}

TEST(Verdict, InitialMoistureGivesTwoFromTheFirstStep) {
    const Construction c = test::makeConstruction({plain(), storing(10), plain()});   // 1 kg/m2
    RunState s = test::startPass(c, test::makePeriod(1, 20, 1000, 10, 900));
    runStep(s, false);
    EXPECT_EQ(s.verdict, kMoistureHeld);
}

TEST(History, KeepsTheFirst2000Steps) {
    RunState s;
    s.totalNetCond = 0.1;
    s.totalW = 0.2;
    s.totalWi = 0.3;
    // Steps count from 1. 2001, 0 and -5 fall outside the kept range and have to be ignored; slot
    // 0 in particular must stay untouched.
    for (long long k : {1LL, 2000LL, 2001LL, 0LL, -5LL}) recordHistory(s, k);
    EXPECT_EQ(s.history.netCond[1], 0.1);
    EXPECT_EQ(s.history.W[2000], 0.2);
    EXPECT_EQ(s.history.Wi[2000], 0.3);
    EXPECT_EQ(s.history.netCond[0], 0);   // the run length is the driver's
}

} // namespace
} // namespace vaprix
