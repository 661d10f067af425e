/*
 * Checks how water that condenses or evaporates at the interfaces of a wall moves into its layers,
 * which are cut into wet and dry sub-layers and joined again. The PlaceCondensate cases put an
 * amount in kg/m2 on an interface as netCond, below zero for drying, call placeCondensate and
 * compare the sub-layer table and the totals; moveMoisture and mergeSubLayers are also called on
 * their own. A sub-layer holds thickness times content, so 0.1 m at 10 kg/m3 is 1 kg/m2. The
 * tables count from 1, and sub-layer j lies between interfaces j and j + 1.
 */
#include "engine_fixtures.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vaprix {
namespace {

using test::LayerValues;

// d, lambda, mu; storing layers with WC 10 and WM 100 unless said otherwise
LayerValues plain(double d = 0.1) { return {d, 0.5, 10}; }
// The layer starts dry unless WA is given. WA equal to WC makes it wet through from the start, as
// the drying cases need.
LayerValues storing(double d = 0.1, double WC = 10, double WA = 0) {
    return {d, 0.5, 10, 1, WC, 100, WA};
}

// Side 1 is the cold side unless a test says otherwise. The temperatures matter where two storing
// layers meet, since they decide which one takes or gives the water.
RunState stateOf(const std::vector<LayerValues>& layers, double theta1 = 0, double theta2 = 20) {
    const Construction c = test::makeConstruction(layers);
    RunState s;
    initRunState(s, c);
    s.period.theta1 = theta1;
    s.period.theta2 = theta2;
    return s;
}

// One expected sub-layer, listed from side 1 to side 2: the construction layer it belongs to, its
// thickness in m and its content in kg/m3.
struct Part { int layer; double d, w; };

// A failed ASSERT leaves only this function, not the test that called it: the loop is skipped on a
// wrong count, while the caller's own checks still run.
void expectParts(const RunState& s, const std::vector<Part>& expected, const std::string& why) {
    ASSERT_EQ(s.subLayerCount, static_cast<int>(expected.size())) << why;
    // A cut or a join has to change both counts together.
    ASSERT_EQ(s.interfaceCount, s.subLayerCount + 1) << why;
    for (std::size_t j = 0; j < expected.size(); ++j) {
        const SubLayer& sub = s.subLayers[j + 1];
        EXPECT_EQ(sub.layer, expected[j].layer) << why << ", sub-layer " << j + 1;
        EXPECT_NEAR(sub.d, expected[j].d, 1e-12) << why << ", sub-layer " << j + 1;
        EXPECT_NEAR(sub.w, expected[j].w, 1e-9) << why << ", sub-layer " << j + 1;
    }
}

TEST(PlaceCondensate, InterfacesBetweenLayersThatDoNotStoreHoldTheWater) {
    RunState s = stateOf({plain(), plain(), plain()});
    s.interfaces[2].netCond = 0.02;
    s.interfaces[4].netCond = 0.005;
    placeCondensate(s);
    EXPECT_EQ(s.subLayerCount, 3);
    EXPECT_EQ(s.interfaces[2].stored, 0.02);
    EXPECT_EQ(s.interfaces[4].stored, 0.005);
    EXPECT_DOUBLE_EQ(s.totalWi, 0.025);
    EXPECT_EQ(s.totalW, 0);

    // drying beyond what an interface holds empties it; the rest is lost
    s.interfaces[2].netCond = -0.05;
    // The first call must have used up netCond. Interface 2 holds 0.02 of the 0.05 asked for,
    // which leaves 0.03 dropped; interface 4 stays at 0.005 and would reach 0.01 if its old amount
    // were placed again.
    placeCondensate(s);
    EXPECT_EQ(s.interfaces[2].stored, 0);
    EXPECT_NEAR(s.droppedAtInterfaces, 0.03, 1e-15);
    EXPECT_EQ(s.totalWi, 0.005);
}

TEST(PlaceCondensate, CondensateFillsAWetZoneAtTheCriticalContent) {
    struct Row {
        int face;                 // where 0.1 kg/m2 condenses
        std::vector<Part> parts;  // the table afterwards
        const char* why;
    };
    // At 10 kg/m3 the 0.1 kg/m2 wet 0.01 m, which is cut off next to the face where the water
    // arrived.
    const Row rows[] = {
        {2, {{1, 0.1, 0}, {2, 0.01, 10}, {2, 0.09, 0}, {3, 0.1, 0}}, "from its left face"},
        {3, {{1, 0.1, 0}, {2, 0.09, 0}, {2, 0.01, 10}, {3, 0.1, 0}}, "from its right face"},
    };
    for (const Row& row : rows) {
        RunState s = stateOf({plain(), storing(0.1, 10), plain()});
        s.interfaces[row.face].netCond = 0.1;
        s.interfaces[4].netCond = 0.003;   // held on the right surface, shifted by the cut
        placeCondensate(s);
        expectParts(s, row.parts, row.why);
        EXPECT_EQ(s.interfaces[5].stored, 0.003) << row.why;
        // The 0.003 on the surface is not in totalW; water held on interfaces counts in totalWi.
        EXPECT_NEAR(s.totalW, 0.1, 1e-15) << row.why;
    }
}

TEST(PlaceCondensate, PassesOnTurnsBackOnceThenStoresBeyondWC) {
    struct Row {
        std::vector<LayerValues> layers;
        double amount;            // condensing on interface 2
        std::vector<Part> parts;
        const char* why;
    };
    // A dry layer takes 1 kg/m2 up to WC. Of 1.5 the last 0.5 wets 0.05 m of layer 3. Of 2.5 two
    // layers take 2, and the remaining 0.5 returns to layer 2 and lifts it by 0.5 / 0.1 to 15.
    // With a single storing layer all 2.5 stay there, at 25.
    const Row rows[] = {
        {{plain(), storing(), storing(), storing()}, 1.5,
         {{1, 0.1, 0}, {2, 0.1, 10}, {3, 0.05, 10}, {3, 0.05, 0}, {4, 0.1, 0}},
         "wet through, the rest fills part of the next storing layer"},
        {{plain(), storing(), storing(), plain()}, 2.5,
         {{1, 0.1, 0}, {2, 0.1, 15}, {3, 0.1, 10}, {4, 0.1, 0}},
         "blocked by a plain layer: back once, then kept above WC"},
        {{plain(), storing(), plain()}, 2.5, {{1, 0.1, 0}, {2, 0.1, 25}, {3, 0.1, 0}},
         "nothing to turn back to: all of it stays"},
    };
    for (const Row& row : rows) {
        const Construction c = test::makeConstruction(row.layers);
        RunState s;
        initRunState(s, c);
        s.interfaces[2].netCond = row.amount;
        placeCondensate(s);
        expectParts(s, row.parts, row.why);
        EXPECT_NEAR(s.totalW, row.amount, 1e-12) << row.why;
    }
}

TEST(PlaceCondensate, ABlockedLayerBelowWCKeepsWhatArrives) {
    // Layer 3 holds 0.5 kg/m2 below its critical content; 0.1 kg/m2 arrive
    // through layer 2 (which holds 0.1). Turning the shortfall of 0.4 back
    // would empty layer 2 and drop the rest: 0.3 kg/m2 from nothing.
    RunState s = stateOf({plain(), storing(0.1, 10, 1), storing(0.1, 10, 5), plain()});
    s.interfaces[2].netCond = 0.1;
    placeCondensate(s);
    // Layer 2 stays at 1, layer 3 rises by 0.1 / 0.1 from 5 to 6, and neither is cut.
    expectParts(s, {{1, 0.1, 0}, {2, 0.1, 1}, {3, 0.1, 6}, {4, 0.1, 0}}, "kept in layer 3");
    EXPECT_NEAR(s.totalW, 0.1 + 0.5 + 0.1, 1e-12);
    EXPECT_EQ(s.droppedInLayers, 0);
}

TEST(PlaceCondensate, PendingEvaporationOnTheFarFaceTakesThePassedWater) {
    RunState s = stateOf({plain(), storing(), storing(), plain()});
    s.interfaces[2].netCond = 1.2;    // 1 kg/m2 fills layer 2, 0.2 go on
    s.interfaces[3].netCond = -0.5;   // evaporation pending between the two
    placeCondensate(s);
    // 0.2 cancel part of the evaporation, the other 0.3 dry layer 2 again
    expectParts(s, {{1, 0.1, 0}, {2, 0.07, 10}, {2, 0.03, 0}, {3, 0.1, 0}, {4, 0.1, 0}},
                "pending evaporation");
    // The balance is 1.2 condensed less 0.5 evaporated.
    EXPECT_NEAR(s.totalW, 0.7, 1e-12);
}

TEST(PlaceCondensate, CondensateBetweenTwoStoringLayersGoesToTheColderAir) {
    struct Row { double theta1, theta2; int wetLayer; };
    // Equal air temperatures count as side 2 being the colder, so the tie has a fixed result.
    for (Row row : {Row{0, 20, 1}, Row{20, 0, 2}, Row{10, 10, 2}}) {
        RunState s = stateOf({storing(), storing()}, row.theta1, row.theta2);
        s.interfaces[2].netCond = 0.5;   // half of one layer
        placeCondensate(s);
        // either way the wet part next to interface 2 is sub-layer 2
        ASSERT_EQ(s.subLayerCount, 3) << row.theta1 << " " << row.theta2;
        EXPECT_EQ(s.subLayers[2].layer, row.wetLayer) << row.theta1 << " " << row.theta2;
        EXPECT_EQ(s.subLayers[2].w, 10) << row.theta1 << " " << row.theta2;
        EXPECT_NEAR(s.subLayers[2].d, 0.05, 1e-15) << row.theta1 << " " << row.theta2;
    }
}

TEST(PlaceCondensate, DryingDrawsOnTheWetSideAndMovesTheFrontInwards) {
    struct Row {
        double w1, w2, theta1, theta2, amount;   // drying at interface 2
        std::vector<Part> parts;
        double dropped;
        const char* why;
    };
    // Taking 0.4 kg/m2 at 10 kg/m3 dries 0.04 m next to interface 2 and leaves 0.06 m wet. A layer
    // above WC is lowered instead of cut: 30 - 0.4 / 0.1 = 26. In the last row the layer has only
    // 1 kg/m2 to give, so 0.5 of the 1.5 is dropped.
    const Row rows[] = {
        {10, 0, 0, 20, -0.4, {{1, 0.06, 10}, {1, 0.04, 0}, {2, 0.1, 0}}, 0,
         "only the left one is wet: its front moves away from the interface"},
        {0, 10, 20, 0, -0.4, {{1, 0.1, 0}, {2, 0.04, 0}, {2, 0.06, 10}}, 0,
         "only the right one is wet"},
        {10, 10, 20, 0, -0.4, {{1, 0.06, 10}, {1, 0.04, 0}, {2, 0.1, 10}}, 0,
         "both wet: the warmer side 1"},
        {10, 10, 0, 20, -0.4, {{1, 0.1, 10}, {2, 0.04, 0}, {2, 0.06, 10}}, 0,
         "both wet: the warmer side 2"},
        {10, 10, 10, 10, -0.4, {{1, 0.1, 10}, {2, 0.04, 0}, {2, 0.06, 10}}, 0,
         "both wet, equal air: side 2"},
        {30, 0, 0, 20, -0.4, {{1, 0.1, 26}, {2, 0.1, 0}}, 0, "above WC it stays whole"},
        {10, 0, 0, 20, -1.5, {{1, 0.1, 0}, {2, 0.1, 0}}, 0.5,
         "dried out; beyond the surface nothing can give the rest"},
    };
    for (const Row& row : rows) {
        RunState s = stateOf({storing(0.1, 10, row.w1), storing(0.1, 10, row.w2)}, row.theta1,
                             row.theta2);
        s.interfaces[2].netCond = row.amount;
        placeCondensate(s);
        expectParts(s, row.parts, row.why);
        EXPECT_NEAR(s.droppedInLayers, row.dropped, 1e-12) << row.why;
        // Dropped drying was never taken out of the wall, so the water balance closes only with
        // it: in the last row 0 - 0.5 equals 1 - 1.5.
        EXPECT_NEAR(s.totalW - row.dropped, 0.1 * (row.w1 + row.w2) + row.amount, 1e-12)
            << row.why;
    }
}

TEST(PlaceCondensate, DryingPassesTheDeficitOnIntoTheNextStoringLayer) {
    RunState s = stateOf({plain(), storing(0.1, 10, 10), storing(0.1, 10, 10), plain()});
    s.interfaces[2].netCond = -1.3;
    placeCondensate(s);
    // Layer 2 gives its 1 kg/m2, and the remaining 0.3 dries 0.03 m of layer 3 on the side facing
    // layer 2.
    expectParts(s, {{1, 0.1, 0}, {2, 0.1, 0}, {3, 0.03, 0}, {3, 0.07, 10}, {4, 0.1, 0}},
                "deficit passed on");
    EXPECT_EQ(s.droppedInLayers, 0);
}

TEST(MoveMoisture, CurrentInterfaceFollowsCutsTowardsSideOne) {
    struct Row { double amount; int j, s; int after; };
    // wetting and drying cuts of sub-layer 2, seen from interface 3 (s = -1,
    // the cut lies left of it) and from interface 2 (s = +1, right of it)
    for (Row row : {Row{0.1, 2, -1, 4}, Row{0.1, 2, +1, 2}, Row{-0.4, 2, -1, 4}, Row{-0.4, 2, +1, 2}}) {
        // Drying needs a wet layer to cut. Both amounts are below the 1 kg/m2 of a full layer, so
        // either one leaves a wet and a dry part.
        const double WA = row.amount < 0 ? 10 : 0;
        RunState s = stateOf({plain(), storing(0.1, 10, WA), plain()});
        // This is set before the call because the cut renumbers it. The new interface gets number
        // 3: with s = -1 it pushes the current one from 3 to 4, with s = +1 the current one lies
        // left of the cut and stays 2.
        s.currentInterface = row.s < 0 ? 3 : 2;
        moveMoisture(s, row.amount, row.j, row.s);
        EXPECT_EQ(s.subLayerCount, 4) << row.amount << " " << row.s;
        EXPECT_EQ(s.currentInterface, row.after) << row.amount << " " << row.s;
    }
}

TEST(PlaceCondensate, StoringLayerWithoutCriticalContentTakesWaterWithoutCuts) {
    // Neither value gives a content at which a wet zone could form, so the water spreads over the
    // whole sub-layer: 0.1 / 0.1 = 1.
    for (double WC : {0.0, NOT_GIVEN}) {
        RunState s = stateOf({plain(), storing(0.1, WC), plain()});
        s.interfaces[2].netCond = 0.1;
        placeCondensate(s);
        expectParts(s, {{1, 0.1, 0}, {2, 0.1, 1}, {3, 0.1, 0}}, "takes it all");
        // The state carries on from the call before: 0.04 kg/m2 over 0.1 m lower the content from
        // 1 to 0.6, drawn this time from the right face.
        s.interfaces[3].netCond = -0.04;
        placeCondensate(s);
        expectParts(s, {{1, 0.1, 0}, {2, 0.1, 0.6}, {3, 0.1, 0}}, "dries in place");
        // Only 0.06 kg/m2 are left in the layer, so 0.44 of the 0.5 find no source.
        s.interfaces[3].netCond = -0.5;
        placeCondensate(s);
        expectParts(s, {{1, 0.1, 0}, {2, 0.1, 0}, {3, 0.1, 0}}, "dries out");
        EXPECT_NEAR(s.droppedInLayers, 0.44, 1e-12);
    }
    // between two of them condensate passes through and is kept whole
    RunState s = stateOf({plain(), storing(0.1, 0), storing(0.1, 0), plain()});
    s.interfaces[2].netCond = 0.3;
    placeCondensate(s);
    // The count, the sum and the sign of the contents are checked, but not which of the two layers
    // ends up with the water.
    EXPECT_EQ(s.subLayerCount, 4);
    EXPECT_NEAR(s.totalW, 0.3, 1e-12);
    for (int j = 1; j <= 4; ++j) EXPECT_GE(s.subLayers[j].w, 0);
}

TEST(CutSubLayer, The31stSubLayerStopsTheRun) {
    Construction c = test::makeConstruction({storing()});
    // The table is filled to its limit with one sub-layer per layer, so the first cut already
    // needs one place too many. recomputeAfterLoad comes last because N and the layers are changed
    // by hand here.
    c.N = kMaxLayers;
    for (int i = 2; i <= kMaxLayers; ++i) c.layers[i] = c.layers[1];
    recomputeAfterLoad(c);
    struct Row { double amount, WA; const char* text; };
    for (Row row : {Row{0.1, 0, "too much layers - stop"}, Row{-0.4, 10, "too much layers"}}) {
        // WA has to be set before initRunState, which starts the state from it: dry layers for the
        // wetting row, layers full to WC for the drying row.
        for (int i = 1; i <= kMaxLayers; ++i) c.layers[i].WA = row.WA;
        RunState s;
        initRunState(s, c);
        s.interfaces[1].netCond = row.amount;   // into sub-layer 1 from the surface
        try {
            placeCondensate(s);
            ADD_FAILURE() << "no stop for " << row.text;
        } catch (const TooManyLayers& stop) {
            // Wetting and drying stop with different texts, and wetting() must agree with the sign
            // of the amount.
            EXPECT_EQ(std::string(stop.what()), row.text);
            EXPECT_EQ(stop.wetting(), row.amount > 0);
        }
        // The stop has to come before the table is changed, so both counts are still those of the
        // uncut wall.
        EXPECT_EQ(s.subLayerCount, kMaxLayers);
        EXPECT_EQ(s.interfaceCount, kMaxLayers + 1);
    }
}

TEST(MergeSubLayers, JoinsEqualPartsOfOneLayer) {
    struct Row {
        std::vector<Part> before;
        std::vector<Part> after;
        const char* why;
    };
    // Joining keeps the water: (0.02 * 10 + 0.06 * 20) / 0.08 = 17.5. Parts join only within one
    // layer and only if both are wet or both are dry; averaging a dry part into a wet one would
    // lose the wet front.
    const Row rows[] = {
        {{{1, 0.1, 0}, {2, 0.03, 0}, {2, 0.07, 0}}, {{1, 0.1, 0}, {2, 0.1, 0}}, "two dry parts"},
        {{{2, 0.02, 10}, {2, 0.06, 20}, {2, 0.02, 0}},
         {{2, 0.08, 17.5}, {2, 0.02, 0}},
         "two wet parts at their weighted mean; the dry one stays apart"},
        {{{2, 0.02, 10}, {2, 0.06, 0}}, {{2, 0.02, 10}, {2, 0.06, 0}}, "wet and dry stay"},
        {{{1, 0.1, 10}, {2, 0.1, 10}}, {{1, 0.1, 10}, {2, 0.1, 10}}, "different layers stay"},
        {{{2, 0.01, 0}, {2, 0.02, 0}, {2, 0.03, 0}, {2, 0.04, 0}}, {{2, 0.1, 0}},
         "a run of parts joins into one"},
    };
    for (const Row& row : rows) {
        // The table is filled by hand because it has to begin with layers that are already cut.
        RunState s;
        s.subLayerCount = static_cast<int>(row.before.size());
        s.interfaceCount = s.subLayerCount + 1;
        for (int j = 1; j <= s.subLayerCount; ++j) {
            const Part& p = row.before[j - 1];
            // The third and fourth values are 2 and 3 times the thickness. A joined part must
            // therefore carry their sums, or Z = 3 d would no longer hold.
            s.subLayers[j] = SubLayer{p.layer, p.d, p.d * 2, p.d * 3, p.w};
        }
        // A join removes an interface, so the right surface gets a lower number, 3 instead of 4 in
        // the first case, and its water has to move along.
        s.interfaces[s.interfaceCount].stored = 0.25;   // the right surface keeps its water
        mergeSubLayers(s);
        expectParts(s, row.after, row.why);
        EXPECT_EQ(s.interfaces[s.interfaceCount].stored, 0.25) << row.why;
        double W = 0;
        for (const Part& p : row.before) W += p.d * p.w;
        // mergeSubLayers is called alone here, so the totals are worked out before they are
        // compared.
        updateTotals(s);
        EXPECT_NEAR(s.totalW, W, 1e-15) << row.why;
        for (int j = 1; j <= s.subLayerCount; ++j)
            EXPECT_NEAR(s.subLayers[j].Z, 3 * s.subLayers[j].d, 1e-15) << row.why;
    }
}

} // namespace
} // namespace vaprix
