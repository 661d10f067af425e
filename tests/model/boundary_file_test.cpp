/*
 * Turns boundary conditions into text lines and parses such lines back, checking both directions
 * in memory. The relative humidities are not in the lines, so recomputeHumidityAfterLoad has to
 * run after the parser to derive them. Most tests start from winter() with its two periods, and a
 * refused input must leave the conditions as they were.
 */
#include "model/boundary_file.h"

#include "model/derive.h"
#include "model/saturation.h"
#include "platform/io_error.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

namespace vaprix {
namespace {

const std::string kPath = "climate/VAPRWORK.BOC";

// Periods are counted from 1 and P tells how many are in use. The numbers in each row are D, t1,
// p1, t2 and p2.
BoundaryConditions winter() {
    BoundaryConditions b;
    newBoundaryConditions(b);
    b.comment = "Winter";
    b.NC = 10;
    b.NS = 4;
    b.P = 2;
    b.periods[1] = {"January", 31, 2, 560, 20, 1300};
    b.periods[2] = {"February", 28, -5.25, 560.4, 20, 1299.5};
    return b;
}

TEST(BoundaryFile, WritesTheLayoutByteForByte) {
    std::vector<std::string> expected = {
        "C1          Winter",
        "NC  10",
        "NS   4",
        "BC         January   31.0000     2.0     560    20.0    1300",
        // values finer than their fields, in exponent form with every digit
        "BC        February   28.0000 -5.25E+00  5.604E+02    20.0  1.2995E+03",
    };
    // A value is written in fixed form only if the decimals of its field can hold it: -5.25 has
    // two and its field one, so rounding would lose a digit that the round trip needs.
    EXPECT_EQ(boundaryLines(winter()), expected);
}

TEST(BoundaryFile, NotGivenAndWideValuesStayReadable) {
    BoundaryConditions b = winter();
    b.P = 1;
    b.periods[1] = Period{};
    b.periods[1].name = "Long period";
    b.periods[1].p2 = 123456789;   // wider than its field
    auto lines = boundaryLines(b);
    // The name fills 15 columns and -1000.0000 all ten of the next field, so no blank parts them
    // and the parser has to cut the name by columns. The number that is too wide gets a blank in
    // front.
    EXPECT_EQ(lines[3], "BC     Long period-1000.0000 -1000.0   -1000 -1000.0 123456789");
    BoundaryConditions back;
    parseBoundaryConditions(lines, kPath, back);
    EXPECT_EQ(back.periods[1].D, NOT_GIVEN);
    EXPECT_EQ(back.periods[1].t2, NOT_GIVEN);
    EXPECT_EQ(back.periods[1].p2, 123456789);
}

TEST(BoundaryFile, InfiniteOrUndefinedValuesAreStoredAsNotGiven) {
    BoundaryConditions b = winter();
    b.periods[1].p1 = std::numeric_limits<double>::infinity();
    b.periods[2].t2 = std::nan("");
    BoundaryConditions back;
    parseBoundaryConditions(boundaryLines(b), kPath, back);
    EXPECT_EQ(back.periods[1].p1, NOT_GIVEN);
    EXPECT_EQ(back.periods[2].t2, NOT_GIVEN);
    EXPECT_EQ(back.periods[1].t2, 20);
}

TEST(BoundaryFile, RoundTripsEveryValue) {
    BoundaryConditions back;
    newBoundaryConditions(back);
    parseBoundaryConditions(boundaryLines(winter()), kPath, back);
    recomputeHumidityAfterLoad(back);
    EXPECT_EQ(back.comment, "Winter");
    EXPECT_EQ(back.NC, 10);
    EXPECT_EQ(back.NS, 4);
    EXPECT_EQ(back.P, 2);
    EXPECT_EQ(back.periods[1].name, "January");
    EXPECT_EQ(back.periods[2].name, "February");
    EXPECT_EQ(back.periods[2].t1, -5.25);
    EXPECT_EQ(back.periods[2].p1, 560.4);
    EXPECT_EQ(back.periods[2].p2, 1299.5);
    // Humidity in percent: the vapour pressure 560 over the saturation pressure at the period's
    // own 2 degrees.
    EXPECT_DOUBLE_EQ(back.periods[1].phi1, 100 * 560 / saturationPressure(2));
}

TEST(BoundaryFile, ACommentOfFullLengthReadsBackWhole) {
    // the climate generator cuts its comment to exactly this length
    BoundaryConditions b = winter();
    // The last character differs from the rest, so a reader that loses the 60th is noticed.
    b.comment = std::string(59, 'c') + "!";
    BoundaryConditions back;
    parseBoundaryConditions(boundaryLines(b), kPath, back);
    recomputeHumidityAfterLoad(back);
    EXPECT_EQ(back.comment, b.comment);
}

TEST(BoundaryFile, WithoutAnNcLineTheConditionsRunOneYear) {
    BoundaryConditions b = winter();
    // The empty line and the unknown key are passed over, and a plus sign, leading zeros and text
    // after the number do not spoil NS.
    parseBoundaryConditions({"BC           March 31 5 700 20 1200", "", "ZZ", "NS +0004 steps"}, kPath, b);
    EXPECT_EQ(b.NC, 1);
    EXPECT_EQ(b.NS, 4);
    EXPECT_EQ(b.P, 1);
    EXPECT_EQ(b.comment, "Winter") << "no C1 line";
    // The parser alone keeps the blanks of the 15 columns; RoundTripsEveryValue gets the bare name
    // after the recompute step.
    EXPECT_EQ(b.periods[1].name, "          March");
    EXPECT_EQ(b.periods[1].p1, 700);
    EXPECT_EQ(b.periods[2].name, "February") << "periods beyond P are kept";

    // NS falls back to 1 and does not keep the 4 of the parse before, unlike the comment, which
    // stays when its line is absent.
    parseBoundaryConditions({"BC           March 31 5 700 20 1200"}, kPath, b);
    EXPECT_EQ(b.NS, 1) << "period lines alone: one step a period";
}

TEST(BoundaryFile, RefusesBadNumbersAndTooManyPeriods) {
    struct Case {
        std::vector<std::string> lines;
        int code;
        const char* detail;
    };
    std::vector<std::string> many(kMaxPeriods + 1, "BC           March 31 5 700 20 1200");
    // Code 106 is for a value that cannot be taken, 100 for too many periods or none. The cases
    // with 106 have no usable period line either, so a bad value is reported ahead of a missing
    // period. 7e9999 is beyond the range of a double.
    const Case cases[] = {
        {{"NC 1.5"}, 106, "line 1, NC"},
        {{"C1 x", "NS"}, 106, "line 2, NS missing"},
        {{"NS 0"}, 106, "NS below 1"},
        {{"NC -3"}, 106, "NC below 1"},
        {{"NC 99999"}, 106, "NC"},
        {{"NC 1000"}, 106, "NC above 999"},     // more than the editor takes
        {{"NS 32767"}, 106, "NS above 999"},
        {{"NC +-5"}, 106, "NC"},
        {{"NS 2x"}, 106, "NS"},
        {{"BC           March 31 5 7e9999 20 1200"}, 106, "p1"},
        {{"BC           March 31 5 700 20"}, 106, "p2 missing"},
        {many, 100, "more than 36 periods"},
        {{"C1 only a comment", "NC 2"}, 100, "no period line"},
    };
    for (const auto& k : cases) {
        BoundaryConditions b = winter();
        try {
            parseBoundaryConditions(k.lines, kPath, b);
            ADD_FAILURE() << "accepted: " << k.detail;
        } catch (const IoError& e) {
            EXPECT_EQ(e.code(), k.code) << k.detail;
            EXPECT_EQ(e.fileName(), kPath);
            EXPECT_NE(std::string(e.what()).find(k.detail), std::string::npos) << e.what();
        }
        EXPECT_EQ(b.P, 2) << "conditions unchanged";
        EXPECT_EQ(b.NC, 10);
    }
    std::vector<std::string> full(kMaxPeriods, many[0]);
    BoundaryConditions b;
    parseBoundaryConditions(full, kPath, b);
    EXPECT_EQ(b.P, 36);
    full.insert(full.begin(), {"NC 999", "NS 999"});   // the editor's largest
    parseBoundaryConditions(full, kPath, b);
    EXPECT_EQ(b.NC, 999);
    EXPECT_EQ(b.NS, 999);
}

} // namespace
} // namespace vaprix
