#include "engine_fixtures.h"

#include "model/saturation.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace vaprix {
namespace {

using test::LayerValues;

// A chain of resistances Zseg(0..NI) with given saturation pressures at the
// interfaces, for testing the line construction on its own.
RunState chain(const std::vector<double>& Zseg, const std::vector<double>& ps, double p1,
               double p2) {
    RunState s;
    s.interfaceCount = static_cast<int>(ps.size());
    s.subLayerCount = s.interfaceCount - 1;
    s.leftZ = Zseg.front();
    s.rightZ = Zseg.back();
    for (int j = 1; j <= s.subLayerCount; ++j) {
        s.subLayers[j].layer = 1;
        s.subLayers[j].Z = Zseg[j];
    }
    for (int i = 1; i <= s.interfaceCount; ++i) s.interfaces[i].ps = ps[i - 1];
    s.period.p1 = p1;
    s.period.p2 = p2;
    s.period.duration = 1;
    s.period.dt = 1;
    return s;
}

void profile(RunState& s) {
    pinWetInterfaces(s);
    constructVapourProfile(s);
    computeFluxes(s);
}

std::vector<int> pinnedOf(const RunState& s) {
    std::vector<int> out;
    for (int i = 1; i <= s.interfaceCount; ++i)
        if (s.interfaces[i].pinned) out.push_back(i);
    return out;
}

TEST(Temperatures, FollowTheThermalResistancesFromSideOne) {
    const Construction c = test::makeConstruction({{0.2, 0.5, 10}, {0.1, 0.04, 2}});
    struct Row { double theta1, theta2; };
    for (Row row : {Row{-10, 20}, Row{20, -10}, Row{12, 12}}) {
        RunState s = test::startPass(c, test::makePeriod(1, row.theta1, 300, row.theta2, 800));
        computeTemperatures(s);
        const double Rc[] = {1 / 23.0, 1 / 23.0 + 0.4, 1 / 23.0 + 0.4 + 2.5};
        for (int i = 1; i <= 3; ++i) {
            const double expected = row.theta1 + (row.theta2 - row.theta1) * Rc[i - 1] / c.RT;
            EXPECT_NEAR(s.interfaces[i].theta, expected, 1e-12) << row.theta1 << " " << i;
            EXPECT_EQ(s.interfaces[i].ps, saturationPressure(s.interfaces[i].theta));
        }
        if (row.theta1 == row.theta2) {
            for (int i = 1; i <= 3; ++i) EXPECT_EQ(s.interfaces[i].theta, 12);
        }
    }
}

TEST(Temperatures, WithoutAnyThermalResistanceLieHalfWay) {
    RunState s = chain({1, 1, 1}, {1, 1}, 0, 0);
    s.totalR = 0;
    s.period.theta1 = 0;
    s.period.theta2 = 10;
    computeTemperatures(s);
    EXPECT_EQ(s.interfaces[1].theta, 5);
    EXPECT_EQ(s.interfaces[2].theta, 5);
}

TEST(VapourProfile, StraightLineWithoutPinningCarriesOneFlux) {
    RunState s = chain({1e9, 2e9, 3e9, 4e9}, {5000, 5000, 5000}, 1200, 200);
    profile(s);
    EXPECT_TRUE(pinnedOf(s).empty());
    const double Zc[] = {1e9, 3e9, 6e9};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(s.interfaces[i].p, 1200 - 1000 * Zc[i - 1] / 1e10, 1e-9);
        EXPECT_EQ(s.interfaces[i].netCond, 0);
    }
    EXPECT_NEAR(s.fluxLeft, -1e-7, 1e-20);
    for (int j = 1; j <= 2; ++j) EXPECT_NEAR(s.flux[j], -1e-7, 1e-20);
    EXPECT_EQ(s.totalNetCond, 0);
}

TEST(VapourProfile, PinsTheTangentPointOfTheLowestLineFromTheLeftAir) {
    // Humid left air, dry cold right: the straight line exceeds saturation
    // at interfaces 2 and 3; the line to 2 is the lower one.
    RunState s = chain({1, 1, 1, 1}, {2000, 600, 520}, 1000, 400);
    profile(s);
    EXPECT_EQ(pinnedOf(s), std::vector<int>{2});
    EXPECT_EQ(s.interfaces[2].p, 600);
    EXPECT_NEAR(s.interfaces[1].p, 800, 1e-12);
    EXPECT_NEAR(s.interfaces[3].p, 500, 1e-12);
    EXPECT_NEAR(s.interfaces[2].netCond, 100, 1e-9);   // -100 leaves, -200 arrives
    EXPECT_EQ(s.interfaces[1].netCond, 0);
    EXPECT_EQ(s.interfaces[3].netCond, 0);
    EXPECT_NEAR(s.totalNetCond, 100, 1e-9);
}

TEST(VapourProfile, EqualAnglesPinTheLeftInterfaceFirst) {
    struct Row {
        std::vector<double> ps;
        std::vector<int> pinned;
        const char* why;
    };
    const Row rows[] = {
        // slopes -100/1 and -200/2 from the left air are equal: the left one is
        // taken, and the piece behind it then pins the right one too; taking
        // the right one first would leave interface 1 exactly on the line
        {{900, 800}, {1, 2}, "tie"},
        {{901, 800}, {2}, "the right one lower"},
        {{899, 800}, {1, 2}, "the left one lower"},
    };
    for (const Row& row : rows) {
        RunState s = chain({1, 1, 1}, row.ps, 1000, 1000);
        profile(s);
        EXPECT_EQ(pinnedOf(s), row.pinned) << row.why;
    }
}

TEST(VapourProfile, StoredCondensateAndWetSubLayersHoldSaturation) {
    // The line from 500 to 500 Pa would pass far below 1000 Pa; water held
    // on interface 2 keeps it at saturation, and it dries to both sides.
    RunState s = chain({1, 1, 1, 1}, {1000, 1000, 1000}, 500, 500);
    s.interfaces[2].stored = 0.01;
    profile(s);
    EXPECT_EQ(pinnedOf(s), std::vector<int>{2});
    EXPECT_EQ(s.interfaces[2].p, 1000);
    EXPECT_NEAR(s.interfaces[2].netCond, -500, 1e-9);

    RunState wet = chain({1, 1, 1, 1}, {1000, 1000, 1000}, 500, 500);
    wet.subLayers[2].w = 5;
    profile(wet);
    EXPECT_EQ(pinnedOf(wet), (std::vector<int>{2, 3}));
    EXPECT_NEAR(wet.interfaces[2].netCond, -250, 1e-9);
    EXPECT_NEAR(wet.interfaces[3].netCond, -500, 1e-9);
    EXPECT_EQ(wet.flux[2], 0);
}

TEST(VapourProfile, SmallNetCondensationPerDayIsNothing) {
    // 0.5 Pa across a film of 1e9: 5e-10 kg/m2 in a step of one second.
    struct Row { double days; bool kept; };
    for (Row row : {Row{1, false}, Row{0.1, true}, Row{0, false}}) {
        RunState s = chain({1e9, 1, 1}, {1000, 5000}, 1000.5, 1000);
        s.interfaces[1].stored = 1;
        s.period.duration = row.days;
        profile(s);
        if (row.kept)
            EXPECT_NEAR(s.interfaces[1].netCond, 5e-10, 1e-22) << row.days;
        else
            EXPECT_EQ(s.interfaces[1].netCond, 0) << row.days;
    }
}

TEST(VapourProfile, UnpinnedInterfacesNextToATinyFilmResistanceCondenseNothing) {
    // mu*d of the film at the editor's lower bound: the fluxes are huge and
    // their differences carry rounding noise far above 1e-9 kg/m2 a day.
    const Construction c = test::makeConstruction(
        {{0.1, 0.8, 8}, {0.08, 0.04, 1.5}, {0.012, 0.2, 100}}, {25, 1e-12}, {8, 1e-12});
    const Period period = test::makePeriod(30, 20, 1200, -5, 350);
    RunState s = test::startPass(c, period, 30);
    for (int step = 0; step < 30; ++step) {
        stepProfile(s);
        double pinnedSum = 0;
        for (int i = 1; i <= s.interfaceCount; ++i) {
            if (s.interfaces[i].pinned)
                pinnedSum += s.interfaces[i].netCond;
            else
                EXPECT_EQ(s.interfaces[i].netCond, 0) << "step " << step << " interface " << i;
        }
        EXPECT_EQ(s.totalNetCond, pinnedSum);
        stepBooking(s, false);
        finishStep(s);
    }
    EXPECT_GT(s.totalWi, 0);

    // The same films in a climate without any condensation leave the verdict at 0.
    RunState dry = test::startPass(c, test::makePeriod(30, 20, 900, 10, 800), 30);
    for (int step = 0; step < 30; ++step) runStep(dry, false);
    EXPECT_EQ(dry.verdict, kNoCondensation);
    EXPECT_EQ(dry.totalWi, 0);
}

TEST(VapourProfile, ZeroResistancesGiveFiniteAmounts) {
    // A layer with mu 0 and films of 0 (possible in a file): the line is flat
    // across them, and humid air at a cold film condenses a finite amount.
    const Construction c =
        test::makeConstruction({{0.1, 0.8, 8}, {0.05, 0.04, 0}, {0.1, 0.8, 8}}, {25, 0}, {8, 0});
    RunState s = test::startPass(c, test::makePeriod(10, -5, 400, 20, 2000), 10);
    for (int step = 0; step < 10; ++step) {
        stepProfile(s);
        for (int i = 1; i <= s.interfaceCount; ++i) {
            EXPECT_TRUE(std::isfinite(s.interfaces[i].p));
            EXPECT_TRUE(std::isfinite(s.interfaces[i].netCond));
        }
        EXPECT_NEAR(s.interfaces[2].p, s.interfaces[3].p, 1e-6 * s.interfaces[2].p);
        stepBooking(s, false);
        finishStep(s);
        EXPECT_TRUE(std::isfinite(s.totalWi));
        EXPECT_GE(s.totalWi, 0);
    }
    EXPECT_GT(s.totalWi, 0);

    struct Row {
        std::vector<double> Zseg, ps;
        std::vector<double> stored;
        const char* why;
    };
    const Row rows[] = {
        {{0, 1e9, 1e9}, {500, 2000}, {0, 0}, "no resistance from the air to a saturated interface"},
        {{1e9, 0, 1e9}, {1000, 900}, {0.1, 0.1}, "no resistance between two anchors"},
        {{-5, 1e9, 1e9}, {500, 2000}, {0, 0}, "a negative film resistance from a file"},
    };
    for (const Row& row : rows) {
        RunState c2 = chain(row.Zseg, row.ps, 1000, 1000);
        for (int i = 1; i <= 2; ++i) c2.interfaces[i].stored = row.stored[i - 1];
        profile(c2);
        EXPECT_TRUE(c2.interfaces[1].pinned) << row.why;
        for (int i = 1; i <= 2; ++i) {
            EXPECT_LE(c2.interfaces[i].p, c2.interfaces[i].ps) << row.why;
            EXPECT_TRUE(std::isfinite(c2.interfaces[i].netCond)) << row.why;
        }
        EXPECT_TRUE(std::isfinite(c2.flux[1])) << row.why;
        EXPECT_TRUE(std::isfinite(c2.totalNetCond)) << row.why;
    }
}

TEST(SubLayerResistances, FollowThicknessAndMaterial) {
    const Construction c = test::makeConstruction({{0.2, 0.5, 10}, {0.1, 0.04, 2}});
    RunState s = test::startPass(c, test::makePeriod(1, 0, 0, 0, 0));
    EXPECT_EQ(s.subLayers[1].Z, c.layers[1].Z);
    s.subLayers[1].d = 0.05;
    updateSubLayerResistances(s);
    EXPECT_DOUBLE_EQ(s.subLayers[1].R, 0.1);
    EXPECT_EQ(s.subLayers[1].Z, (kVapourFactor * 0.05) * 10);
    EXPECT_DOUBLE_EQ(s.subLayers[2].R, 2.5);
}

} // namespace
} // namespace vaprix
