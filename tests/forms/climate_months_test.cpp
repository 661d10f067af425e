/*
 * Tests the calculation that turns a set of linear climate laws into a year of twelve monthly
 * boundary conditions, without any screen or file. The fixture builds a small climate and message
 * table, and generate() runs the steps in order: start the year, write the indoor and outdoor
 * values, then cap the humidity. The same parameter set also steers the comment and file name, the
 * exchange of sides and the refusal of impossible months. Expected values are worked out from the
 * laws in the tests themselves, so a changed coefficient in the fixture carries through to most of
 * them.
 */
#include "forms/climate_months.h"
#include "model/saturation.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace vaprix {
namespace {

// A climate whose every value is different, so that a value taken from the
// wrong place shows.
ClimateData testClimate() {
    ClimateData c;
    c.location = "Berlin";
    // Index 0 is unused, as months, classes and sides count from 1. The outdoor means run from
    // -0.5 in January to 16 in December.
    for (int i = 1; i <= 12; ++i) c.te[i] = -2 + 1.5 * i;
    for (int s = 1; s <= 7; ++s)
        for (int o = 1; o <= 5; ++o) {
            c.A[s][o] = 0.1 * s + 0.01 * o;
            c.B[s][o] = 1 + 0.02 * s + 0.003 * o;
        }
    c.A0 = 0.5;
    c.B0 = 0.9;
    // The leading 0 fills the unused index. The tests expect the outdoor vapour pressure from the
    // last two values: 480 + 45 * te, which is 457.5 for January.
    c.e = {0, 85, -1, 480, 45};
    c.a = 19;
    c.b = 0.2;
    c.x = {0, 700, 1000, 1300, 1600};
    c.y = {0, 30, 20, 10, 0};
    return c;
}

MessageTable testMessages() {
    MessageTable m;
    // Eight codes of two characters, each after one blank, so code n starts at index 3n - 2: "NE"
    // at 4, "NW" at 22. The blanks count; removing one shifts every code after it.
    m.at(116) = " N  NE E  SE S  SW W  NW";
    m.at(169) = "orient.";
    m.at(170) = "incl.";
    m.at(171) = "factor";
    m.at(172) = "indoor";
    const char* months[] = {"January", "February", "March", "April", "May", "June", "July",
                            "August", "September", "October", "November", "December"};
    for (int i = 0; i < 12; ++i) m.at(173 + i) = months[i];
    // Has to follow the loop, which has just put the plain name at 173 + 9.
    m.at(182) = "October, the tenth month";   // cut to 15
    return m;
}

// The order of the members matters: they are initialised as declared, the codes from the messages
// and the start parameters from the codes.
struct ClimateMonths : ::testing::Test {
    MessageTable messages = testMessages();
    OrientationCodes codes{messages};
    ClimateData climate = testClimate();
    ClimateParameters q = startParameters(codes);
    BoundaryConditions b;

    // The cap comes last because it derives phi1 and phi2 from the finished temperatures and
    // pressures of both sides. Indoor and outdoor months write different sides, so those two calls
    // may change places.
    void generate() {
        startClimateYear(b, messages);
        computeIndoorMonths(b, climate, q);
        computeOutdoorMonths(b, climate, q);
        capHumidity(b);
    }
};

TEST_F(ClimateMonths, StartValuesGiveTheVerticalFaceOfTheFirstOrientationAndClass3) {
    EXPECT_EQ(q.outdoorSide, 1);
    EXPECT_EQ(q.inclination, 90);
    EXPECT_EQ(q.orientationCode, "N ");
    EXPECT_EQ(q.F, 1);
    EXPECT_EQ(q.indoorClass, 3);
    generate();
    for (int i = 1; i <= 12; ++i) {
        const Period& p = b.periods[i];
        double te = climate.te[i];
        EXPECT_NEAR(p.t1, climate.A[7][1] + climate.B[7][1] * te, 1e-12) << i;
        EXPECT_DOUBLE_EQ(p.p1, 480 + 45 * te) << i;
        EXPECT_DOUBLE_EQ(p.t2, 19 + 0.2 * te) << i;
        EXPECT_DOUBLE_EQ(p.p2, 1300 + 10 * te) << i;
        EXPECT_DOUBLE_EQ(p.phi1, 100 * p.p1 / saturationPressure(p.t1)) << i;
        EXPECT_DOUBLE_EQ(p.phi2, 100 * p.p2 / saturationPressure(p.t2)) << i;
    }
}

TEST_F(ClimateMonths, TwelveMonthsWithFebruaryOf28AndAQuarterDays) {
    // Values left from an earlier set of conditions, which starting a year must overwrite.
    b.P = 3;
    b.NC = 4;
    b.NS = 10;
    generate();
    EXPECT_EQ(b.P, 12);
    EXPECT_EQ(b.NC, 1);
    EXPECT_EQ(b.NS, 1);
    const double days[] = {31, 28.25, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(b.periods[i].D, days[i - 1]) << i;
    EXPECT_EQ(b.periods[1].name, "January");
    EXPECT_EQ(b.periods[10].name, "October, the te");
    EXPECT_EQ(b.periods[12].name, "December");
}

TEST_F(ClimateMonths, ExposureFactorScalesBetweenTheReferenceLawAndTheTable) {
    q.F = 0.001;
    generate();
    // a thousandth of the way from the reference law to the table's
    for (int i = 1; i <= 12; ++i) {
        double te = climate.te[i];
        double table = climate.A[7][1] + climate.B[7][1] * te, reference = 0.5 + 0.9 * te;
        EXPECT_NEAR(b.periods[i].t1, reference + 0.001 * (table - reference), 1e-12) << i;
        // The two laws are furthest apart in December: 0.21 + 0.243 * 16 is about 4.1 degrees, and
        // a thousandth of that stays under 0.005.
        EXPECT_NEAR(b.periods[i].t1, reference, 0.005) << i;
    }
    q.F = 0.5;
    generate();
    double te = climate.te[4];
    // Halfway between the laws: with te = 4 the table gives 5.282 and the reference 4.1, so April
    // is 4.691.
    EXPECT_NEAR(b.periods[4].t1, (0.5 + climate.A[7][1]) / 2 + te * (0.9 + climate.B[7][1]) / 2, 1e-12);
}

// The reader checks the table's law and the reference law; every factor
// between them gives months between the two, also where the formula's
// rounding does not: coefficients that cancel, laws that reach a bound.
TEST_F(ClimateMonths, NoFactorTakesAMonthOutsideTheTwoLaws) {
    // In the first case both laws give 80.1, the highest temperature allowed, so the smallest
    // rounding upwards would be refused. In the second they give 0 and 20, but doubles near 1e20
    // are 16384 apart, so blending the coefficients before applying te can miss by thousands of
    // degrees.
    struct Case {
        const char* what;
        double A, B, A0, B0, te;
    } cases[] = {
        {"both laws at the upper bound", 65.1, 1.5, 80.1, 0, 10},
        {"large coefficients that cancel", 1e20, -1e19, 20, 0, 10},
    };
    for (const Case& c : cases) {
        climate.A[7][1] = c.A;
        climate.B[7][1] = c.B;
        climate.A0 = c.A0;
        climate.B0 = c.B0;
        climate.te.fill(c.te);
        const double table = c.A + c.B * c.te, reference = c.A0 + c.B0 * c.te;
        int outside = 0, refused = 0;
        // Counting in whole thousandths keeps rounding errors from adding up and makes the last
        // factor exactly 1.
        for (int thousandths = 1; thousandths <= 1000; ++thousandths) {
            q.F = thousandths / 1000.0;
            generate();
            for (int i = 1; i <= 12; ++i)
                if (b.periods[i].t1 < std::min(table, reference) || b.periods[i].t1 > std::max(table, reference))
                    ++outside;
            if (!monthRefusal(b).empty()) ++refused;
        }
        EXPECT_EQ(outside, 0) << c.what;
        EXPECT_EQ(refused, 0) << c.what;
    }
}

TEST_F(ClimateMonths, InclinationClasses) {
    // The classes are 15 degrees wide around 0, 15, 30 and so on to 90, and a value on the border
    // belongs to the upper one: 7.4 is class 1, 7.5 is class 2.
    const std::pair<double, int> cases[] = {
        {0, 1}, {7.4, 1}, {7.5, 2}, {15, 2}, {22.5, 3}, {44, 4}, {52.5, 5}, {82.4, 6}, {82.5, 7}, {90, 7}};
    for (auto [inclination, s] : cases) EXPECT_EQ(inclinationClass(inclination), s) << inclination;
    q.inclination = 7.5;
    generate();
    EXPECT_NEAR(b.periods[1].t1, climate.A[2][1] + climate.B[2][1] * climate.te[1], 1e-12);
}

TEST_F(ClimateMonths, OrientationCodesAndTheirClasses) {
    // East and west mirror each other, so eight codes share five classes. An unknown code gets
    // class 5 just as "S " does; only find(), which returns 0 for it, tells them apart.
    const std::pair<const char*, int> cases[] = {{"N ", 1}, {"NE", 2}, {"E ", 3}, {"SE", 4}, {"S ", 5},
                                                 {"SW", 4}, {"W ", 3}, {"NW", 2}, {"XX", 5}};
    for (auto [code, o] : cases) EXPECT_EQ(codes.orientationClass(code), o) << code;
    EXPECT_EQ(codes.find("XX"), 0);
    EXPECT_EQ(codes.find("NW"), 8);
    // Code and class are separate fields and have to be changed together.
    q.orientationCode = "SW";
    q.orientationClass = 4;
    generate();
    EXPECT_NEAR(b.periods[6].t1, climate.A[7][4] + climate.B[7][4] * climate.te[6], 1e-12);
    // a short message 116 gives blank codes, never a read outside it
    MessageTable shortTable;
    // Six characters hold two codes; the third would start at index 7, past the end.
    shortTable.at(116) = " N  NE";
    OrientationCodes few(shortTable);
    EXPECT_EQ(few.code[2], "NE");
    EXPECT_EQ(few.code[3], "  ");
}

TEST_F(ClimateMonths, HumidityOf99PercentOrMoreIsCappedAt99) {
    b.P = 12;
    // The order is name, days, t1, p1, t2, p2. Both sides start near 50 %, well under the cap:
    // 1169 against a saturation pressure of about 2337 at 20 degrees.
    for (int i = 1; i <= 12; ++i) b.periods[i] = {"", 30, 10, 600, 20, 1169};
    b.periods[1].p1 = 0.995 * saturationPressure(10);    // 99.5 %
    b.periods[2].p2 = 0.99 * saturationPressure(20);     // 99 % exactly
    b.periods[3].p1 = 0.989 * saturationPressure(10);    // stays
    b.periods[4].p2 = 1.2 * saturationPressure(20);      // above saturation
    capHumidity(b);
    EXPECT_EQ(b.periods[1].phi1, 99);
    EXPECT_DOUBLE_EQ(b.periods[1].p1, 0.99 * saturationPressure(10));
    EXPECT_EQ(b.periods[2].phi2, 99);
    EXPECT_NEAR(b.periods[3].phi1, 98.9, 1e-9);
    EXPECT_DOUBLE_EQ(b.periods[3].p1, 0.989 * saturationPressure(10));
    EXPECT_EQ(b.periods[4].phi2, 99);
    EXPECT_DOUBLE_EQ(b.periods[4].p2, 0.99 * saturationPressure(20));
    EXPECT_NEAR(b.periods[5].phi2, 100 * 1169 / saturationPressure(20), 1e-9);
}

TEST_F(ClimateMonths, CommentAndFileNameNameTheChoice) {
    EXPECT_EQ(buildClimateComment(messages, climate, q), "Berlin orient. N  incl.  90 factor 1.0 indoor  3");
    EXPECT_EQ(buildClimateFileName(climate, q), "BeN90C3");
    // Both numbers are rounded for display: 7.5 appears as 8 and 0.001 as 0.0.
    q.inclination = 7.5;
    q.orientationCode = "SW";
    q.F = 0.001;
    q.indoorClass = 1;
    EXPECT_EQ(buildClimateComment(messages, climate, q), "Berlin orient. SW incl.   8 factor 0.0 indoor  1");
    EXPECT_EQ(buildClimateFileName(climate, q), "BeSW8C1");
    q.outdoorSide = 2;
    EXPECT_EQ(buildClimateComment(messages, climate, q), " indoor  1Berlin orient. SW incl.   8 factor 0.0");
    EXPECT_EQ(buildClimateFileName(climate, q), "C1BeSW8");
}

TEST_F(ClimateMonths, CommentPartsAreCutTo15AndTheCommentTo60) {
    messages.at(169) = "  orientation of the face";
    messages.at(170) = "inclination";
    messages.at(171) = "exposure factor";
    messages.at(172) = "indoor climate class";
    climate.location = " Fifteen letter";
    std::string comment = buildClimateComment(messages, climate, q);
    EXPECT_EQ(comment, " Fifteen letter orientat N  inclinatio  90 exposure f 1.0 in");
    EXPECT_EQ(comment.size(), 60u);
    // Building the comment changes the caller's message table, cutting these labels to 10
    // characters for later users too.
    EXPECT_EQ(messages[169], "  orientat");   // shortened in the table itself
    EXPECT_EQ(messages[172], "indoor cli");
    EXPECT_EQ(buildClimateFileName(climate, q), "FN90C3");   // " F" without its blank
}

TEST_F(ClimateMonths, ExchangingSidesMovesTheOutdoorValuesToSide2) {
    generate();
    BoundaryConditions before = b;
    // Swaps the values and flips q.outdoorSide together; the laws go by that field, so changing
    // only one would make the next calculation overwrite the wrong side.
    exchangeSides(b, q);
    EXPECT_EQ(q.outdoorSide, 2);
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(b.periods[i].t2, before.periods[i].t1);
        EXPECT_EQ(b.periods[i].p2, before.periods[i].p1);
        EXPECT_EQ(b.periods[i].phi2, before.periods[i].phi1);
        EXPECT_EQ(b.periods[i].t1, before.periods[i].t2);
        EXPECT_EQ(b.periods[i].phi1, before.periods[i].phi2);
    }
    // the laws now write the other sides
    BoundaryConditions swapped = b;
    // The year is not started again, so this recalculates over the exchanged values, and the exact
    // comparisons below show that nothing moves.
    computeOutdoorMonths(b, climate, q);
    computeIndoorMonths(b, climate, q);
    capHumidity(b);
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(b.periods[i].t2, swapped.periods[i].t2);
        EXPECT_EQ(b.periods[i].p1, swapped.periods[i].p1);
    }
}

TEST_F(ClimateMonths, TheFirstMonthTheTableCannotTakeIsNamed) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas can capture nothing and work on the year they
        // are given.
        void (*spoil)(BoundaryConditions&);
        std::string refusal;
    } cases[] = {
        {"a year that holds", [](BoundaryConditions&) {}, ""},
        {"too cold", [](BoundaryConditions& y) { y.periods[3].t1 = -60; }, "March: temp 1 -60 is below -50.1"},
        {"no number", [](BoundaryConditions& y) { y.periods[6].p2 = std::nan(""); }, "June: vap.p 2 is not a number"},
        {"above saturation", [](BoundaryConditions& y) { y.periods[5].t2 = 20, y.periods[5].p2 = 3000; },
         "May: vap.p 2 3000 is above 2337"},
        {"the first of two", [](BoundaryConditions& y) { y.periods[9].t2 = 81, y.periods[4].p1 = -1; },
         "April: vap.p 1 -1 is below 0"},
        // a law beyond any number is not made 99 % by the cap
        {"a vapour pressure beyond any number", [](BoundaryConditions& y) { y.periods[2].p2 = HUGE_VAL, capHumidity(y); },
         "February: vap.p 2 is not a number"},
        // too long for the 41 columns from column 40: the value is left out, the bound stays
        {"a long month name and a long value", [](BoundaryConditions& y) {
             y.periods[9].name = "September";
             // Written out, the refusal would take 43 characters; without the value it takes 32.
             y.periods[9].t2 = -1234567.8;
         }, "September: temp 2 is below -50.1"},
    };
    generate();
    for (const Case& c : cases) {
        // Each case spoils its own copy, or the damage would carry over into the next one.
        BoundaryConditions year = b;
        c.spoil(year);
        const std::string refusal = monthRefusal(year);
        // Only the beginning is compared, so digits after the expected text do not matter. An
        // empty expectation is compared whole, as every text begins with an empty one.
        EXPECT_EQ(c.refusal.empty() ? refusal : refusal.substr(0, c.refusal.size()), c.refusal) << c.what;
        EXPECT_LE(refusal.size(), 41u) << c.what << ": " << refusal;
    }
}

} // namespace
} // namespace vaprix
