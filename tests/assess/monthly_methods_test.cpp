// The monthly methods against a second reading of their rules outside the
// program (the surface method by bisection of the saturation law; the
// interstitial method with a taut string drawn by least slope from the
// inside, booking each month at each point).
#include "assess_fixture.h"

#include <gtest/gtest.h>

namespace vaprix::test {
namespace {

// Like din(), this relies on the delivered standards holding the method; a null pointer would be
// dereferenced here.
const MonthlyMethodData& iso() { return *standards().monthlyMethod(); }

// Layers run from the inside. The board's sd is 0.015*200 = 3 m against 0.0125*8 = 0.1 m for the
// gypsum, so vapour enters far more easily than it leaves.
const std::vector<LayerSpec> kTimber = {{"Gypsum", 0.0125, 0.25, 8}, {"MW", 0.16, 0.04, 1}, {"OSB", 0.015, 0.13, 200}};
// The foil's sd of 0.0002*500000 = 100 m on the warm side keeps the vapour out, which makes this
// the wall without condensation.
const std::vector<LayerSpec> kBarrier = {
    {"Plaster", 0.015, 0.7, 10}, {"PE", 0.0002, 0.2, 500000}, {"MW", 0.16, 0.04, 1}, {"Render", 0.02, 0.87, 10}};
// The sd values are 0.02, 0.5 and 0.4 m, with no single tight sheet, so condensate spreads over a
// zone rather than one plane.
const std::vector<LayerSpec> kZone = {{"In", 0.02, 0.5, 1}, {"Core", 0.1, 0.3, 5}, {"Out", 0.02, 0.5, 20}};
// The foil (sd 1 m) and the render (sd 10 m) each hold vapour back behind a layer of wool, giving
// two planes where it can condense.
const std::vector<LayerSpec> kTwoPlanes = {{"Plaster", 0.015, 0.7, 10}, {"Min wool", 0.1, 0.04, 1},
                                           {"Foil", 0.001, 0.2, 1000},  {"Min wool 2", 0.1, 0.04, 1},
                                           {"Render", 0.02, 0.87, 500}};

// The two methods order their months differently: the surface list follows the climate's periods
// from October, the interstitial list begins at its own start month. Index 3 is therefore January
// in the first and February in the second.
TEST(MonthlyMethods, TheDemoWallMonthByMonth) {
    const IsoAssessment a = assessMonthlyMethods(example("demo", "VAPRWORK"), iso());
    const SurfaceAssessment& s = a.surface;
    EXPECT_EQ(s.verdict, Verdict::Meets);
    ASSERT_EQ(s.months.size(), 12u);
    // Asserted rather than expected, because the lines below read this month by its fixed index.
    ASSERT_EQ(s.designMonth, 3);
    EXPECT_EQ(s.months[3].name, "January");
    EXPECT_NEAR(s.months[3].thetaSiMin, 12.6314, 5e-5);
    EXPECT_NEAR(s.months[3].fRsiMin, 0.649117, 5e-7);
    EXPECT_NEAR(s.months[3].fRsiMin100, 0.489319, 5e-7);
    EXPECT_NEAR(s.fRsi, 0.918414, 5e-7);
    EXPECT_TRUE(s.condensationFree);

    // a month without vapour in the room asks nothing of the surface
    Project dryRoom = example("demo", "VAPRWORK");
    // Periods count from 1 and the surface months from 0, so periods[4] is months[3], January.
    dryRoom.boundary.periods[4].p2 = 0;
    const SurfaceAssessment dry = assessMonthlyMethods(dryRoom, iso()).surface;
    EXPECT_FALSE(dry.months[3].defined);
    // January keeps its entry but is passed over, and the design month moves to the next most
    // demanding one.
    EXPECT_EQ(dry.months[dry.designMonth].name, "December");

    const InterstitialAssessment& in = a.interstitial;
    EXPECT_EQ(in.verdict, Verdict::CondensationEvaporates);
    EXPECT_EQ(in.Rsi, 0.13) << "a wall: heat flows horizontally";
    // Counted from 1 in the order of the climate's periods, unlike designMonth, which is an index
    // from 0.
    EXPECT_EQ(in.startMonth, 2) << "November, after a dry October";
    // The running total at the end of each month from November on: it peaks in March, the fifth,
    // and is back to 0 in August, the tenth.
    const double total[] = {0.07281, 0.19805, 0.34100, 0.45278, 0.52424, 0.51121,
                            0.46469, 0.33496, 0.13439, 0,       0,       0};
    ASSERT_EQ(in.months.size(), 12u);
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(in.months[i].MaTotal, total[i], 5e-6) << in.months[i].name;
    EXPECT_EQ(in.months[0].name, "November");
    EXPECT_NEAR(in.largestMa, 0.52424, 5e-6);
    EXPECT_EQ(in.months[in.largestMonth].name, "March");
    EXPECT_EQ(in.largestWhere, "IF 2");
    EXPECT_EQ(in.months[in.dryMonth].name, "August");
    ASSERT_EQ(in.months[5].places.size(), 1u);
    // The month's own change, negative when drying: April's total less March's, 0.51121 - 0.52424
    // = -0.01303.
    EXPECT_NEAR(in.months[5].places[0].gc, -0.01303, 5e-6) << "April evaporates";
}

// One construction for each verdict of the interstitial method, and the
// surface method's two.
TEST(MonthlyMethods, EachVerdictWithItsFigures) {
    struct Case {
        const char* what;
        Project project;
        Verdict surface, interstitial;
        // Counted from 1 with October first, so 2 is November and 3 December; 0 stands for no
        // condensation at all.
        int startMonth;
        // Above 0 in just the two cases that accumulate; the zone wets and dries again within the
        // year, so it expects 0.
        double leftAfterYear;
        double largestTotal;
    };
    const Case cases[] = {
        {"a board too tight outside", wall(kTimber), Verdict::Meets, Verdict::Accumulates, 2, 0.103694, 4.328443},
        {"two planes, the outer one not dry", wall(kTwoPlanes), Verdict::Meets, Verdict::Accumulates, 2, 0.054267,
         0.871475},
        {"a zone that dries by April", wall(kZone), Verdict::DoesNotMeet, Verdict::CondensationEvaporates, 3, 0,
         0.387409},
        {"a vapour barrier inside", wall(kBarrier), Verdict::Meets, Verdict::NoCondensation, 0, 0, 0},
        {"a bare concrete wall", wall({{"Concrete", 0.2, 2.1, 80}}), Verdict::DoesNotMeet, Verdict::NoCondensation, 0,
         0, 0},
    };
    for (const Case& k : cases) {
        const IsoAssessment a = assessMonthlyMethods(k.project, iso());
        EXPECT_EQ(a.surface.verdict, k.surface) << k.what;
        EXPECT_EQ(a.interstitial.verdict, k.interstitial) << k.what << ": " << a.interstitial.reason;
        EXPECT_EQ(a.interstitial.startMonth, k.startMonth) << k.what;
        EXPECT_NEAR(a.interstitial.leftAfterYear, k.leftAfterYear, 5e-6) << k.what;
        EXPECT_NEAR(a.interstitial.largestTotal, k.largestTotal, 5e-6) << k.what;
    }
}

TEST(MonthlyMethods, WhatTheMethodsCannotTake) {
    Project eleven = example("demo", "VAPRWORK");
    // Only the count changes; the twelfth period stays in the array, so the refusal must come from
    // P itself.
    eleven.boundary.P = 11;
    Project notGiven = example("demo", "VAPRWORK");
    // Not the same as a pressure of 0, which merely leaves that month undefined in the test above;
    // a missing value stops both methods.
    notGiven.boundary.periods[4].p2 = NOT_GIVEN;
    Project ventilated = example("demo", "VAPRWORK");
    // Layers are numbered from the outside, so layer 4 is the innermost and nothing remains on its
    // room side to assess.
    ventilated.construction.layers[4].ventilated = true;   // the plaster, inside
    const struct {
        const char* what;
        Project project;
        Verdict verdict;
        const char* reason;
    } cases[] = {
        {"eleven periods", eleven, Verdict::InputMissing, "12 monthly periods in the boundary conditions (they have 11)"},
        {"a pressure not given", notGiven, Verdict::InputMissing,
         "the length, temperatures and vapour pressures of January"},
        {"nothing inside the ventilated layer", ventilated, Verdict::NotApplicable,
         "no layer is left inside the ventilated air layer, layer 4 (Lime plaster)"},
    };
    for (const auto& k : cases) {
        const IsoAssessment a = assessMonthlyMethods(k.project, iso());
        // Both methods must refuse alike, with the same verdict and the same words, so one loop
        // checks the pair.
        for (const auto& [verdict, reason] : {std::pair{a.surface.verdict, a.surface.reason},
                                              std::pair{a.interstitial.verdict, a.interstitial.reason}}) {
            EXPECT_EQ(verdict, k.verdict) << k.what;
            EXPECT_EQ(reason, k.reason) << k.what;
        }
        EXPECT_TRUE(a.interstitial.months.empty()) << k.what;
    }
}

// Roofs and ceilings lose their heat upwards; the rest horizontally.
TEST(MonthlyMethods, TheInsideSurfaceResistanceFollowsTheKind) {
    // There are three values rather than two: Ground takes 0.17, the usual figure for heat flowing
    // downwards.
    const struct { ElementKind kind; double Rsi; } cases[] = {
        {ElementKind::Wall, 0.13}, {ElementKind::RoofSun, 0.10}, {ElementKind::Ceiling, 0.10},
        {ElementKind::InternalInsulation, 0.13}, {ElementKind::Ground, 0.17},
    };
    for (const auto& k : cases)
        EXPECT_EQ(assessMonthlyMethods(wall(kTimber, 2, k.kind), iso()).interstitial.Rsi, k.Rsi)
            << elementKindRow(k.kind).word;
}

// The result must not depend on which side of the project is entered as the inside. The four
// projects cover a condensation plane, a zone and a pair of planes.
TEST(MonthlyMethods, SidesSwappedGiveTheSameAssessment) {
    for (const Project& p : {example("demo", "VAPRWORK"), wall(kTimber), wall(kZone), wall(kTwoPlanes)}) {
        const IsoAssessment a = assessMonthlyMethods(p, iso()), b = assessMonthlyMethods(swapped(p), iso());
        EXPECT_EQ(a.surface.verdict, b.surface.verdict);
        EXPECT_DOUBLE_EQ(a.surface.fRsi, b.surface.fRsi);
        EXPECT_EQ(a.interstitial.verdict, b.interstitial.verdict);
        EXPECT_EQ(a.interstitial.startMonth, b.interstitial.startMonth);
        // Stops the test before the loop below could index past the end of the shorter list.
        ASSERT_EQ(a.interstitial.months.size(), b.interstitial.months.size());
        for (std::size_t i = 0; i < a.interstitial.months.size(); ++i)
            EXPECT_NEAR(a.interstitial.months[i].MaTotal, b.interstitial.months[i].MaTotal, 1e-12);
    }
}

} // namespace
} // namespace vaprix::test
