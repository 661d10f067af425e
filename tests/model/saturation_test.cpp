/*
 * Pins saturationPressure to reference values and to its exact expression on either side of zero,
 * where the coefficients change, then checks that it rises steadily.
 */
#include "model/saturation.h"

#include <cmath>
#include <gtest/gtest.h>

namespace vaprix {
namespace {

TEST(SaturationPressure, MatchesReferencePoints) {
    EXPECT_DOUBLE_EQ(saturationPressure(0), 610.96);
    EXPECT_NEAR(saturationPressure(20), 2337.8, 0.05);
    EXPECT_NEAR(saturationPressure(-10), 259.8, 0.05);
    // the expression as written, term for term, to the last bit
    const double t = 12.3;
    // EXPECT_EQ tolerates no rounding difference, so regrouping the terms in the function can fail
    // here.
    EXPECT_EQ(saturationPressure(t),
              610.96 * std::exp((0.07263 * t - 0.00029507 * t * t) + 9.2011e-7 * t * t * t));
    const double c = -7.7;
    EXPECT_EQ(saturationPressure(c),
              610.96 * std::exp((0.08236 * c - 0.00030151 * c * c) + 1.3002e-6 * c * c * c));
}

TEST(SaturationPressure, ContinuousAndRisingAcrossZero) {
    EXPECT_NEAR(saturationPressure(-1e-9), 610.96, 1e-6);
    double last = 0;
    // Steps of 0.5 are exact in binary, so 0 and 60 are both reached.
    for (double t = -30; t <= 60; t += 0.5) {
        double ps = saturationPressure(t);
        EXPECT_GT(ps, last) << t;
        last = ps;
    }
}

} // namespace
} // namespace vaprix
