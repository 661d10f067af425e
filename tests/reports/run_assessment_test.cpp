#include "reports/run_assessment.h"

#include "engine/working_state.h"

#include <gtest/gtest.h>

#include <vector>

namespace vaprix {
namespace {

TEST(RunAssessment, TheLargestWaterHeldIsNamedByTheFirstStepThatReachesIt) {
    RunAssessment a;
    a.start({1.0, 0});
    a.record(1, 1, 1, false, {0.8, 0.2});
    a.record(1, 1, 2, false, {0.9, 0.5});
    a.record(1, 2, 1, false, {0.9, 0.5});   // the same again: the earlier step stays
    a.record(1, 2, 2, true, {0.7, 0.1});
    // The 1.0 held at the start is larger, but it belongs to no step and does not count here.
    EXPECT_DOUBLE_EQ(a.largestW(), 0.9);
    EXPECT_EQ(a.largestWAt().period * 10 + a.largestWAt().step, 12);
    EXPECT_DOUBLE_EQ(a.largestWi(), 0.5);
    EXPECT_EQ(a.largestWiAt().period * 10 + a.largestWiAt().step, 12);
    EXPECT_EQ(a.years(), 1);
    EXPECT_DOUBLE_EQ(a.endOfFirstYear().W, 0.7);
    EXPECT_DOUBLE_EQ(a.endOfLastYear().Wi, 0.1);
    // a fresh start forgets the pass before
    a.start({0, 0});
    EXPECT_EQ(a.years(), 0);
    EXPECT_EQ(a.largestW(), 0);
    EXPECT_EQ(a.largestWAt().year, 0);
}

// The conclusion compares the last year end with the one before it (the
// start for a run of one year), W and Wi each by more than 0.001 kg/m2.
TEST(RunAssessment, TheLastYearEndAgainstTheOneBefore) {
    struct Case {
        WaterHeld start;
        std::vector<WaterHeld> yearEnds;
        YearToYear conclusion;
        const char* what;
    };
    using Y = YearToYear;
    const Case cases[] = {
        {{0, 0}, {{0, 0}, {0, 0}}, Y::DriesOut, "dry again at every year's end"},
        {{0, 0}, {{0, 0.3}, {0, 0.3}, {0, 0.3}}, Y::DriesOut,
         "condensate held at every December, the same each year"},
        {{0, 0}, {{0, 0.5}, {0, 0.8}, {0, 0.8}}, Y::DriesOut, "a wall that has settled by its last year"},
        {{0, 0}, {{0, 0.3}, {0, 0.5}}, Y::Accumulates, "more on the interfaces each year"},
        {{0, 0}, {{0, 0.5}, {0, 0.5}, {0, 0.6}}, Y::Accumulates, "the last year decides"},
        {{0, 0}, {{0.0005, 0}, {0.0012, 0}}, Y::DriesOut, "a gain within the limit"},
        {{0, 0}, {{0.3, 0}, {0.3011, 0}}, Y::Accumulates, "a gain just beyond it"},
        {{2.0, 0}, {{1.5, 0}, {1.2, 0}}, Y::DriesOut, "built wet, drying"},
        {{2.0, 0}, {{0.2, 0.1}, {0.1, 0.3}}, Y::Accumulates,
         "built wet, drying, while an interface gathers water"},
        {{0, 0}, {{0, 0.3}}, Y::OneYearCannotTell, "one year that ends wetter than it started"},
        {{2.0, 0}, {{1.0, 0.2}}, Y::OneYearCannotTell, "one year: the interface ends wetter"},
        {{2.0, 0}, {{1.5, 0}}, Y::DriesOut, "one year that ends drier"},
        {{0, 0}, {{0, 0.0009}}, Y::DriesOut, "one year, within the limit"},
    };
    for (const Case& c : cases) {
        RunAssessment a;
        a.start(c.start);
        int y = 0;
        for (const WaterHeld& end : c.yearEnds) {
            a.record(++y, 1, 1, false, {5, 5});   // the largest values do not count
            a.record(y, 1, 2, true, end);
        }
        EXPECT_EQ(a.yearToYear(), c.conclusion) << c.what;
        EXPECT_DOUBLE_EQ(a.endOfYearBeforeLast().Wi,
                         c.yearEnds.size() > 1 ? c.yearEnds[c.yearEnds.size() - 2].Wi : c.start.Wi)
            << c.what;
    }
}

// The layer (its sub-layers together) or the interface that held the most.
TEST(RunAssessment, TheOnePlaceThatHeldTheMost) {
    RunState state;
    state.subLayerCount = 4;   // layer 2 cut in two, then layer 3
    state.interfaceCount = 5;
    const int layers[] = {0, 1, 2, 2, 3};
    for (int j = 1; j <= 4; ++j) state.subLayers[j] = {layers[j], 0.1, 0, 0, 0};
    RunAssessment a;
    a.start({0, 0});

    state.interfaces[2].stored = 0.3;   // between sub-layers 1 and 2
    state.totalWi = 0.3;
    a.recordState(1, 1, 1, false, state);
    EXPECT_EQ(a.mostInOnePlace().interface, 2);
    EXPECT_EQ(a.mostInOnePlace().interfaceCount, 5);
    EXPECT_DOUBLE_EQ(a.mostInOnePlace().amount, 0.3);

    // 0.2 + 0.2 kg/m2 in the two parts of layer 2 beat the interface
    state.subLayers[2].w = 2;
    state.subLayers[3].w = 2;
    state.totalW = 0.4;
    a.recordState(1, 1, 2, false, state);
    EXPECT_EQ(a.mostInOnePlace().layer, 2);
    EXPECT_EQ(a.mostInOnePlace().interface, 0);
    EXPECT_DOUBLE_EQ(a.mostInOnePlace().amount, 0.4);

    // less later changes nothing
    state.subLayers[2].w = 1;
    state.totalW = 0.3;
    a.recordState(1, 1, 3, true, state);
    EXPECT_EQ(a.mostInOnePlace().layer, 2);
    EXPECT_DOUBLE_EQ(a.mostInOnePlace().amount, 0.4);
    EXPECT_DOUBLE_EQ(a.endOfLastYear().W, 0.3);
}

} // namespace
} // namespace vaprix
