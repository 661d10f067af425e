// The block method against figures computed outside the program: the
// independent figures for the three examples, and a second reading of the
// rules (a taut string drawn by least slope from the inside, the two-plane
// sequence written out by hand) for one construction of each verdict.
#include "assess_fixture.h"

#include <gtest/gtest.h>

namespace vaprix::test {
namespace {

// Dereferenced without a check, so the data file must hold the block method's row. The reference
// stays valid because standards() keeps its data in a static.
const BlockMethodData& din() { return *standards().blockMethod(); }

BlockAssessment assess(const Project& p) { return assessBlockMethod(p, din()); }

TEST(BlockMethod, TheExamplesGiveTheirIndependentFigures) {
    const BlockAssessment demo = assess(example("demo", "VAPRWORK"));
    EXPECT_EQ(demo.verdict, Verdict::Fails);
    EXPECT_EQ(demo.reason, "criteria not met: 1, 3");
    // The demo file does not state its indoor side, so fromFile is false and side 2 has to come
    // from the climate's coldest period.
    EXPECT_EQ(demo.indoor.side, 2);
    EXPECT_FALSE(demo.indoor.fromFile);
    EXPECT_EQ(demo.indoor.coldestPeriod, 4) << "January";
    ASSERT_EQ(demo.planes.size(), 1u);
    const BlockPlane& plane = demo.planes[0];
    EXPECT_EQ(plane.place.where, "IF 2") << "rock wool / clinker";
    // The tolerances are half a unit of the last digit of each independent figure: -3.70 is held
    // to 0.005 and 0.548 to 0.0005.
    EXPECT_NEAR(plane.theta, -3.70, 0.005);
    EXPECT_NEAR(plane.Mc, 0.548, 0.0005);
    EXPECT_NEAR(plane.Mev, 0.460, 0.0005);
    EXPECT_FALSE(plane.dries);
    // What remains is the condensed less the evaporable water, here about 0.548 - 0.460 = 0.088,
    // so the plane does not dry.
    EXPECT_NEAR(plane.left, plane.Mc - plane.Mev, 1e-12);

    const BlockAssessment roof = assess(example("flat-roof", "FLATROOF"));
    EXPECT_EQ(roof.verdict, Verdict::Passes);
    EXPECT_EQ(roof.psatPlane, 2000) << "a roof in the sun";
    ASSERT_EQ(roof.planes.size(), 1u);
    EXPECT_EQ(roof.planes[0].place.where, "IF 2") << "under the top membrane";
    EXPECT_NEAR(roof.planes[0].Mc, 0.0089, 0.00005);
    EXPECT_NEAR(roof.planes[0].Mev, 0.0234, 0.00005);
    EXPECT_TRUE(roof.planes[0].dries);
    // Drying is linear over the 90 days of evaporation: 90 * 0.0089 / 0.0234 is about 34 days.
    EXPECT_NEAR(roof.planes[0].daysDry, 90 * roof.planes[0].Mc / roof.planes[0].Mev, 1e-9);

    const BlockAssessment capillary = assess(example("capillary-wall", "CAPWALL"));
    EXPECT_EQ(capillary.verdict, Verdict::NotApplicable);
    EXPECT_EQ(capillary.reason, "retrofitted internal insulation: outside the method's scope; assess by "
                                "hygrothermal simulation to DIN 4108-3 Annex D / EN 15026");
}

// The sd values (thickness times mu) are 0.15, 0.1, 1, 0.1 and 10 from the inside, 11.35 together.
// The foil and the render are the tight layers, and water condenses on the inner face of each: at
// sd 0.25 and at sd 1.35.
const std::vector<LayerSpec> kTwoPlanes = {{"Plaster", 0.015, 0.7, 10}, {"Min wool", 0.1, 0.04, 1},
                                           {"Foil", 0.001, 0.2, 1000},  {"Min wool 2", 0.1, 0.04, 1},
                                           {"Render", 0.02, 0.87, 500}};
// With sd values of 0.02, 0.5 and 0.4 no thin tight layer stands out, and the condensation spreads
// through part of the core instead of staying in one plane.
const std::vector<LayerSpec> kZone = {{"In", 0.02, 0.5, 1}, {"Core", 0.1, 0.3, 5}, {"Out", 0.02, 0.5, 20}};
// Three tight layers, each behind a mineral wool, give three separate planes, one more than the
// method has a rule for.
const std::vector<LayerSpec> kThreePlanes = {
    {"Plaster", 0.015, 0.7, 10}, {"MW0", 0.02, 0.04, 1}, {"T1", 0.002, 0.2, 100}, {"MW2", 0.1, 0.04, 1},
    {"T3", 0.002, 0.2, 2000},    {"MW4", 0.04, 0.04, 1}, {"T5", 0.02, 0.2, 100},  {"MW6", 0.02, 0.04, 1},
    {"Out", 0.02, 0.8, 2000}};
// The foil alone has sd 0.0002 * 500000 = 100 of about 100.5 in total, which keeps the vapour
// pressure outside it low enough for no condensation.
const std::vector<LayerSpec> kBarrier = {
    {"Plaster", 0.015, 0.7, 10, 1}, {"PE", 0.0002, 0.2, 500000}, {"MW", 0.16, 0.04, 1}, {"Render", 0.02, 0.87, 10, 1}};
// Only the outer fibre board takes the density given; the OSB keeps 650. Passing NOT_GIVEN thus
// leaves exactly one wood layer without its density.
std::vector<LayerSpec> timberWall(double boardDensity) {
    return {{"Gypsum", 0.0125, 0.25, 8, 1},
            {"OSB", 0.015, 0.13, 40, 0, WoodKind::Board, 650},
            {"MW", 0.16, 0.04, 1},
            {"Fibre board", 0.04, 0.05, 10, 1, WoodKind::Board, boardDensity}};
}

// One construction for each verdict, with the figures of the second reading.
TEST(BlockMethod, EachVerdictWithItsFigures) {
    struct Case {
        const char* what;
        Project project;
        Verdict verdict;
        const char* reason;
        // Left empty where the method ends without planes; the test then expects a.planes to be
        // empty too.
        std::vector<double> Mc, Mev;   // per place, from the inside
        std::vector<const char*> where;
    };
    Project ventilatedFirst = wall(kBarrier);
    // wall() puts the inside layer last by default, so index N is the plaster, named as layer 4 in
    // the expected reason.
    ventilatedFirst.construction.layers[ventilatedFirst.construction.N].ventilated = true;   // the inside layer
    Project noSide = wall(kBarrier);
    noSide.construction.indoorSide = 0;
    // With IN at 0 the side would be taken from the temperatures. Making both sides equal in every
    // period removes that clue as well.
    for (int m = 1; m <= noSide.boundary.P; ++m) noSide.boundary.periods[m].t1 = noSide.boundary.periods[m].t2;
    std::vector<LayerSpec> woodWithoutDensity = timberWall(NOT_GIVEN);
    // a timber cladding outside the ventilated layer is no part of the element: its density is not asked
    std::vector<LayerSpec> clad = timberWall(250);
    clad.push_back({"Air, vented", 0.03, 0.17, 1});
    clad.push_back({"Cladding", 0.02, 0.13, 50, 0, WoodKind::Solid});
    Project cladded = wall(clad);
    // The cladding makes six layers, numbered in the file from the outside: the cladding is 1 and
    // the vented air 2. The two extra layers also move the plane from IF 2 to IF 4, while its Mc
    // and Mev stay those of the plain wall.
    cladded.construction.layers[2].ventilated = true;
    const Case cases[] = {
        {"two planes, the inner dries first and the outer then to both sides", wall(kTwoPlanes), Verdict::Fails,
         "criteria not met: 1, 2, 3", {0.190277, 0.822276}, {3.110400, 0.618523}, {"IF 4", "IF 2"}},
        {"a zone in the core, from inside it to its outer face", wall(kZone), Verdict::Fails,
         "criteria not met: 2, 3",
         {1.386544}, {3.466991}, {"LA 2 - IF 2"}},
        {"three planes", wall(kThreePlanes), Verdict::NotCovered,
         "3 separate planes or zones; the method has no rule for more than 2", {}, {}, {}},
        {"a vapour barrier inside", wall(kBarrier), Verdict::NoCondensation, "", {}, {}, {}},
        {"wood board within its limit", wall(timberWall(250)), Verdict::Passes, "", {0.159720}, {2.848186}, {"IF 2"}},
        {"the same behind a ventilated cladding without its density", cladded, Verdict::Passes, "", {0.159720},
         {2.848186}, {"IF 4"}},
        {"wood board of low density beyond it", wall(timberWall(100)), Verdict::Fails, "criteria not met: 4",
         {0.159720}, {2.848186}, {"IF 2"}},
        {"a wood layer without its density", wall(woodWithoutDensity), Verdict::InputMissing,
         "layer 1 (Fibre board): dry density RHO of its wood", {}, {}, {}},
        {"no indoor side", noSide, Verdict::InputMissing,
         "the indoor side (IN 1 or IN 2): the boundary conditions' coldest period does not tell it", {}, {}, {}},
        {"nothing inside the ventilated layer", ventilatedFirst, Verdict::NotApplicable,
         "no layer is left inside the ventilated air layer, layer 4 (Plaster)", {}, {}, {}},
        {"a green roof", wall(kBarrier, 2, ElementKind::RoofGreen), Verdict::NotApplicable,
         "green roof: outside the method's scope; assess by hygrothermal simulation to DIN 4108-3 Annex D / EN 15026",
         {}, {}, {}},
        {"condensation on the inside surface", wall({{"Concrete", 0.2, 2.1, 80}}), Verdict::NotApplicable,
         "water condenses on the inside surface (theta 3.78 C, psat 800 Pa): the method presumes a surface free of it",
         {}, {}, {}},
    };
    for (const Case& k : cases) {
        const BlockAssessment a = assess(k.project);
        EXPECT_EQ(a.verdict, k.verdict) << k.what << ": " << a.reason;
        EXPECT_EQ(a.reason, k.reason) << k.what;
        // An assertion, not an expectation, because the loop below indexes a.planes by the
        // expected count.
        ASSERT_EQ(a.planes.size(), k.Mc.size()) << k.what;
        for (std::size_t i = 0; i < k.Mc.size(); ++i) {
            EXPECT_NEAR(a.planes[i].Mc, k.Mc[i], 1e-6) << k.what;
            EXPECT_NEAR(a.planes[i].Mev, k.Mev[i], 1e-6) << k.what;
            EXPECT_EQ(a.planes[i].place.where, k.where[i]) << k.what;
        }
    }
}

// The sequence of the evaporation period for two planes, by hand: the inner
// plane dries to the inside in t1 = Mc1 / r1, meanwhile the outer one to the
// outside at r2, then at r2' to both sides.
TEST(BlockMethod, TwoPlanesEvaporateInTheirSequence) {
    const BlockAssessment a = assess(wall(kTwoPlanes));
    ASSERT_EQ(a.planes.size(), 2u);
    // T is the evaporation period in seconds: 2160 h, or 90 days, which makes 7776000 s.
    const double d0 = 2e-10, dp = 1700 - 1200, T = 2160 * 3600.0;
    const double sdTotal = 0.15 + 0.1 + 1 + 0.1 + 10;
    const BlockPlane& inner = a.planes[0];
    const BlockPlane& outer = a.planes[1];
    // The sd from the inside surface up to each plane: 0.15 + 0.1 for the inner one, and the
    // foil's 1 and the second wool's 0.1 more for the outer one.
    EXPECT_NEAR(inner.sdInside, 0.25, 1e-12);
    EXPECT_NEAR(outer.sdInside, 1.35, 1e-12);
    // d0 * dp is 1e-7, so r1 is 4e-7 through sd 0.25 and r2 is 1e-8 through the render's sd 10.
    // Once the inner plane is dry, the way inwards through sd 1.35 opens too, and r2both is about
    // 8.41e-8.
    const double r1 = d0 * dp / 0.25, r2 = d0 * dp / (sdTotal - 1.35);
    const double r2both = d0 * dp * (1 / 1.35 + 1 / (sdTotal - 1.35));
    const double t1 = inner.Mc / r1;
    // The two-stage sum for the outer plane holds only if the inner one dries within the period.
    // Here t1 is 0.190277 / 4e-7, about 475700 s or 5.5 days.
    ASSERT_LT(t1, T);
    EXPECT_TRUE(inner.dries);
    EXPECT_NEAR(inner.daysDry, t1 / 86400, 1e-9);
    // Mev is what could evaporate in the whole period, not only until the plane is dry: 4e-7 *
    // 7776000 = 3.1104.
    EXPECT_NEAR(inner.Mev, r1 * T, 1e-12);
    // About 0.0048 in the first stage and 0.6138 in the second. That is less than the 0.822276
    // condensed, so the outer plane stays wet.
    EXPECT_NEAR(outer.Mev, r2 * t1 + r2both * (T - t1), 1e-12);
    EXPECT_NEAR(outer.Mev, 0.618523, 1e-6) << "the second reading";
    EXPECT_FALSE(outer.dries);
    EXPECT_NEAR(a.McTotal, 0.190277 + 0.822276, 1e-6);
    // criterion 3 holds at the inner plane and fails at the outer one
    int failed = 0;
    for (const Criterion& k : a.criteria)
        if (k.number == 3 && !k.met) {
            // Counted as well as located, so that neither a missing nor an additional failure goes
            // unnoticed.
            ++failed;
            EXPECT_EQ(k.where.substr(0, 4), "IF 2");
        }
    EXPECT_EQ(failed, 2) << "the mineral wool and the render beside it";
}

// A plane at a boundary is the same however finely the layers are cut: the
// second reading without slices gives these too.
TEST(BlockMethod, PlanesAtBoundariesAreThoseOfTheUncutLayers) {
    const BlockAssessment a = assess(wall(kThreePlanes));
    ASSERT_EQ(a.condensation.places.size(), 3u);
    // Sums of thickness times mu from the inside to the outer face of a wool: 0.15 + 0.02 + 0.2 +
    // 0.1 = 0.47 for MW2, then 4 + 0.04 more for MW4 and 2 + 0.02 more for MW6.
    const double sd[] = {0.47, 4.51, 6.53};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(a.condensation.places[i].zone());
        EXPECT_NEAR(a.condensation.places[i].sd, sd[i], 1e-12);
        // A number other than 0 marks a point on a layer boundary, so the place does not sit on a
        // cut within a layer.
        EXPECT_NE(a.condensation.points[a.condensation.places[i].first].interfaceNumber, 0);
    }
}

TEST(BlockMethod, TheWoodCriterionIsTheMoistureIncreaseOfTheBoard) {
    const BlockAssessment a = assess(wall(timberWall(100)));
    const Criterion* wood = nullptr;
    // Criterion 4 may be listed where it does not apply, so those entries are skipped.
    for (const Criterion& k : a.criteria)
        if (k.number == 4 && k.applies) wood = &k;
    ASSERT_NE(wood, nullptr);
    EXPECT_EQ(wood->where, "IF 2 LA 1");
    // The water is related to the board's dry mass, density times thickness: 0.15972 / (100 *
    // 0.04) is about 3.99 %, above the limit of 3. At the density of 250 used for the passing case
    // it is about 1.6 %.
    EXPECT_NEAR(wood->value, 0.159720 / (100 * 0.04) * 100, 1e-4);
    EXPECT_EQ(wood->limit, 3) << "a wood-based board";
    EXPECT_FALSE(wood->met);
}

// Seen from the other side, with IN and the climate mirrored, a
// construction gives the same figures; only the interfaces' numbers turn.
TEST(BlockMethod, SidesSwappedGiveTheSameAssessment) {
    for (const Project& p : {example("demo", "VAPRWORK"), example("flat-roof", "FLATROOF"), wall(kTwoPlanes),
                             wall(kZone), wall(timberWall(100))}) {
        const BlockAssessment a = assess(p), b = assess(swapped(p));
        EXPECT_EQ(a.verdict, b.verdict);
        // The sides are 1 and 2, so 3 minus one gives the other.
        EXPECT_EQ(a.indoor.side, 3 - b.indoor.side);
        ASSERT_EQ(a.planes.size(), b.planes.size());
        for (std::size_t i = 0; i < a.planes.size(); ++i) {
            // Planes are listed from the inside, so equal indexes mean the same plane in both
            // runs. The place names are left out of the comparison because they contain the
            // interface numbers.
            EXPECT_DOUBLE_EQ(a.planes[i].Mc, b.planes[i].Mc);
            EXPECT_DOUBLE_EQ(a.planes[i].Mev, b.planes[i].Mev);
            EXPECT_DOUBLE_EQ(a.planes[i].place.sd, b.planes[i].place.sd);
        }
        ASSERT_EQ(a.criteria.size(), b.criteria.size());
        for (std::size_t i = 0; i < a.criteria.size(); ++i) {
            EXPECT_EQ(a.criteria[i].met, b.criteria[i].met);
            EXPECT_DOUBLE_EQ(a.criteria[i].value, b.criteria[i].value);
        }
    }
}

} // namespace
} // namespace vaprix::test
