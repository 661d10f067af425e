/*
 * Feeds RunAssessment by hand, without a run, and reads its answers back. start gives the water
 * held beforehand as W and Wi; record gives year, period, step, whether that step ends its year,
 * and the water then held. Both tests end with the getters, which judge what was recorded since
 * the latest start.
 */
#include "reports/run_assessment.h"

#include <gtest/gtest.h>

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

TEST(RunAssessment, DriesOutWhenNoYearEndsWetterThanItStarted) {
    struct Case { double start, firstEnd, lastEnd; bool driesOut; const char* what; };
    const Case cases[] = {
        {0, 0, 0, true, "dry again at every year's end"},
        {0, 0.001, 0.001, true, "within the limit of the verdict"},
        {0, 0.0011, 0.0011, false, "a year ends with water held"},
        {0, 0, 0.5, false, "later years end wetter"},
        {0, 0.3, 0.3, false, "the first year leaves water that stays"},
        {2.0, 1.5, 1.2, true, "initial moisture that dries"},
        {2.0, 2.4, 2.8, false, "initial moisture, and more each year"},
        {2.0, 0.2, 0.6, false, "initial moisture dries, then water gathers from year to year"},
        {0, 0.0005, 0.0012, false, "a gain within the limit each year that adds up beyond it"},
    };
    for (const Case& c : cases) {
        RunAssessment a;
        a.start({c.start, 0});
        // Half in W and half in Wi makes the verdict depend on their sum: 1.5 then 1.2 dries,
        // while W alone would go from 0.75 up to 1.2.
        a.record(1, 1, 1, true, {c.firstEnd / 2, c.firstEnd / 2});
        a.record(2, 1, 1, true, {c.lastEnd, 0});
        EXPECT_EQ(a.driesOutEachYear(), c.driesOut) << c.what;
    }
}

} // namespace
} // namespace vaprix
