#include "editor_fixture.h"
#include "forms/construction_cells.h"
#include "forms/construction_editor.h"
#include "forms/table_cursor.h"
#include "model/construction_file.h"
#include "model/derive.h"
#include "reports/input_reports.h"

#include <csignal>
#include <sys/resource.h>

namespace vaprix::test {
namespace {

namespace fs = std::filesystem;

std::string trimmed(std::string text) {
    // For an all-blank text the search returns npos, and adding 1 wraps it to 0, so the whole text
    // is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// screen column and width of layer column c (2..10)
struct Place { int column, width; };
// Entry 0 is a filler so that columns count from 1. Each field starts where the one before it
// ends, for example 21 + 8 = 29.
constexpr Place kLayerPlaces[11] = {{}, {6, 15}, {21, 8}, {29, 8}, {37, 8}, {45, 9}, {54, 9}, {63, 4}, {67, 4}, {71, 5}, {76, 4}};

std::string layerCell(const ScreenBuffer& s, int column, int row) {
    return cells(s, kLayerPlaces[column].column, row, kLayerPlaces[column].width);
}

Layer layerOf(double DI, double LA, double MU, double CP, double WC = NOT_GIVEN, double WM = NOT_GIVEN) {
    Layer l;
    l.DI = DI;
    l.LA = LA;
    l.MU = MU;
    l.CP = CP;
    l.WC = WC;
    l.WM = WM;
    return l;
}

// Three layers between the default surfaces, drawn as the editor draws them.
struct ConstructionCellTest : EditorTest {
    // Must be declared before table, which is built on it, since members are initialised in order
    // of declaration.
    Construction c;
    ConstructionTable table{ctx, c};
    ConstructionCellTest() {
        newConstruction(c, messages);
        c.fileName = "TEST.WAL";
        c.N = 3;
        c.layerNames[1] = "Brick";
        c.layers[1] = layerOf(NOT_GIVEN, 0.5, 10, 1, NOT_GIVEN, NOT_GIVEN);
        c.layerNames[2] = "Foil";
        c.layers[2] = layerOf(NOT_GIVEN, 0.2, NOT_GIVEN, 0);
        c.layerNames[3] = "Plaster";
        c.layers[3] = layerOf(0.015, 0.8, 10, 1, 40, 200);
        recomputeAfterLoad(c);
        console.clearScreen();
        writeConstructionList(ctx.report, c);
        showTransmittance(table);
    }
    std::string k() const { return console.text(60, 1, 17); }
    // Edits one cell of the drawn table. Layer i is in row i + 5, so rows 6 to 8 are brick, foil
    // and plaster. A key left in the script means that fewer questions were asked than expected.
    void edit(int column, int row, bool prefill, const std::string& keys) {
        script(console, keys);
        editConstructionCell(table, column, row, prefill, prefill);
        EXPECT_EQ(console.keysLeft(), 0u);
    }
};

TEST_F(ConstructionCellTest, ThicknessAndResistanceDeriveEachOtherAndKFollowsAtOnce) {
    // 1/23 + 0.015/0.8 + 1/8 = 0.1872, whose inverse is 5.34; layers without an R add nothing.
    EXPECT_EQ(k(), "k =    5.34 W/m2K") << "only the plaster has an R yet";
    edit(2, 6, false, "0.2{Enter}");   // d of the brick, lambda 0.5
    EXPECT_DOUBLE_EQ(c.layers[1].RE, 0.4);
    EXPECT_EQ(layerCell(console.screen(), 4, 6), "   0.400");
    EXPECT_EQ(layerCell(console.screen(), 6, 6), "   2.0000") << "mu*d from mu";
    EXPECT_EQ(k(), "k =    1.70 W/m2K");
    edit(4, 6, true, "0.5{Enter}");    // R over the prefilled 0.4
    // A new R keeps d and changes lambda: 0.2/0.5 = 0.4. The resistances now total 0.6872, which
    // gives 1.46.
    EXPECT_DOUBLE_EQ(c.layers[1].LA, 0.4);
    EXPECT_EQ(layerCell(console.screen(), 3, 6), "   0.400");
    EXPECT_EQ(k(), "k =    1.46 W/m2K");
    EXPECT_TRUE(console.highlighted(37, 6)) << "a prefilled cell stays the cursor cell";
    EXPECT_FALSE(console.highlighted(29, 6));
}

TEST_F(ConstructionCellTest, AirLayerDepthWithoutLayerValuesKeepsItsResistanceThroughTheFile) {
    Material air;
    // The catalogue entry has a resistance but neither d nor lambda, so lambda is worked out as d
    // / R once d is typed.
    air.RE = 0.17;
    air.MU = 1;
    air.CP = 0;
    catalogue.add("Air gap", air);
    edit(1, 7, false, "Air gap{Enter}0.03{Enter}");   // only d is missing
    const Layer& l = c.layers[2];
    EXPECT_EQ(c.layerNames[2], "Air gap");
    EXPECT_DOUBLE_EQ(l.LA, 0.03 / 0.17);
    EXPECT_DOUBLE_EQ(l.MD, 0.03);
    EXPECT_EQ(layerCell(console.screen(), 3, 7), "   0.176");
    // The file holds d and lambda, not R. Lambda 0.17647 is written as 0.1765, so the R read back
    // is 0.16997 and needs the 1e-4 tolerance.
    ASSERT_EQ(writeConstruction("", "AIR.WAL", c), SaveResult::Saved);
    Construction again = c;
    readConstruction("", "AIR.WAL", again);
    recomputeAfterLoad(again);
    EXPECT_NEAR(again.layers[2].RE, 0.17, 1e-4);
}

TEST_F(ConstructionCellTest, TheMaterialLookupTakesAnyCaseAndSaysWhenANameIsNoMaterial) {
    // no material of that name: line 19 says so, the name and the values stay
    edit(1, 8, true, "Plaster 1{Enter}");
    EXPECT_EQ(c.layerNames[3], "Plaster 1");
    EXPECT_EQ(c.layers[3].LA, 0.8);
    EXPECT_EQ(console.text(kErrorColumn, 19, 28), messages[52]);
    EXPECT_EQ(console.text(1, 19, 10), std::string(10, ' ')) << "the question itself is gone";

    // the name corrected in small letters: the material, with the thickness typed before
    edit(1, 8, true, "lime plaster{Enter}");
    const Layer& l = c.layers[3];
    EXPECT_EQ(c.layerNames[3], "Lime plaster");
    EXPECT_EQ(l.DI, 0.015);
    EXPECT_DOUBLE_EQ(l.RE, 0.015 / 0.8);
    EXPECT_DOUBLE_EQ(l.MD, 0.015 * 10);
    EXPECT_EQ(layerCell(console.screen(), 2, 8), "  0.0150");
    EXPECT_EQ(layerCell(console.screen(), 6, 8), "   0.1500");

    // without a thickness typed before, it is asked as always
    edit(1, 7, true, "rock wool 035{Enter}0.12{Enter}");
    EXPECT_EQ(c.layerNames[2], "Rock wool 035");
    EXPECT_EQ(c.layers[2].DI, 0.12);
    EXPECT_EQ(c.layers[2].LA, 0.035);
    EXPECT_EQ(console.text(kErrorColumn, 19, 28), std::string(28, ' '));
}

TEST_F(ConstructionCellTest, AirLayerThicknessAloneDerivesNoMu) {
    // mu*d while d is missing changes nothing else; d later derives R from lambda only
    edit(6, 7, false, "50{Enter}");
    // With d missing, mu cannot be split out of mu*d, so the 50 is stored as it is and Z follows
    // from it directly.
    const Layer& l = c.layers[2];
    EXPECT_EQ(l.MD, 50);
    EXPECT_EQ(l.MU, NOT_GIVEN);
    EXPECT_EQ(l.DI, NOT_GIVEN);
    EXPECT_DOUBLE_EQ(l.Z, 50 * 5.4e9);
    edit(2, 7, false, "0.001{Enter}");
    EXPECT_DOUBLE_EQ(l.RE, 0.005);
    EXPECT_EQ(l.MU, NOT_GIVEN) << "mu stays missing until mu or mu*d is edited again";
    EXPECT_EQ(layerCell(console.screen(), 5, 7), "        -");
}

TEST_F(ConstructionCellTest, TheCapillarySwitchOpensAndClosesTheMoistureValues) {
    // 0.6 over the foil's prefilled 0: stored as 1, WC and WM asked, WA 0
    edit(7, 7, true, "0.6{Enter}45{Enter}150{Enter}");
    // The switch is rounded to 0 or 1, with 0.5 going to 0. Turning it on asks for WC and WM and
    // sets WA to 0 unasked.
    const Layer& foil = c.layers[2];
    EXPECT_EQ(foil.CP, 1);
    EXPECT_EQ(foil.WC, 45);
    EXPECT_EQ(foil.WM, 150);
    EXPECT_EQ(foil.WA, 0);
    EXPECT_EQ(layerCell(console.screen(), 7, 7), "   1");
    EXPECT_EQ(console.text(67, 7, 13), "  45  150   0");
    screenAsking(13);
    screenAsking(14);
    // 0.5 over the plaster's 1: stored as 0, the three cells show dashes
    edit(7, 8, true, "0.5{Enter}");
    EXPECT_EQ(c.layers[3].CP, 0);
    EXPECT_EQ(console.text(63, 8, 17), "   0   -    -   -");
    // and they no longer take Enter
    editConstructionCell(table, 9, 8, true, true);
    EXPECT_FALSE(console.highlighted(71, 8));
}

TEST_F(ConstructionCellTest, AConfirmedCriticalContentIsTheLeastMaximumOfEveryLayer) {
    // Content limits pass between layers through the shared bounds in tables.layers: a WC of 50 in
    // layer 1 becomes the lower bound of WM, which refuses 40 in layer 3, and the accepted WM of
    // 60 becomes the upper bound of WA.
    edit(8, 6, false, "50{Enter}");            // WC of the brick (layer 1)
    edit(9, 8, false, "40{Enter}60{Enter}");   // WM of the plaster (layer 3): 40 refused
    EXPECT_EQ(errorsSeen(), std::vector<std::string>{trimmed(messages[24])});
    EXPECT_EQ(c.layers[3].WM, 60);
    EXPECT_EQ(tables.layers.row(kWM).lowerBound, 50);
    EXPECT_EQ(tables.layers.row(kWA).upperBound, 60);
}

TEST_F(ConstructionCellTest, APickListLeftWithoutAChoiceLeavesTheLayerNamedQuestionMark) {
    // The ? covers the B of the prefilled Brick and four Dels remove the rest. A name of ? opens
    // the list, and {Null} leaves it without a choice; the old layer values have to survive.
    edit(1, 6, true, "?{Del}{Del}{Del}{Del}{Enter}{Null}");
    EXPECT_EQ(c.layerNames[1], "?");
    EXPECT_EQ(c.layers[1].LA, 0.5);
    EXPECT_EQ(cells(console.screen(), 6, 6, 15), "              ?");
    EXPECT_EQ(console.line(22).substr(0, 4), softKeys.label(1).substr(0, 4)) << "the bar is drawn again";
}

struct CursorCase {
    const char* what;
    TableCursor from;
    int key;
    TableCursor to;
};
// GoogleTest finds this by argument-dependent lookup and prints the description of a failing case
// in place of its raw bytes, so it has to stay in the namespace of CursorCase.
void PrintTo(const CursorCase& c, std::ostream* os) { *os << c.what; }

class ConstructionCursor : public ::testing::TestWithParam<CursorCase> {};

TEST_P(ConstructionCursor, Moves) {
    const CursorCase& c = GetParam();
    TableCursor got = moveConstructionCursor(c.from, c.key, 3);   // layers in rows 6-8, BR row 9
    EXPECT_EQ(got.column, c.to.column);
    EXPECT_EQ(got.row, c.to.row);
}

// Surface rows have four columns and layer rows ten, so a vertical move maps by meaning: surface 3
// (Rs) pairs with layer 4 (R), and surface 4 with layer 6 (mu*d). Rows 3 and 4 are heads and are
// skipped, and moves past an edge wrap round.
INSTANTIATE_TEST_SUITE_P(
    Table, ConstructionCursor,
    ::testing::Values(
        CursorCase{"Up from layer mu*d lands on the surface's mu*d", {6, 6}, scan::Up, {4, 5}},
        CursorCase{"Down from the surface's mu*d back to the layer's", {4, 5}, scan::Down, {6, 6}},
        CursorCase{"Down from Rs lands on R", {3, 5}, scan::Down, {4, 6}},
        CursorCase{"Up from the right surface's Rs lands on the last layer's R", {3, 9}, scan::Up, {4, 8}},
        CursorCase{"Up from a layer's R lands on Rs", {4, 6}, scan::Up, {3, 5}},
        CursorCase{"Down from the last layer's WM lands on mu*d", {9, 8}, scan::Down, {4, 9}},
        CursorCase{"between layers the column stays", {9, 7}, scan::Up, {9, 6}},
        CursorCase{"Up from the left surface skips the heads", {2, 5}, scan::Up, {1, 2}},
        CursorCase{"Down from the comment skips the heads", {1, 2}, scan::Down, {1, 5}},
        CursorCase{"Up from row 1 wraps to the right surface", {1, 1}, scan::Up, {1, 9}},
        CursorCase{"Down from the right surface wraps to row 1", {4, 9}, scan::Down, {1, 1}},
        CursorCase{"Left wraps to column 10 on a layer row", {1, 7}, scan::Left, {10, 7}},
        CursorCase{"Right wraps to column 1 on a surface row", {4, 5}, scan::Right, {1, 5}},
        CursorCase{"Left and Right do nothing on rows 1-2", {1, 2}, scan::Left, {1, 2}},
        CursorCase{"Home", {7, 7}, scan::Home, {1, 1}},
        CursorCase{"End is mu*d of the right surface", {7, 7}, scan::End, {4, 9}}));

// ---- the whole editor ----

struct ConstructionEditorTest : EditorTest {
    Construction c;
    ConstructionEditorTest() {
        newConstruction(c, messages);
        c.fileName = "VAPRWORK.WAL";
    }
    void putDemo(const std::string& as = "VAPRWORK.WAL") { copyExample("examples/demo/VAPRWORK.WAL", as); }
    void edit(const std::string& keys) {
        script(console, keys);
        editConstruction(ctx, c);
        EXPECT_EQ(console.keysLeft(), 0u);
    }
    // the highlighted cells of a snapshot, as (column, line) of their first character
    static std::vector<std::pair<int, int>> highlights(const ScreenBuffer& s) { return highlightedCells(s); }
};

TEST_F(ConstructionEditorTest, NewConstructionEnteredFromScratchIsSavedAndReported) {
    edit("{Enter}"                               // the new-file entry
         "wall{Enter}"                           // its name
         "{Enter}"                               // create it? yes
         "Test wall{Enter}"                      // comment
         "{Enter}{Enter}{Enter}"                 // left surface: Exterior, 23, 0.0014 as offered
         "Lime plaster{Enter}0.015{Enter}"       // layer 1 from the catalogue: only d is asked
         "{Enter}Brick 1800{Enter}0.24{Enter}"   // after layer 1? yes
         "{Enter}Rock wool 035{Enter}0.1{Enter}"
         "{Enter}?{Enter}{PgDn}{PgDn}{Right}{Enter}"   // from the pick list: Plasterboard, d included
         "n{Enter}"                              // no fifth layer
         "{Enter}{Enter}{Enter}"                 // right surface as offered
         "{Enter}"                               // save as WALL
         " ");                                   // report 1 read
    // Layers are stored without R and mu*d, which are derived again after loading. The three
    // moisture values of a layer that is not capillary are written as -1000, where the table shows
    // dashes.
    EXPECT_EQ(fileBytes("WALL.WAL"),
              "C1       Test wall\r\n"
              "BL        Exterior      23.0  0.001400\r\n"
              "LA    Lime plaster    0.0150    0.8000       10.0 1    40.0   200.0     0.0\r\n"
              "LA      Brick 1800    0.2400    0.8100       10.0 1    50.0   200.0     0.0\r\n"
              "LA   Rock wool 035    0.1000    0.0350        1.0 0.0E+00 -1000 -1000 -1000\r\n"
              "LA    Plasterboard    0.0125    0.2500        8.0 0.0E+00 -1000 -1000 -1000\r\n"
              "BR        Interior       8.0  0.008400\r\n");
    EXPECT_EQ(c.fileName, "WALL.WAL");
    ASSERT_EQ(c.N, 4);
    EXPECT_EQ(c.interfaceCount, 5);

    // while the pick list was open, and the table when the fifth layer was offered
    EXPECT_EQ(trimmed(screenAsking(90).lineText(20)).substr(0, 12), "Brick 1800  ");
    const ScreenBuffer& offered = screenAsking(28);
    EXPECT_EQ(trimmed(console.seen.back().lineText(1)).substr(0, 3), "___") << "report 1 at the end";
    // Looks for the offer after layer 4 by its number, since the same question is asked after the
    // earlier layers too.
    bool sawFourth = false;
    for (const auto& s : console.seen)
        if (trimmed(s.lineText(19)) == trimmed(messages[28]) + "  4") {
            EXPECT_EQ(trimmed(s.lineText(9)),
                      "LA  4   Plasterboard  0.0125   0.250   0.050      8.0   0.1000   0   -    -   -");
            // The resistances add up to 3.3907, so k is 0.2949: 0.29 in the table and 0.295 in the
            // report.
            EXPECT_EQ(cells(s, 60, 1, 17), "k =    0.29 W/m2K");
            sawFourth = true;
        }
    EXPECT_TRUE(sawFourth);
    EXPECT_EQ(trimmed(offered.lineText(6)),
              "LA  1   Lime plaster  0.0150   0.800   0.019     10.0   0.1500   1  40  200   0");
    const ScreenBuffer& report = console.seen.back();
    bool kLine = false;
    for (int line = 1; line <= 25; ++line)
        if (report.lineText(line).find("k = 0.295 W/m2K") != std::string::npos) kLine = true;
    EXPECT_TRUE(kLine) << "report 1 with the k of the saved construction";
}

TEST_F(ConstructionEditorTest, CursorKeysInTheTable) {
    putDemo();
    edit("{Enter}"                                // VAPRWORK
         "{Down}{Down}{Right}{Right}{Right}{Right}{Right}"   // layer 1, mu*d
         "{Up}{Down}{End}{Up}{Home}"
         "{Esc}{Enter} ");
    // the cursor cell when each key after the table was drawn was read
    std::vector<std::pair<int, int>> seenAt;
    // Snapshot 0 comes before the table and is skipped. Snapshots without exactly one grey cell
    // are passed over, and repeats of a position are merged.
    for (std::size_t i = 1; i < console.seen.size(); ++i) {
        auto h = highlights(console.seen[i]);
        // an extended key is read as two codes on the same screen
        if (h.size() == 1 && (seenAt.empty() || seenAt.back() != h[0])) seenAt.push_back(h[0]);
    }
    // The demo has four layers, so the right surface is in row 10. From the comment in row 2, Down
    // jumps over the heads to row 5.
    std::vector<std::pair<int, int>> expected = {
        {21, 2}, {6, 5}, {6, 6}, {21, 6}, {29, 6}, {37, 6}, {45, 6}, {54, 6},   // right to mu*d
        {54, 5}, {54, 6}, {54, 10}, {54, 9}, {21, 1}};   // surface mu*d and back, End, Up, Home
    EXPECT_EQ(seenAt, expected);
}

TEST_F(ConstructionEditorTest, InsertUpToTwelveLayersAndDeleteTheLast) {
    Construction eleven;
    newConstruction(eleven, messages);
    eleven.N = 11;
    for (int i = 1; i <= 11; ++i) {
        eleven.layerNames[i] = "Layer " + std::to_string(i);
        eleven.layers[i] = layerOf(0.01, 1, 10, 0);
    }
    ASSERT_EQ(writeConstruction("", "ELEVEN.WAL", eleven), SaveResult::Saved);
    c.fileName = "ELEVEN.WAL";
    edit("{Enter}"
         "{End}{Up}"                               // layer 11
         "{F3}{Enter}Spruce{Enter}0.02{Enter}"     // insert after it: 12 layers
         "{F3}{Ins}"                               // now ignored
         "{End}{Up}{Del}{Enter}"                   // delete layer 12 (mu*d): the cursor goes to layer 11
         "{Del}n{Enter}"                           // delete layer 11? no
         "{Esc}{Enter} ");
    EXPECT_EQ(c.N, 11);
    EXPECT_EQ(c.interfaceCount, 12);
    EXPECT_EQ(c.layerNames[11], "Layer 11");
    bool asked = false;
    for (const auto& s : console.seen)
        if (trimmed(s.lineText(19)) == trimmed(messages[26]) + " 11") {
            asked = true;
            // Layer 11 is in row 16 and column 54 is mu*d: the cursor moved up one row in the same
            // column when its layer vanished.
            EXPECT_EQ(highlights(s), (std::vector<std::pair<int, int>>{{54, 16}}));
        }
    EXPECT_TRUE(asked) << "the delete question for the new last layer";
    int insertQuestions = 0;
    // One question can give several snapshots, one for each key read, so it is counted where row
    // 19 differs from the snapshot before. The test for the first snapshot must stay ahead of &s -
    // 1, which would otherwise point before the first element.
    for (const auto& s : console.seen)
        if (s.lineText(19).compare(0, trimmed(messages[28]).size(), trimmed(messages[28])) == 0 &&
            (&s == &console.seen.front() || trimmed((&s - 1)->lineText(19)) != trimmed(s.lineText(19))))
            ++insertQuestions;
    EXPECT_EQ(insertQuestions, 1) << "F3 and Ins at 12 layers ask nothing";
}

TEST_F(ConstructionEditorTest, TheOnlyLayerIsNotDeleted) {
    Construction one;
    newConstruction(one, messages);
    one.layerNames[1] = "Brick";
    one.layers[1] = layerOf(0.2, 0.9, 8, 0);
    ASSERT_EQ(writeConstruction("", "ONE.WAL", one), SaveResult::Saved);
    c.fileName = "ONE.WAL";
    edit("{Enter}{Down}{Down}{Down}{Del}{F5}{Esc}{Enter} ");
    EXPECT_EQ(c.N, 1);
    EXPECT_EQ(c.layerNames[1], "Brick");
    Construction again;
    readConstruction("", "ONE.WAL", again);
    EXPECT_EQ(again.N, 1) << "the file written reads back";
}

// The assessment keys belong to the construction and its layers: a deleted
// layer takes its own along, the others keep theirs under their new numbers.
TEST_F(ConstructionEditorTest, ASaveKeepsTheAssessmentKeysWithTheirLayers) {
    Construction three;
    newConstruction(three, messages);
    three.N = 3;
    for (int i = 1; i <= 3; ++i) {
        three.layerNames[i] = "Layer " + std::to_string(i);
        three.layers[i] = layerOf(0.01, 1, 10, 0);
    }
    three.indoorSide = 2;
    three.kind = ElementKind::Ceiling;
    three.layers[1].RHO = 1800;
    three.layers[2].wood = WoodKind::Solid;
    three.layers[2].RHO = 450;
    three.layers[3].ventilated = true;
    ASSERT_EQ(writeConstruction("", "THREE.WAL", three), SaveResult::Saved);
    c.fileName = "THREE.WAL";
    edit("{Enter}{Down}{Down}{Down}{Del}{Enter}{Esc}{Enter} ");   // delete layer 2
    const std::string bytes = fileBytes("THREE.WAL");
    EXPECT_NE(bytes.find("C1 " + std::string(15, ' ') + "\r\nIN 2\r\nEK CEILING\r\nVL 2\r\nBL "),
              std::string::npos) << bytes;
    EXPECT_NE(bytes.find("Layer 1    0.0100    1.0000       10.0 0.0E+00 -1000 -1000 -1000\r\n"
                         "LX RHO 1800\r\nLA         Layer 3 "), std::string::npos) << bytes;
    EXPECT_EQ(bytes.find("WOOD"), std::string::npos) << "gone with its layer";
}

TEST_F(ConstructionEditorTest, LeavingWithoutChangesWritesNothingAndShowsTheReport) {
    putDemo();
    auto past = fs::last_write_time("VAPRWORK.WAL") - std::chrono::hours(24);
    // Backdated by a day, so that even a rewrite with identical bytes in the same clock tick would
    // change the time.
    fs::last_write_time("VAPRWORK.WAL", past);
    edit("{Enter}{Down}{Right}{Esc}{Enter} ");
    EXPECT_EQ(fs::last_write_time("VAPRWORK.WAL"), past);
    EXPECT_EQ(c.N, 4);
    EXPECT_EQ(trimmed(console.seen.back().lineText(1)), std::string(79, '_'));
    EXPECT_EQ(trimmed(console.seen.back().lineText(8)).substr(0, 15), "LA  1   Clinker");
}

TEST_F(ConstructionEditorTest, AFoilOfATenthOfAMillimetreKeepsItsSdThroughTheFile) {
    putDemo();
    // a vapour retarder of 0.15 mm, mu 10000, before the plaster (layer 4)
    edit("{Enter}{Down}{Down}{Down}{Down}{Down}{F1}{Enter}"
         "VR foil{Enter}0.00015{Enter}0.2{Enter}10000{Enter}0{Enter}"
         "{Esc}{Enter} ");
    ASSERT_EQ(c.N, 5);
    // the name is no material: said beside the questions of its values
    EXPECT_EQ(screenAsking(7).lineText(19).substr(kErrorColumn - 1, 28), messages[52]);
    EXPECT_NE(fileBytes("VAPRWORK.WAL").find("\r\nLA         VR foil  1.50E-04    0.2000    10000.0 0.0E+00"),
              std::string::npos)
        << "the thickness in exponent form, not 0.0002";

    // read back in the editor: mu*d is still 1.5 m
    console.seen.clear();
    edit("{Enter}{Esc}{Enter} ");
    EXPECT_EQ(c.layers[4].DI, 0.00015);
    EXPECT_EQ(c.layers[4].MD, 0.00015 * 10000);
    const ScreenBuffer& table = console.seen.at(1);
    EXPECT_EQ(layerCell(table, 1, 9), "        VR foil");
    EXPECT_EQ(layerCell(table, 6, 9), "   1.5000");
}

// "Not in the material database" stands until the next key of the table, not
// beside the next question, which would seem to be what it is about; a name of
// blanks is no name to look up.
TEST_F(ConstructionEditorTest, ANameThatIsNoMaterialIsSaidUntilTheNextKey) {
    putDemo();
    // layer 2 renamed to no material; then the insert question, declined, and
    // the layer's thickness asked; then layer 3 named with blanks
    edit("{Enter}{Down}{Down}{Down}{Enter}Wood fibre 040{Enter}{F3}n{Enter}{Right}{Enter}{Enter}"
         "{Left}{Down}{Enter}{Del}{Del}{Del}{Del}{Del}{Del}{Del}{Del}{Del}{Del}{Del}{Del}{Del}   {Enter}"
         "{F3}n{Enter}{Esc}{Enter} ");
    EXPECT_EQ(c.layerNames[3].find_first_not_of(' '), std::string::npos);
    EXPECT_EQ(c.layerNames[2], "Wood fibre 040");
    const std::string note = messages[52];
    auto noteOn = [&](const ScreenBuffer& s) { return s.lineText(19).substr(kErrorColumn - 1, note.size()) == note; };
    // shown while the next key is read, gone once it is, and never again
    const auto& seen = console.seen;
    const auto first = std::find_if(seen.begin(), seen.end(), noteOn);
    ASSERT_NE(first, seen.end());
    const auto gone = std::find_if_not(first, seen.end(), noteOn);
    ASSERT_NE(gone, seen.end());
    EXPECT_EQ(std::find_if(gone, seen.end(), noteOn), seen.end()) << "the name of blanks says nothing";
    EXPECT_FALSE(noteOn(screenAsking(28))) << "not beside the insert question";
    EXPECT_FALSE(noteOn(screenAsking(7))) << "not beside the thickness question";
}

TEST_F(ConstructionEditorTest, ACommentOfSixtyCharactersKeepsEveryRowInItsPlace) {
    // row 2 then reaches column 80; the rows below must not move down a line
    std::string comment(60, 'C');
    // The comment starts at column 21, so 60 characters end exactly at column 80, the last of the
    // row. The file names no surfaces, yet row 5 must still show the left one.
    putFile("LONG.WAL", "C1 " + comment + "\r\n"
                        "LA           Brick    0.2000    0.9000        8.0 0.0E+00 -1000 -1000 -1000\r\n");
    c.fileName = "LONG.WAL";
    edit("{Enter}{Down}{Down}{Right}{Enter}0.3{Enter}{Esc}{Enter} ");   // d of the brick
    const ScreenBuffer& asked = screenAsking(7);
    EXPECT_EQ(cells(asked, 21, 2, 60), comment);
    EXPECT_EQ(trimmed(asked.lineText(3)), trimmed(std::string(20, ' ') + messages[190] + messages[191]));
    EXPECT_EQ(asked.lineText(5).substr(0, 4), "Left");
    EXPECT_EQ(trimmed(asked.lineText(6)).substr(0, 21), "LA  1          Brick ");
    EXPECT_EQ(highlights(asked), (std::vector<std::pair<int, int>>{{21, 6}}));
    bool drawn = false;
    // Later snapshots overwrite the flag, so the last one showing the new d decides. R is 0.3/0.9
    // = 0.333.
    for (const auto& s : console.seen)
        if (cells(s, 21, 6, 8) == "  0.3000") drawn = cells(s, 37, 6, 8) == "   0.333";
    EXPECT_TRUE(drawn) << "the new d and R in the brick's row";
}

TEST_F(ConstructionEditorTest, FailedSaveShowsTheMessageAndKeepsTheOldFileAndTheData) {
    struct Case { const char* what; int message; bool readOnly; const char* why; };
    for (const Case& k : {Case{"read-only file", 29, true, "the file is read-only"},
                          Case{"write cut short", 30, false, "File too large"}}) {
        SCOPED_TRACE(k.what);
        fs::remove("VAPRWORK.WAL");
        putDemo();
        std::string before = fileBytes("VAPRWORK.WAL");
        if (k.readOnly) fs::permissions("VAPRWORK.WAL", fs::perms::owner_read);
        c.fileName = "VAPRWORK.WAL";

        auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);   // a file-size limit stands in for a full disk
        rlimit old{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
        rlimit small = old;
        small.rlim_cur = 200;
        if (!k.readOnly) {
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        }
        console.seen.clear();
        // d of layer 1 from 0.115 to 0.215, leave, keep the name, read the message, read the report
        edit("{Enter}{Down}{Down}{Right}{Enter}0.2{Enter}{Esc}{Enter}xy");
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);

        const ScreenBuffer& waiting = console.seen.at(console.seen.size() - 2);
        EXPECT_EQ(trimmed(waiting.lineText(19)), trimmed(messages[k.message]) + ": VAPRWORK.WAL (" + k.why + ")");
        EXPECT_EQ(fileBytes("VAPRWORK.WAL"), before);
        EXPECT_DOUBLE_EQ(c.layers[1].DI, 0.215) << "the data in memory stays as edited";
        EXPECT_EQ(std::distance(fs::directory_iterator(temp.path()), fs::directory_iterator()), 1)
            << "no temporary file left behind";
        fs::permissions("VAPRWORK.WAL", fs::perms::owner_all);
    }
}

TEST_F(ConstructionEditorTest, DecliningANewConstructionChangesNothing) {
    putDemo();
    readConstruction("", "VAPRWORK.WAL", c);
    recomputeAfterLoad(c);
    // Right moves from the existing file to the new-file entry. The name is typed before the
    // question whether to create it, so declining must discard it.
    edit("{Right}{Enter}other{Enter}n{Enter}");   // no report follows
    EXPECT_EQ(c.fileName, "VAPRWORK.WAL");
    EXPECT_EQ(c.N, 4);
    EXPECT_FALSE(fs::exists("OTHER.WAL"));
    EXPECT_EQ(trimmed(screenAsking(31).lineText(19)), trimmed(messages[31]));
}

// Esc at a new file's name gives the new file up: the editor ends, nothing
// is made and the construction in memory is the one it was.
TEST_F(ConstructionEditorTest, EscAtANewFilesNameReturnsWithNothingChanged) {
    struct Case { const char* what; bool demo; const char* keys; };
    for (const Case& k : {Case{"a fresh folder: only the new-file entry", false, "{Enter}{Esc}"},
                          Case{"a name half typed", true, "{Right}{Enter}oth{Esc}"},
                          Case{"after an empty name was asked again", true, "{Right}{Enter}{Enter}{Esc}"}}) {
        SCOPED_TRACE(k.what);
        fs::remove("VAPRWORK.WAL");
        newConstruction(c, messages);
        c.fileName = "VAPRWORK.WAL";
        if (k.demo) {
            putDemo();
            readConstruction("", "VAPRWORK.WAL", c);
            recomputeAfterLoad(c);
        }
        const int layers = c.N;
        edit(k.keys);
        EXPECT_EQ(c.fileName, "VAPRWORK.WAL");
        EXPECT_EQ(c.N, layers);
        EXPECT_EQ(std::distance(fs::directory_iterator(temp.path()), fs::directory_iterator()), k.demo ? 1 : 0);
        EXPECT_TRUE(ctx.unsavedFile.empty());
    }
}

// Esc at the name to save under gives the save up: the file stays byte for
// byte, the edits stay in memory, no report follows and the menu is told
// which file was not saved. Without changes nothing needs telling.
TEST_F(ConstructionEditorTest, EscAtTheSaveNameKeepsTheFileAndTheEdits) {
    putDemo();
    const std::string before = fileBytes("VAPRWORK.WAL");
    readConstruction("", "VAPRWORK.WAL", c);
    recomputeAfterLoad(c);
    edit("{Enter}{Down}{Down}{Right}{Enter}0.2{Enter}{Esc}{Esc}");   // d of layer 1 to 0.215
    EXPECT_EQ(fileBytes("VAPRWORK.WAL"), before);
    EXPECT_DOUBLE_EQ(c.layers[1].DI, 0.215);
    EXPECT_EQ(c.fileName, "VAPRWORK.WAL");
    EXPECT_TRUE(ctx.saveGivenUp);
    EXPECT_EQ(ctx.unsavedFile, "VAPRWORK.WAL");
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.path()), fs::directory_iterator()), 1);

    ctx.saveGivenUp = false;
    ctx.unsavedFile.clear();
    edit("{Enter}{Esc}{Esc}");
    EXPECT_TRUE(ctx.saveGivenUp);
    EXPECT_TRUE(ctx.unsavedFile.empty());
    EXPECT_EQ(fileBytes("VAPRWORK.WAL"), before);
}

TEST_F(ConstructionEditorTest, AFileOfMoreLayersThanTheTableHoldsIsNotTaken) {
    Construction big;
    newConstruction(big, messages);
    // Thirteen layers can be held and written but exceed the table's limit of 12. The file must be
    // rejected before c changes, so c keeps its comment and its single layer.
    big.N = 13;
    for (int i = 1; i <= 13; ++i) big.layers[i] = layerOf(0.01, 1, 10, 0);
    ASSERT_EQ(writeConstruction("", "BIG.WAL", big), SaveResult::Saved);
    c.fileName = "BIG.WAL";
    c.comment = "kept";
    edit("{Enter} ");
    EXPECT_EQ(c.fileName, "BIG.WAL");
    EXPECT_EQ(c.comment, "kept");
    EXPECT_EQ(c.N, 1);
    EXPECT_NE(console.seen.back().lineText(19).find("13"), std::string::npos);
}

} // namespace
} // namespace vaprix::test
