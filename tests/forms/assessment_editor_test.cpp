// The assessment screen: where its cells stand, the values typed through
// the question forms with their bounds, Del back to a file without the key,
// what is left out beyond a ventilated layer, a table longer than the
// screen, and the save on leaving.
#include "editor_fixture.h"
#include "forms/assessment_editor.h"
#include "model/boundary_file.h"
#include "model/construction_file.h"
#include "model/derive.h"
#include "forms/number_list.h"

#include <algorithm>
#include <csignal>
#include <sstream>
#include <sys/resource.h>

namespace vaprix::test {
namespace {

namespace fs = std::filesystem;

// For a text of nothing but blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the
// whole text is erased rather than kept.
std::string trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// The demo project in the current folder and in memory.
struct AssessmentScreenTest : EditorTest {
    Project project;
    AssessmentScreenChoice choice;

    // The humidity is recomputed after the boundary file is read because the screen's "as taken"
    // indoor side comes from the periods, and the demo must be as complete as after a normal load.
    AssessmentScreenTest() {
        copyExample("examples/demo/VAPRWORK.WAL", "VAPRWORK.WAL");
        copyExample("examples/demo/VAPRWORK.BOC", "VAPRWORK.BOC");
        load();
        readBoundaryConditions("", "VAPRWORK.BOC", project.boundary);
        recomputeHumidityAfterLoad(project.boundary);
    }
    void load() {
        readConstruction("", "VAPRWORK.WAL", project.construction);
        recomputeAfterLoad(project.construction);
        project.construction.fileName = "VAPRWORK.WAL";
    }
    // the keys, then leaving with the name as it stands
    bool edit(const std::string& keys) {
        // Esc leaves the table and Enter takes the offered name. A question too many or too few
        // puts the script out of step, which the check for unread keys is there to notice.
        script(console, keys + "{Esc}{Enter}");
        const bool ok = editAssessmentInputs(ctx, project, choice);
        EXPECT_EQ(console.keysLeft(), 0u);
        return ok;
    }
    // the screen as it was when the editor read its last key (Esc)
    const ScreenBuffer& beforeLeaving() const { return console.seen.at(console.seen.size() - 2); }
    // the first screen whose line 19 began with the prompt
    const ScreenBuffer& screenWithPrompt(std::string_view prompt) const {
        for (const auto& s : console.seen)
            if (s.lineText(19).compare(0, prompt.size(), prompt) == 0) return s;
        // ADD_FAILURE records the failure without stopping, so a screen must still be returned;
        // the first one keeps the reference valid for the caller's own checks.
        ADD_FAILURE() << "never asked: " << prompt;
        return console.seen.at(0);
    }
    std::vector<std::string> fileLines() const {
        std::vector<std::string> lines;
        std::istringstream in(fileBytes("VAPRWORK.WAL"));
        // getline splits at the line feed and leaves the carriage return, which is cut off here. A
        // line without one stays whole, since find then gives npos.
        for (std::string line; std::getline(in, line);) lines.push_back(line.substr(0, line.find('\r')));
        return lines;
    }
};

// Opens the demo and leaves without touching anything, which fixes the position of each row:
// choices on 2, indoor side on 3, kind on 4, column heads on 5, layers from 6.
TEST_F(AssessmentScreenTest, TheDemoAsTheScreenShowsIt) {
    const std::string before = fileBytes("VAPRWORK.WAL");
    EXPECT_TRUE(edit(""));
    const ScreenBuffer& s = console.seen.at(0);
    EXPECT_EQ(trimmed(s.lineText(1)), "Construction file:  VAPRWORK.WAL");
    EXPECT_EQ(trimmed(s.lineText(2)), "DIN 4108-3 yes  EN ISO 13788 yes  DIN 4108-2 yes  Glaser diagrams yes");
    EXPECT_EQ(trimmed(s.lineText(3)),
              "Indoor side IN        - as taken: 2, the warmer side of period 4 (January)");
    EXPECT_EQ(trimmed(s.lineText(4)), "Element kind EK     WALL                wall");
    // The literal is split after \xE6 because the d that follows is itself a hex digit and would
    // be read as part of the escape.
    EXPECT_EQ(trimmed(s.lineText(5)),
              "  n            Layer   d [m]   \xE6" "d [m]  CP     VL      CA  WOOD RHO kg/m3");
    // CA in brackets is the value assumed while the file gives none; a typed 0 is shown as a plain
    // "no" without them.
    EXPECT_EQ(trimmed(s.lineText(6)), "  1     Clinker 2000  0.1150  11.5000   0      -    (no)     -         -");
    EXPECT_EQ(trimmed(s.lineText(8)), "  3    Perf brk 1200  0.1750   1.7500   1      -   (yes)     -         -");
    EXPECT_EQ(trimmed(s.lineText(10)), "");
    EXPECT_EQ(s.lineText(18).substr(0, 26), "Enter changes, Del clears ");
    // Pairs are column and row. "DIN 4108-3" fills columns 1 to 10, so its "yes" begins at column
    // 12 of row 2, where the cursor starts.
    EXPECT_EQ(highlightedCells(s), (std::vector<std::pair<int, int>>{{12, 2}}));
    EXPECT_EQ(cells(s, 73, 22, 3), "End");
    EXPECT_EQ(trimmed(s.lineText(23)), "") << "F1 to F9 have no function here";
    EXPECT_EQ(fileBytes("VAPRWORK.WAL"), before) << "nothing changed: nothing saved";
}

// Walks the table once from top to bottom. The one-cell rows IN and EK lead to column 1 of layer
// 1; from there the column is kept going down, so Left from WOOD in layer 2 is CA, and two Rights
// from CA in layer 3 are RHO.
TEST_F(AssessmentScreenTest, TypedValuesAreShownAndSavedWithTheirLayers) {
    // IN 2; EK 6 from the list; layer 1: VL 1, WOOD 2; layer 2: CA 0; layer 3: RHO 1200
    EXPECT_TRUE(edit("{Down}{Enter}2{Enter}"
                     "{Down}{Enter}6{Del}{Enter}"
                     "{Down}{Enter}1{Enter}{Right}{Right}{Enter}2{Enter}"
                     "{Down}{Left}{Enter}0{Enter}"
                     "{Down}{Right}{Right}{Enter}1200{Enter}"));
    const ScreenBuffer& s = beforeLeaving();
    EXPECT_EQ(trimmed(s.lineText(3)), "Indoor side IN        2 set: side 2 is indoors");
    EXPECT_EQ(trimmed(s.lineText(4)), "Element kind EK     ROOF_GRAVEL         flat roof covered with gravel or slabs");
    EXPECT_EQ(cells(s, 44, 6, 19), "  yes    (no) board");
    EXPECT_EQ(cells(s, 51, 7, 6), "    no");
    EXPECT_EQ(cells(s, 65, 8, 8), "    1200");
    EXPECT_EQ(project.construction.layers[3].RHO, 1200);

    const std::vector<std::string> lines = fileLines();
    // Finds the first line that begins with the given text (rfind at position 0 is a starts-with
    // test) and returns the one below it. The loop stops one short of the end so that lines[i + 1]
    // exists, and a missing line comes back as a text naming it, which then shows in the failed
    // comparison.
    auto after = [&](const std::string& start) {
        for (std::size_t i = 0; i + 1 < lines.size(); ++i)
            if (lines[i].rfind(start, 0) == 0) return lines[i + 1];
        return std::string("(no line ") + start + ")";
    };
    // The LX line stands directly below its layer's LA line and holds only the keys that were
    // given: WOOD here, with no CA or RHO beside it.
    EXPECT_EQ(after("LA    Clinker 2000"), "LX WOOD BOARD");
    EXPECT_EQ(after("LA   Rock wool 035"), "LX CA 0");
    EXPECT_EQ(after("LA   Perf brk 1200"), "LX RHO 1200");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "IN 2"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "EK ROOF_GRAVEL"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "VL 1"), lines.end());
    // Read into a fresh Construction, so nothing can be left over from the edited one. CA 0 must
    // come back as 0, which is a different answer from NOT_GIVEN.
    Construction again;
    readConstruction("", "VAPRWORK.WAL", again);
    EXPECT_EQ(again.layers[2].CA, 0);
    EXPECT_EQ(again.kind, ElementKind::RoofGravel);
}

TEST_F(AssessmentScreenTest, TheKindsAreListedWhileTheKindIsAsked) {
    // The first Enter opens the question and the second accepts the offered kind, so the list
    // appears and goes again without a change to the project.
    EXPECT_TRUE(edit("{Down}{Down}{Enter}{Enter}"));
    const ScreenBuffer& asked = screenWithPrompt(kAskElementKind);
    // The ten kinds take rows 6 to 15 and so cover the layer rows, which is why the layers have to
    // be drawn again after the answer.
    EXPECT_EQ(trimmed(asked.lineText(6)), "  1  WALL                wall");
    EXPECT_EQ(trimmed(asked.lineText(15)), " 10  CONDITIONED         air-conditioned or humidified room");
    EXPECT_EQ(trimmed(asked.lineText(20)), "1") << "the kind it has";
    EXPECT_EQ(trimmed(beforeLeaving().lineText(6)).substr(0, 18), "  1     Clinker 20") << "the layers again";
}

TEST_F(AssessmentScreenTest, ValuesOutOfTheirBoundsAreRefusedAsTheOtherEditorsRefuseThem) {
    // each: the way to the cell, a refused answer, its message, a correction over it
    struct Case {
        const char* what;
        const char* cell;
        const char* refused;
        int message;
        // Typing overwrites the refused text from its start, and Del removes what sticks out
        // behind: "2000" over "20001" leaves "20001" with its last 1 to delete, giving 2000.
        const char* fix;
    };
    // The order matters, because a cell offers the value the case before left in it. The malformed
    // density is typed over 2000 and becomes "1-20"; "450" makes that "4500", and one Del leaves
    // 450.
    const Case cases[] = {
        {"indoor side 3", "{Down}", "3", kMsgAboveUpper, "1"},
        {"indoor side -1", "{Down}", "-1", kMsgBelowLower, "1{Del}"},
        {"kind 11", "{Down}{Down}", "11", kMsgAboveUpper, "2{Del}"},
        {"kind 0", "{Down}{Down}", "0", kMsgBelowLower, "2"},
        {"ventilated 2", "{Down}{Down}{Down}", "2", kMsgAboveUpper, "0"},
        {"absorbing 2", "{Down}{Down}{Down}{Right}", "2", kMsgAboveUpper, "1"},
        {"wood 3", "{Down}{Down}{Down}{Right}{Right}", "3", kMsgAboveUpper, "1"},
        {"density below 1", "{Down}{Down}{Down}{Left}", "0.5", kMsgBelowLower, "500"},
        {"density above 20000", "{Down}{Down}{Down}{Left}", "20001", kMsgAboveUpper, "2000{Del}"},
        {"density malformed", "{Down}{Down}{Down}{Left}", "1-2", kMsgMalformedNumber, "450{Del}"},
        {"two numbers", "{Down}", "1 2", kMsgTooManyNumbers, "1{Del}{Del}"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        console.seen.clear();
        // Only the indoor side is put back between cases, so each IN question starts with nothing
        // offered. The kind and the layer values carry over.
        project.construction.indoorSide = 0;
        EXPECT_TRUE(edit(std::string(k.cell) + "{Enter}" + k.refused + "{Enter}" + k.fix + "{Enter}"));
        const std::vector<std::string> errors = errorsSeen();
        // Exactly one message per case: the wrong answer is refused once and its correction is
        // accepted. The ASSERT also guards errors[0] below.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], trimmed(messages[k.message]));
    }
    // What remains is the correction of the last case for each cell, for example kind 2, the
    // ceiling, from "kind 0".
    EXPECT_EQ(project.construction.layers[1].RHO, 450);
    EXPECT_EQ(project.construction.layers[1].wood, WoodKind::Solid);
    EXPECT_EQ(project.construction.layers[1].CA, 1);
    EXPECT_EQ(project.construction.kind, ElementKind::Ceiling);
}

// Every optional key is first written to the file and then deleted cell by cell. The result is
// compared byte for byte, so a leftover empty LX line would be noticed too.
TEST_F(AssessmentScreenTest, DelGivesBackTheFileWithoutTheKeys) {
    const std::string plain = fileBytes("VAPRWORK.WAL");
    Construction& c = project.construction;
    c.indoorSide = 1;
    c.kind = ElementKind::RoofSun;
    c.layers[2].ventilated = true;
    c.layers[2].CA = 1;
    c.layers[2].wood = WoodKind::Solid;
    c.layers[2].RHO = 450;
    ASSERT_EQ(writeConstruction("", "VAPRWORK.WAL", c, &c.source), SaveResult::Saved);
    // Without this the last comparison would also pass if the keys had never reached the file.
    ASSERT_NE(fileBytes("VAPRWORK.WAL"), plain);
    EXPECT_TRUE(edit("{Down}{Del}{Down}{Del}{Down}{Down}{Del}{Right}{Del}{Right}{Del}{Right}{Del}"));
    EXPECT_EQ(fileBytes("VAPRWORK.WAL"), plain);
    // Row 7 is layer 2. Its cells again show the dash for a missing value and the bracketed
    // assumption for CA.
    EXPECT_EQ(cells(beforeLeaving(), 44, 7, 29), "    -    (no)     -         -");
}

TEST_F(AssessmentScreenTest, AnEmptyAnswerLeavesAValueNotGivenAndAGivenOneIsOffered) {
    EXPECT_TRUE(edit("{Down}{Down}{Down}{Right}{Enter}{Enter}"      // CA of layer 1: empty
                     "{Right}{Right}{Enter}{Enter}"));              // RHO of layer 1: empty
    // Enter on an empty question is no error and does not turn into 0, which for CA would mean a
    // definite "no".
    EXPECT_EQ(project.construction.layers[1].CA, NOT_GIVEN);
    EXPECT_EQ(project.construction.layers[1].RHO, NOT_GIVEN);
    EXPECT_TRUE(errorsSeen().empty());

    project.construction.layers[1].RHO = 1800;
    // screenWithPrompt returns the first match. With the old screens still there it would find the
    // density question of the first run, where nothing was offered.
    console.seen.clear();
    EXPECT_TRUE(edit("{Down}{Down}{Down}{Left}{Enter}{Enter}"));
    EXPECT_EQ(project.construction.layers[1].RHO, 1800) << "offered, and kept by Enter";
    EXPECT_EQ(trimmed(screenWithPrompt(kAskDensity).lineText(20)), "1800");
}

TEST_F(AssessmentScreenTest, ChoicesToggleForTheProgramRunAndAreNoPartOfTheFile) {
    const std::string before = fileBytes("VAPRWORK.WAL");
    // Enter on a choice switches it at once without a question. All four start as "yes", so one
    // pass along the row turns them all off.
    EXPECT_TRUE(edit("{Enter}{Right}{Enter}{Right}{Enter}{Right}{Enter}"));
    // The editor changes the caller's choice object, which lives apart from Project; that is how a
    // choice lasts beyond one visit without counting as a change to the construction.
    EXPECT_FALSE(choice.assessments.any());
    EXPECT_FALSE(choice.diagrams);
    EXPECT_EQ(trimmed(beforeLeaving().lineText(2)),
              "DIN 4108-3  no  EN ISO 13788  no  DIN 4108-2  no  Glaser diagrams  no");
    EXPECT_EQ(fileBytes("VAPRWORK.WAL"), before);
}

TEST_F(AssessmentScreenTest, ALongConstructionScrollsItsLayers) {
    Construction& c = project.construction;
    // The demo has four layers; copies of the fourth fill places 5 to 14. Layers count from 1.
    for (int i = 5; i <= 14; ++i) {
        c.layerNames[i] = "Layer " + std::to_string(i);
        c.layers[i] = c.layers[4];
    }
    // Both counts are set by hand since no load follows: 14 layers have 15 interfaces.
    c.N = 14;
    c.interfaceCount = 15;
    EXPECT_TRUE(edit("{End}"));
    const ScreenBuffer& atEnd = console.seen.at(2);
    // Rows 6 to 17 have room for 12 layers, so with the cursor on layer 14 the first one shown is
    // 14 - 12 + 1 = 3.
    EXPECT_EQ(cells(atEnd, 1, 6, 3), "  3");
    EXPECT_EQ(cells(atEnd, 1, 17, 3), " 14");
    EXPECT_EQ(highlightedCells(atEnd), (std::vector<std::pair<int, int>>{{65, 17}}));
    // The help text on row 18 must survive scrolling, as the last layer row lies directly above
    // it.
    EXPECT_EQ(atEnd.lineText(18).substr(0, 5), "Enter");
}

TEST_F(AssessmentScreenTest, AFailedSaveShowsItsMessageAndKeepsTheFile) {
    const std::string before = fileBytes("VAPRWORK.WAL");
    // By default SIGXFSZ ends the process. Ignored, it lets the write past the limit fail with an
    // error the save can report.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);   // a file-size limit stands in for a full disk
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    // Only the soft limit is lowered; the hard limit stays, so the old value can be put back
    // below.
    small.rlim_cur = 200;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The final x is the key that ends the message, which edit() would not supply.
    script(console, "{Down}{Enter}1{Enter}{Esc}{Enter}x");
    const bool ok = editAssessmentInputs(ctx, project, choice);
    // Limit and handler apply to the whole process, so they are restored before any check and
    // before other tests write files.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(ok);
    EXPECT_EQ(console.seen.back().lineText(19).substr(0, messages[30].size()), messages[30]);
    EXPECT_EQ(fileBytes("VAPRWORK.WAL"), before);
    EXPECT_EQ(project.construction.indoorSide, 1) << "the data in memory stays as edited";
}

// What the assessments leave out beyond a ventilated layer depends on the
// side they see it from.
TEST(AssessmentCells, LayersBeyondAVentilatedOneAreMarkedFromTheIndoorSide) {
    struct Case {
        int indoorSide;
        // The four cells joined without their padding: "-yesoutout" reads as -, yes, out, out.
        const char* marks;   // VL cells of layers 1-4
    };
    // With side 1 indoors, layers 3 and 4 lie beyond the ventilated layer 2; with side 2 indoors
    // it is layer 1. With no side known nothing is marked out.
    for (const Case& k : {Case{1, "-yesoutout"}, Case{2, "outyes--"}, Case{0, "-yes--"}}) {
        SCOPED_TRACE(k.indoorSide);
        Project project;
        Construction& c = project.construction;
        c.N = 4;
        c.layers[2].ventilated = true;
        c.indoorSide = k.indoorSide;
        // no boundary conditions: the side cannot be taken from them
        AssessmentScreenChoice choice;
        const AssessmentView view{project, choice, 1};
        std::string marks;
        for (int layer = 1; layer <= 4; ++layer) {
            std::string text = assessmentCell(view, {kKindRow + layer, kLayerColumnVL}).text;
            // Cells are padded on the left, so the blanks are dropped before joining. An entirely
            // blank cell would make substr throw, which fails the test.
            marks += text.substr(text.find_first_not_of(' '));
        }
        EXPECT_EQ(marks, k.marks);
    }
}

TEST(AssessmentCells, TheCursorKeys) {
    struct Case {
        const char* what;
        AssessmentCursor from;
        int key;
        AssessmentCursor to;
    };
    const int layers = 3;
    const int last = kKindRow + layers;
    // The choices and the layer rows have four cells each, so the column survives the wrap between
    // them. The indoor and kind rows have one cell and force column 1, and the way out of them
    // starts at column 1 as well.
    const Case cases[] = {
        {"left from the first choice wraps", {kChoiceRow, 1}, scan::Left, {kChoiceRow, 4}},
        {"right from the last layer cell wraps", {last, 4}, scan::Right, {last, 1}},
        {"a row of one cell keeps it", {kIndoorRow, 1}, scan::Right, {kIndoorRow, 1}},
        {"up from the choices to the last layer", {kChoiceRow, 3}, scan::Up, {last, 3}},
        {"down from the last layer to the choices", {last, 2}, scan::Down, {kChoiceRow, 2}},
        {"into a row of one cell", {kChoiceRow, 4}, scan::Down, {kIndoorRow, 1}},
        {"out of it to the first layer cell", {kKindRow, 1}, scan::Down, {kFirstLayerCursorRow, 1}},
        {"home", {last, 3}, scan::Home, {kChoiceRow, 1}},
        {"end", {kIndoorRow, 1}, scan::End, {last, 4}},
        {"another key", {kKindRow, 1}, scan::PgDn, {kKindRow, 1}},
    };
    for (const Case& k : cases) EXPECT_EQ(moveAssessmentCursor(k.from, k.key, layers), k.to) << k.what;
}

} // namespace
} // namespace vaprix::test
