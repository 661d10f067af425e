/*
 * Checks the text form of a construction: written from the structure, parsed back, and completed
 * by recomputeAfterLoad, which strips the padded names and derives the resistances. Most tests
 * start from brickWall(), a single layer. Parsing over an existing construction keeps its comment
 * and side values when their lines are absent, while the assessment keys IN, EK, VL and LX go back
 * to their defaults. A refused input must leave the construction as it was.
 */
#include "model/construction_file.h"

#include "model/derive.h"
#include "platform/io_error.h"
#include "ui/messages.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

namespace vaprix {
namespace {

const std::string kPath = "walls/WALL1.WAL";

// newConstruction takes the names of the two sides from messages 114 and 115; they reappear in the
// BL and BR lines.
MessageTable messages() {
    MessageTable m;
    m.at(114) = "Inside";
    m.at(115) = "Outside";
    return m;
}

// WC, WM and WA stay not given and are written as -1000. The side values in the expected lines,
// such as 23 and 8, are those that newConstruction sets.
Construction brickWall() {
    Construction c;
    newConstruction(c, messages());
    c.comment = "Brick";
    c.layerNames[1] = "Brick";
    c.layers[1].DI = 0.2;
    c.layers[1].LA = 0.9;
    c.layers[1].MU = 8;
    c.layers[1].CP = 0;
    recomputeAfterLoad(c);
    return c;
}

TEST(ConstructionFile, WritesTheBrickWallByteForByte) {
    std::vector<std::string> expected = {
        "C1           Brick",
        "BL          Inside      23.0  0.001400",
        "LA           Brick    0.2000    0.9000        8.0 0.0E+00 -1000 -1000 -1000",
        "BR         Outside       8.0  0.008400",
    };
    // CP 0 is expected as 0.0E+00, while a CP of 1 is written plain, as FieldsAtTheirEdges shows.
    // The parser has to read both forms.
    EXPECT_EQ(constructionLines(brickWall()), expected);
}

TEST(ConstructionFile, FieldsAtTheirEdges) {
    Construction c = brickWall();
    c.comment = "A comment longer than fifteen";
    c.layerNames[1] = "Fifteen chars!!";
    c.layers[1].DI = 5e-5;   // below the 4 decimals of its field
    c.layers[1].CP = 1;
    c.layers[1].WC = 20;
    c.layers[1].WM = 250.25;   // more decimals than its field: every digit in exponent form
    auto lines = constructionLines(c);
    EXPECT_EQ(lines[0], "C1 A comment longer than fifteen");
    // The comment runs past 15 characters uncut, and the layer name fills its 15 exactly. Four
    // decimals cannot hold 5e-5, so it goes in exponent form, which still fits the ten columns.
    EXPECT_EQ(lines[2], "LA Fifteen chars!! 5.000E-05    0.9000        8.0 1    20.0  2.5025E+02 -1000");
}

TEST(ConstructionFile, RoundTripsEnteredValuesAndRecomputesTheRest) {
    Construction c = brickWall();
    c.N = 2;
    c.layerNames[2] = "Fifteen chars!!";
    c.layers[2] = Layer{};
    c.layers[2].DI = 5e-5;
    c.layers[2].LA = 0.04;
    c.layers[2].MU = 1.23456;   // more decimals than its field holds
    c.layers[2].CP = 1;
    c.layers[2].WC = 20;
    c.layers[2].WM = 150;       // WA not given

    Construction back;
    newConstruction(back, messages());
    parseConstruction(constructionLines(c), kPath, back);
    // Has to follow the parser, which leaves the names padded to their 15 columns; RE and RT are
    // not in the lines and are derived here.
    recomputeAfterLoad(back);

    EXPECT_EQ(back.comment, "Brick");
    EXPECT_EQ(back.N, 2);
    EXPECT_EQ(back.layerNames[1], "Brick");
    EXPECT_EQ(back.layerNames[2], "Fifteen chars!!");
    EXPECT_EQ(back.left.alpha, 23);
    EXPECT_EQ(back.right.MD, 0.0084);
    EXPECT_EQ(back.layers[1].CP, 0);
    EXPECT_EQ(back.layers[1].WA, NOT_GIVEN);
    EXPECT_EQ(back.layers[2].DI, 5e-5);
    EXPECT_EQ(back.layers[2].MU, 1.23456);
    EXPECT_EQ(back.layers[2].CP, 1);
    EXPECT_EQ(back.layers[2].WM, 150);
    EXPECT_EQ(back.layers[2].WA, NOT_GIVEN);
    EXPECT_DOUBLE_EQ(back.layers[1].RE, 0.2 / 0.9);
    // Both surface resistances 1/alpha and the thickness over LA of each layer: 0.0435 + 0.2222 +
    // 0.00125 + 0.125, about 0.392.
    EXPECT_DOUBLE_EQ(back.RT, 1.0 / 23 + 0.2 / 0.9 + 5e-5 / 0.04 + 1.0 / 8);
}

TEST(ConstructionFile, ACommentOfFullLengthReadsBackWhole) {
    Construction c = brickWall();
    c.comment = std::string(59, 'c') + "!";
    Construction back = brickWall();
    parseConstruction(constructionLines(c), kPath, back);
    recomputeAfterLoad(back);
    EXPECT_EQ(back.comment, c.comment);
    // a comment without its separating blank, and one longer than the field
    parseConstruction({"C1" + std::string(60, 'x') + "yz", constructionLines(c)[2]}, kPath, back);
    // The 60 characters are counted from right behind the key, so yz is cut. The layer line is
    // passed along because a construction without one is refused.
    EXPECT_EQ(back.comment, std::string(60, 'x'));
}

TEST(ConstructionFile, NotGivenValuesReadBack) {
    Construction c;
    newConstruction(c, messages());   // layer 1: every value not given
    c.left.alpha = NOT_GIVEN;
    auto lines = constructionLines(c);
    // Not given is written without decimals here, unlike in the boundary file. The empty name is
    // 15 blanks, so the parser has to take it by columns; splitting at blanks would lose it.
    EXPECT_EQ(lines[2], "LA " + std::string(15, ' ') + "     -1000     -1000      -1000 -1000 -1000 -1000 -1000");
    Construction back;
    parseConstruction(lines, kPath, back);
    EXPECT_EQ(back.left.alpha, NOT_GIVEN);
    EXPECT_EQ(back.layers[1].DI, NOT_GIVEN);
    EXPECT_EQ(back.layers[1].CP, NOT_GIVEN);
    EXPECT_EQ(back.layers[1].WA, NOT_GIVEN);
}

TEST(ConstructionFile, InfiniteOrUndefinedValuesAreStoredAsNotGiven) {
    Construction c = brickWall();
    c.layers[1].MU = std::numeric_limits<double>::infinity();   // mu*d over a zero thickness
    c.layers[1].LA = std::nan("");
    c.left.alpha = -std::numeric_limits<double>::infinity();
    c.layers[1].WM = std::numeric_limits<double>::infinity();
    Construction back;
    parseConstruction(constructionLines(c), kPath, back);
    // Infinity of either sign and NaN all become not given, while the neighbour DI keeps its 0.2.
    EXPECT_EQ(back.layers[1].MU, NOT_GIVEN);
    EXPECT_EQ(back.layers[1].LA, NOT_GIVEN);
    EXPECT_EQ(back.left.alpha, NOT_GIVEN);
    EXPECT_EQ(back.layers[1].WM, NOT_GIVEN);
    EXPECT_EQ(back.layers[1].DI, 0.2);
}

TEST(ConstructionFile, OverflowingFieldsStaySeparate) {
    Construction c = brickWall();
    c.layers[1].DI = 0.2;
    c.layers[1].LA = 123456.25;   // eleven characters in its ten
    c.layers[1].CP = 10;          // "10" fills its two columns
    Construction back;
    // A field that is too wide still needs a blank in front. Without it 0.2000 and 123456.2500
    // would run into one word and the values behind them would move up one place.
    parseConstruction(constructionLines(c), kPath, back);
    EXPECT_EQ(back.layers[1].DI, 0.2);
    EXPECT_EQ(back.layers[1].LA, 123456.25);
    EXPECT_EQ(back.layers[1].MU, 8);
    EXPECT_EQ(back.layers[1].CP, 10);
}

// The editor stores a typed CP as 0 (up to 0.5) or 1; a file's CP between 0
// and 1.5 is read the same way, so that a layer stores or does not store
// everywhere in a run. A CP beyond the bounds is kept for the run check.
TEST(ConstructionFile, ACapillaryFlagIsReadAsTheEditorStoresIt) {
    // 1e-320 is below the normal range of a double, yet it has to be read as 0 and not refused.
    // For -0 the comparison does not see the sign. 2 and -1 stay as written.
    const struct { const char* text; double stored; } cases[] = {
        {"1.2", 1}, {"0.6", 1}, {"1.5", 1}, {"0.5", 0}, {"0.3", 0}, {"1e-320", 0}, {"-0", 0},
        {"1", 1}, {"0", 0}, {"2", 2}, {"-1", -1}, {"-1000", NOT_GIVEN},
    };
    for (const auto& k : cases) {
        Construction c;
        parseConstruction({std::string("LA           Brick    0.2000    0.9000        8.0 ") + k.text +
                           " 40 160 -1000"}, kPath, c);
        EXPECT_EQ(c.layers[1].CP, k.stored) << k.text;
    }
}

TEST(ConstructionFile, ReadsLooselyWrittenFiles) {
    Construction c = brickWall();
    c.comment = "kept";
    // A tab may follow the key or part the numbers, and a number may begin with its point. The
    // name is still taken by columns: "Hand written" and three of the four blanks behind it make
    // 15, and the fourth blank is the separator before .3.
    std::vector<std::string> lines = {
        "",
        "XX anything",
        "LA\tHand written    .3  0.7   10  0 -1000 -1000 -1000 trailing text",
        "L",
        "LA           short\t1\t1 1 1 1 1 1",
    };
    parseConstruction(lines, kPath, c);
    EXPECT_EQ(c.comment, "kept") << "no C1 line";
    EXPECT_EQ(c.left.alpha, 23) << "no BL line";
    EXPECT_EQ(c.N, 2);
    EXPECT_EQ(c.layerNames[1], "Hand written   ");
    EXPECT_EQ(c.layers[1].DI, 0.3);
    EXPECT_EQ(c.layers[1].MU, 10);
    EXPECT_EQ(c.layerNames[2], "          short");
    EXPECT_EQ(c.layers[2].WA, 1);
}

TEST(ConstructionFile, RefusesBadNumbersAndTooManyLayers) {
    struct Case {
        std::vector<std::string> lines;
        int code;
        const char* detail;
    };
    std::vector<std::string> many(kMaxLayers + 1, constructionLines(brickWall())[2]);
    // Several of these lack a layer line and are still refused with 106, so a bad value is
    // reported before the layers are counted. A decimal comma is not accepted, and a missing
    // number is not replaced by a default.
    const Case cases[] = {
        {{"C1 x", "LA           Brick    0.2x00    0.9000        8.0 0 -1000 -1000 -1000"}, 106, "line 2, DI"},
        {{"BL          Inside      23.0"}, 106, "mu d missing"},
        {{"LA           Brick  1 2 3 4 5 6"}, 106, "WA missing"},
        {{"BR         Outside       8,0  0.008400"}, 106, "alpha"},
        {many, 100, "more than 30 layers"},
        {{"C1 only a comment", "BL          Inside      23.0  0.0014"}, 100, "no layer line"},
    };
    for (const auto& k : cases) {
        Construction c = brickWall();
        try {
            parseConstruction(k.lines, kPath, c);
            ADD_FAILURE() << "accepted: " << k.detail;
        } catch (const IoError& e) {
            EXPECT_EQ(e.code(), k.code) << k.detail;
            EXPECT_EQ(e.fileName(), kPath);
            EXPECT_NE(std::string(e.what()).find(k.detail), std::string::npos) << e.what();
        }
        EXPECT_EQ(c.N, 1) << "construction unchanged";
        EXPECT_EQ(c.comment, "Brick");
        EXPECT_EQ(c.layers[1].DI, 0.2);
    }
    // Exactly 30 layers are still taken, one fewer than in the refused case.
    std::vector<std::string> thirty(kMaxLayers, constructionLines(brickWall())[2]);
    Construction c;
    parseConstruction(thirty, kPath, c);
    EXPECT_EQ(c.N, 30);
}

// The assessment keys: read wherever they stand, written in their places
// and only when set, so that a file without them is the file of before.
TEST(ConstructionFile, AssessmentKeysInAnyOrderComeBackInTheirPlaces) {
    Construction c = brickWall();
    std::vector<std::string> lines = constructionLines(c);
    const std::string layer = lines[2];
    // LX belongs to the LA line before it, so the first one goes to layer 1 and the other two to
    // layer 2. There NEW and 7 are skipped as a pair, and the later RHO 450.25 replaces 1000. VL 2
    // stands before the layers, so its number can be judged only after they have been read.
    parseConstruction({"VL 2", "EK ROOF_SUN", lines[0], lines[1], layer,
                       "LX WOOD BOARD CA 1 RHO 620", "IN 2", layer, "LX NEW 7 WOOD SOLID RHO 1e3 CA 0",
                       "LX RHO 450.25", lines[3]},
                      kPath, c);
    EXPECT_EQ(c.N, 2);
    EXPECT_EQ(c.indoorSide, 2);
    EXPECT_EQ(c.kind, ElementKind::RoofSun);
    EXPECT_EQ(c.layers[1].CA, 1);
    EXPECT_EQ(c.layers[1].wood, WoodKind::Board);
    EXPECT_EQ(c.layers[1].RHO, 620);
    EXPECT_FALSE(c.layers[1].ventilated);
    EXPECT_EQ(c.layers[2].CA, 0) << "later LX lines add to a layer";
    EXPECT_EQ(c.layers[2].wood, WoodKind::Solid) << "an unknown word is passed over with its value";
    EXPECT_EQ(c.layers[2].RHO, 450.25);
    EXPECT_TRUE(c.layers[2].ventilated);
    // The written order is fixed, whatever the order read: IN, EK and VL behind the comment, and
    // behind each LA line a single LX line with CA, WOOD and RHO.
    EXPECT_EQ(constructionLines(c), (std::vector<std::string>{
        lines[0], "IN 2", "EK ROOF_SUN", "VL 2", lines[1],
        layer, "LX CA 1 WOOD BOARD RHO 620",
        layer, "LX CA 0 WOOD SOLID RHO 450.25", lines[3]}));

    // read again without the keys, everything goes back to its default
    parseConstruction(lines, kPath, c);
    EXPECT_EQ(c.indoorSide, 0);
    EXPECT_EQ(c.kind, ElementKind::Wall);
    EXPECT_EQ(c.layers[1].CA, NOT_GIVEN);
    EXPECT_EQ(c.layers[1].wood, WoodKind::None);
    EXPECT_EQ(c.layers[1].RHO, NOT_GIVEN);
    EXPECT_EQ(constructionLines(c), lines);
}

TEST(ConstructionFile, EveryElementKindRoundTrips) {
    // Runs over the table itself, so a new kind is covered as soon as it has a row. The first
    // parse checks the word, the second what the writer makes of the kind; Wall is the default and
    // is written without an EK line.
    for (const ElementKindRow& row : kElementKinds) {
        Construction c = brickWall();
        parseConstruction({"EK " + std::string(row.word), constructionLines(c)[2]}, kPath, c);
        EXPECT_EQ(c.kind, row.kind) << row.word;
        Construction back = brickWall();
        parseConstruction(constructionLines(c), kPath, back);
        EXPECT_EQ(back.kind, row.kind) << row.word;
    }
}

TEST(ConstructionFile, RefusesAssessmentKeysItCannotTake) {
    const std::string layer = constructionLines(brickWall())[2];
    // VL 2 is out of range only because there is a single layer, yet the message has to name the
    // line where VL stands.
    const struct {
        std::vector<std::string> lines;
        const char* detail;
    } cases[] = {
        {{layer, "IN 3"}, "line 2, IN \"3\""},
        {{layer, "IN"}, "IN missing"},
        {{"EK FLOOR", layer}, "line 1, EK \"FLOOR\""},
        {{"EK wall", layer}, "EK \"wall\""},           // the words are capitals
        {{"VL 2", layer}, "line 1, VL \"2\""},          // beyond the layers
        {{layer, "VL 0"}, "VL \"0\""},
        {{"LX CA 1", layer}, "line 1, LX before the first layer line"},
        {{layer, "LX CA 2"}, "CA \"2\""},
        {{layer, "LX CA 0.5"}, "CA \"0.5\""},
        {{layer, "LX WOOD OAK"}, "WOOD \"OAK\""},
        {{layer, "LX RHO"}, "RHO missing"},
        {{layer, "LX RHO heavy"}, "RHO \"heavy\""},
    };
    for (const auto& k : cases) {
        Construction c = brickWall();
        // Ground is not the default, so a parser that resets the kind before it refuses the input
        // is caught.
        c.kind = ElementKind::Ground;
        try {
            parseConstruction(k.lines, kPath, c);
            ADD_FAILURE() << "accepted: " << k.detail;
        } catch (const IoError& e) {
            EXPECT_EQ(e.code(), 106) << k.detail;
            EXPECT_NE(std::string(e.what()).find(k.detail), std::string::npos) << e.what();
        }
        EXPECT_EQ(c.kind, ElementKind::Ground) << "construction unchanged";
    }
}

} // namespace
} // namespace vaprix
