// A wall whose condensation was published as the test case of an open-source
// condensation calculation, computed by others: one month
// at 5 C and 96 % outside, 20 C and 55 % inside, seen from outside (side 1)
// to inside (side 2).
#include "engine_fixtures.h"

#include "model/saturation.h"

#include <gtest/gtest.h>

namespace vaprix {
namespace {

using test::LayerValues;

Construction publishedWall() {
    // lambda = d / R for the published resistances; none of the layers stores
    Construction c = test::makeConstruction(
        {
            LayerValues{0.11, 0.11 / 0.16491754, 10},   // brick
            LayerValues{0.01, 0.01 / 0.02439024, 10},   // lightweight mortar
            LayerValues{0.03, 0.03 / 0.80, 20},         // EPS
            LayerValues{0.03, 0.03 / 0.06741573, 10},   // hollow-brick leaf
            LayerValues{0.01, 0.01 / 0.01754386, 6},    // gypsum plaster
        },
        {25, 0.0001},          // Rse 0.04, film resistance negligible
        {1 / 0.13, 0.0001});   // Rsi 0.13
    return c;
}

TEST(PublishedWall, TransmittanceInterfaceTemperaturesAndCondensationPlanes) {
    const Construction c = publishedWall();
    // the published layer resistances are rounded to 8 decimals
    EXPECT_NEAR(c.RT, 1.24426738, 2e-8);
    EXPECT_NEAR(1 / c.RT, 0.80368578, 1e-8);

    const Period month = test::makePeriod(30, 5, 0.96 * saturationPressure(5), 20,
                                          0.55 * saturationPressure(20));
    RunState state = test::startPass(c, month);
    stepProfile(state);

    const double expectedTheta[] = {5.4822, 7.4703, 7.7644, 17.4086, 18.2213, 18.4328};
    ASSERT_EQ(state.interfaceCount, 6);
    for (int i = 1; i <= 6; ++i) {
        EXPECT_NEAR(state.interfaces[i].theta, expectedTheta[i - 1], 0.5e-4) << "interface " << i;
        // condensation on both faces of the mortar layer and nowhere else
        const bool plane = i == 2 || i == 3;
        EXPECT_EQ(state.interfaces[i].pinned, plane) << "interface " << i;
        if (plane)
            EXPECT_GT(state.interfaces[i].netCond, 0) << "interface " << i;
        else
            EXPECT_EQ(state.interfaces[i].netCond, 0) << "interface " << i;
    }

    // The published 31.3975 g/m2 in 30 days uses a vapour permeability of air
    // of 2.0e-10 kg/(m s Pa) and the ISO saturation formula. The factor 5.4e9
    // is 1/1.85e-10, so the same two planes pass 1.85/2.0 of it: 29.07 g/m2.
    // This program's saturation formula gives slightly higher pressures, most
    // of all inside (2337.8 against 2337.0 Pa at 20 C), so a little more
    // vapour reaches the mortar from inside: 29.2175 g/m2, 14.70 on its outer
    // face and 14.52 on its inner one. A separate evaluation of the two planes
    // (lower hull of the saturation points in the resistance co-ordinate)
    // gives the same figures.
    EXPECT_NEAR(state.totalNetCond, 0.0292175, 0.5e-6);
    EXPECT_GT(state.totalNetCond, 0.0291);
    EXPECT_LT(state.totalNetCond, 0.0294);
    EXPECT_NEAR(state.interfaces[2].netCond, 0.0147014, 0.5e-6);
    EXPECT_NEAR(state.interfaces[3].netCond, 0.0145161, 0.5e-6);

    // Booked on the two faces, since neither neighbour stores.
    stepBooking(state, false);
    finishStep(state);
    EXPECT_EQ(state.subLayerCount, 5);
    EXPECT_NEAR(state.totalWi, state.totalNetCond, 1e-15);
    EXPECT_EQ(state.totalW, 0);
    EXPECT_EQ(state.verdict, kMoistureHeld);
}

} // namespace
} // namespace vaprix
