/*
 * Drives the boundary conditions table with scripted keys and checks the screen, the data in
 * memory and the file on disk. The first tests call the cell and period questions directly on a
 * table drawn beforehand, then the cursor moves are checked as a plain function, and last the
 * whole editor runs from choosing a file to saving it. The console keeps the screens it showed
 * while keys were read, so a test can look back at a question that has since gone. Where a save is
 * expected to fail or to be refused, the edited values must stay in memory while the file keeps
 * its bytes.
 */
#include "editor_fixture.h"
#include "forms/boundary_cells.h"
#include "forms/boundary_editor.h"
#include "forms/table_cursor.h"
#include "model/boundary_file.h"
#include "model/derive.h"
#include "model/saturation.h"
#include "reports/input_reports.h"

#include <cmath>
#include <csignal>
#include <sys/resource.h>

namespace vaprix::test {
namespace {

namespace fs = std::filesystem;

// A period row as the table shows it.
std::string periodCell(const ScreenBuffer& s, int column, int row) {
    // Column 1, the name, is 15 wide from screen column 6; the others are 8 wide from 21. Column 4
    // thus starts at 21 + 8 * 2 = 37, column 5 at 45 and column 8 at 69. Period n stands on row 6
    // + n.
    return column == 1 ? cells(s, 6, row, 15) : cells(s, 21 + 8 * (column - 2), row, 8);
}

// A line of blanks becomes empty, because npos + 1 is 0.
std::string trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

struct BoundaryCellTest : EditorTest {
    BoundaryConditions b;
    // The humidity is derived from the pressures, so it is recomputed before the list is drawn.
    // The cell functions under test redraw single cells only and need the full table on the screen
    // already.
    BoundaryCellTest() {
        newBoundaryConditions(b);
        b.fileName = "TEST.BOC";
        Period& p = b.periods[1];
        p.name = "Winter";
        p.D = 90;
        p.t1 = 20;
        // 80 % of the saturation pressure at 20 C, so the derived humidity is 80.0.
        p.p1 = 0.8 * saturationPressure(20);
        p.t2 = 0;
        p.p2 = 500;
        recomputeHumidityAfterLoad(b);
        console.clearScreen();
        writeBoundaryList(ctx.report, b);
    }
    const ScreenBuffer& screen() const { return console.screen(); }
};

TEST_F(BoundaryCellTest, HumidityAndPressureOfASideFollowEachOther) {
    // Confirms the starting state, since later steps depend on the humidity having been worked out
    // and drawn.
    const Period& p = b.periods[1];
    ASSERT_EQ(periodCell(screen(), 4, 7), "    80.0");

    // phi1 = 50 at t1 = 20: p1 is half the saturation pressure, taken to a
    // pascal as the file keeps it, and phi1 is that pressure's humidity
    script(console, "50{Enter}");
    editBoundaryCell(ctx.kit, b, 4, 7, true);
    EXPECT_EQ(p.p1, 1169);
    // The humidity is taken back from the rounded 1169, so it is only near 50; comparing with 50
    // itself would fail.
    EXPECT_DOUBLE_EQ(p.phi1, 100 * 1169 / saturationPressure(20));
    EXPECT_EQ(periodCell(screen(), 5, 7), "    1169");
    EXPECT_EQ(periodCell(screen(), 4, 7), "    50.0");
    // Column 37 is the humidity cell that was asked, 45 the pressure cell that was merely redrawn.
    // Redrawing the partner must not move the highlight.
    EXPECT_TRUE(console.highlighted(37, 7)) << "a prefilled cell stays the cursor cell";
    EXPECT_FALSE(console.highlighted(45, 7));

    // a new temperature keeps the humidity and moves the pressure; a
    // temperature is taken to 0.1 C
    script(console, "25.04{Enter}");
    editBoundaryCell(ctx.kit, b, 3, 7, true);
    EXPECT_EQ(p.t1, 25);
    // The 50 % is kept and half the saturation pressure at 25 C gives 1584. Had the pressure been
    // kept instead, the humidity would have dropped.
    EXPECT_EQ(p.p1, 1584);
    EXPECT_DOUBLE_EQ(p.phi1, 100 * 1584 / saturationPressure(25));
    EXPECT_EQ(periodCell(screen(), 3, 7), "    25.0");
    EXPECT_EQ(periodCell(screen(), 5, 7), "    1584");
    EXPECT_EQ(periodCell(screen(), 4, 7), "    50.0");

    // a pressure sets the humidity (the dialogue form: not prefilled, drawn plain afterwards)
    script(console, "1000.4{Enter}");
    editBoundaryCell(ctx.kit, b, 5, 7, false);
    // The last recorded screen dates from the reading of the final key, when the question was
    // still open; screen() further down is the state after the cell was finished.
    EXPECT_TRUE(console.seen.back().cell(45, 7).bg == Colour::LightGrey) << "highlighted while asked";
    EXPECT_EQ(p.p1, 1000) << "a pressure is taken to a pascal";
    EXPECT_DOUBLE_EQ(p.phi1, 100 * 1000 / saturationPressure(25));
    // Saturation at 25 C is about 3168 (twice 1584), and 1000 / 3168 is 31.6 %.
    EXPECT_EQ(periodCell(screen(), 4, 7), "    31.6");
    EXPECT_FALSE(console.highlighted(45, 7));

    // side 2 in its own columns
    script(console, "40{Enter}");
    editBoundaryCell(ctx.kit, b, 7, 7, false);
    // 40 % of the roughly 610 at 0 C. Columns 6 to 8 repeat the temperature, humidity and pressure
    // of side 1 for side 2.
    EXPECT_EQ(p.p2, 244);
    EXPECT_EQ(periodCell(screen(), 8, 7), "     244");
    EXPECT_EQ(p.p1, 1000) << "side 1 untouched";
    EXPECT_EQ(console.keysLeft(), 0u);
}

TEST_F(BoundaryCellTest, NewPeriodAsksThePressureWhenTheHumidityIsLeftEmpty) {
    // The count is raised before the table is drawn, so that row 8 exists for the answers of
    // period 2.
    b.P = 2;
    console.clearScreen();
    writeBoundaryList(ctx.report, b);
    // D 0 refused, then 30; phi1 left empty, so p1: 3000 is above ps(20), 1000 taken;
    // phi2 left empty too, so p2
    script(console, "Spring{Enter}0{Enter}30{Enter}20{Enter}{Enter}3000{Enter}1000{Enter}"
                    "5{Enter}{Enter}800{Enter}");
    // Asks for name, duration and then temperature and humidity of each side; the pressure is
    // asked only after an empty humidity. The refused answers are asked again in place, so the
    // script holds two more entries than the period has questions.
    askPeriod(ctx.kit, b, 2);
    const Period& p = b.periods[2];
    EXPECT_EQ(p.name, "Spring");
    EXPECT_EQ(p.D, 30);
    EXPECT_EQ(p.t1, 20);
    EXPECT_EQ(p.p1, 1000);
    EXPECT_DOUBLE_EQ(p.phi1, 100 * 1000 / saturationPressure(20));
    EXPECT_EQ(p.t2, 5);
    EXPECT_EQ(p.p2, 800);
    // In order: the duration 0 is below its bound, then 3000 is above its own, which is the
    // saturation pressure at the temperature just typed and not a fixed number.
    EXPECT_EQ(errorsSeen(), (std::vector<std::string>{trimmed(messages[24]), trimmed(messages[25])}));
    EXPECT_TRUE(screenAsking(39).cell(45, 8).bg == Colour::LightGrey) << "the asked cell is highlighted";
    screenAsking(42);
    // Both humidities were left empty and still appear: 1000 at 20 C is 42.8 %, and 800 at 5 C is
    // 91.7 %.
    EXPECT_EQ(trimmed(console.line(8)),
              "CL  2         Spring   30.00    20.0    42.8    1000     5.0    91.7     800");
    EXPECT_EQ(console.keysLeft(), 0u);
}

TEST_F(BoundaryCellTest, YearsAndStepsAreAlwaysPrefilledWholeNumbers) {
    b.NC = 3;
    script(console, "0{Enter}{Del}2{Enter}");   // 0 is below 1; the text is corrected to 2
    // The last argument is false, yet the old 3 is offered: on these rows the value is prefilled
    // either way, and the flag decides only whether the cell stays highlighted.
    editBoundaryCell(ctx.kit, b, 5, 3, false);
    EXPECT_EQ(b.NC, 2);
    EXPECT_EQ(errorsSeen(), std::vector<std::string>{trimmed(messages[24])});
    EXPECT_EQ(console.text(21, 3, 5), "   2 ");
    // Typing overwrites the offered 1 and gives 1000, which is refused. End and Backspace then
    // take off the last 0, leaving 100.
    script(console, "1000{Enter}{End}{BS}{Enter}");   // 1000 above 999, then 100
    editBoundaryCell(ctx.kit, b, 1, 4, true);
    EXPECT_EQ(b.NS, 100);
    EXPECT_TRUE(console.highlighted(21, 4));
}

struct CursorCase {
    const char* what;
    TableCursor from;
    int key;
    TableCursor to;
};
// googletest finds this by the argument's namespace and prints the description; otherwise a failed
// case would be shown as raw bytes.
void PrintTo(const CursorCase& c, std::ostream* os) { *os << c.what; }

class BoundaryCursor : public ::testing::TestWithParam<CursorCase> {};

TEST_P(BoundaryCursor, Moves) {
    const CursorCase& c = GetParam();
    // The function needs only the number of periods, neither screen nor data. Row 6 + 3 = 9 is the
    // last one the cursor may reach.
    TableCursor got = moveBoundaryCursor(c.from, c.key, 3);   // 3 periods: rows 7-9
    EXPECT_EQ(got.column, c.to.column);
    EXPECT_EQ(got.row, c.to.row);
}

// Rows 1 to 4 hold single values, 5 and 6 are heads the cursor must jump over, and periods begin
// on row 7. Up and Down wrap at both ends and keep the column, even on rows where it has no
// meaning.
INSTANTIATE_TEST_SUITE_P(
    Table, BoundaryCursor,
    ::testing::Values(
        CursorCase{"Up from the first period skips the heads to row 4", {5, 7}, scan::Up, {5, 4}},
        CursorCase{"Down from row 4 skips the heads to the first period", {5, 4}, scan::Down, {5, 7}},
        CursorCase{"Up from row 1 wraps to the last period", {3, 1}, scan::Up, {3, 9}},
        CursorCase{"Down from the last period wraps to row 1", {3, 9}, scan::Down, {3, 1}},
        CursorCase{"Left wraps from column 1 to 8 on a period row", {1, 8}, scan::Left, {8, 8}},
        CursorCase{"Right wraps from column 8 to 1", {8, 8}, scan::Right, {1, 8}},
        CursorCase{"Left and Right do nothing on rows 1-4", {4, 3}, scan::Right, {4, 3}},
        CursorCase{"Home keeps the column", {6, 8}, scan::Home, {6, 1}},
        CursorCase{"End is the last cell of the last period", {2, 2}, scan::End, {8, 9}},
        CursorCase{"other keys do nothing", {2, 8}, scan::PgDn, {2, 8}}));

// ---- the whole editor ----

struct BoundaryEditorTest : EditorTest {
    BoundaryConditions b;
    BoundaryEditorTest() {
        newBoundaryConditions(b);
        b.fileName = "VAPRWORK.BOC";
    }
    void putDemo(const std::string& as = "VAPRWORK.BOC") { copyExample("examples/demo/VAPRWORK.BOC", as); }
    // Unlike a single cell test, this passes through the choice of file, so the keys start with
    // the Enter that picks one and must themselves contain the way out. A wrong number of
    // questions shows up as keys left over.
    void edit(const std::string& keys) {
        script(console, keys);
        editBoundaryConditions(ctx, b);
        EXPECT_EQ(console.keysLeft(), 0u);
    }
};

TEST_F(BoundaryEditorTest, NewConditionsEnteredFromScratchAndSaved) {
    edit("{Enter}"                                   // the grid holds only the new-file entry
         "clima{Enter}"                              // its name
         "{Enter}"                                   // create it? yes
         "Test climate{Enter}2{Enter}{Enter}"        // comment, 2 years, 1 step
         "Winter{Enter}90{Enter}0{Enter}80{Enter}20{Enter}50{Enter}"
         "{Enter}"                                   // another period after period 1? yes
         "Summer{Enter}275{Enter}15{Enter}{Enter}1200{Enter}22{Enter}{Enter}1500{Enter}"
         "n{Enter}"                                  // no third period
         "{Enter}");                                 // save as CLIMA
    // The typed name is put in capitals and given its ending. Humidity has no place in the file:
    // the 80 % and 50 % of Winter are stored as the pressures 489 and 1169.
    EXPECT_EQ(fileBytes("CLIMA.BOC"),
              "C1    Test climate\r\n"
              "NC   2\r\n"
              "NS   1\r\n"
              "BC          Winter   90.0000     0.0     489    20.0    1169\r\n"
              "BC          Summer  275.0000    15.0    1200    22.0    1500\r\n");
    EXPECT_EQ(b.fileName, "CLIMA.BOC");
    EXPECT_EQ(b.P, 2);

    // the table as it stood when the second period was offered
    const ScreenBuffer& s = screenAsking(45);
    // Labels take the first 20 columns, so the values checked below start at column 21, which is
    // substr(20).
    EXPECT_EQ(cells(s, 1, 1, 20), messages[104].substr(0, 20));
    EXPECT_EQ(trimmed(s.lineText(1)).substr(20), "CLIMA.BOC");
    EXPECT_EQ(trimmed(s.lineText(3)).substr(20), "   2");
    EXPECT_EQ(trimmed(s.lineText(7)),
              "CL  1         Winter   90.00     0.0    80.0     489    20.0    50.0    1169");
    // The period number is set in three places behind the question, hence two blanks before a 1
    // and one before a 10.
    EXPECT_EQ(trimmed(s.lineText(19)), trimmed(messages[45]) + "  1");
    // the second period's p1 was asked because phi1 was left empty
    screenAsking(39);
}

TEST_F(BoundaryEditorTest, InsertAndDeletePeriodsInTheTable) {
    putDemo();
    // The cursor opens on row 2, so three Downs pass rows 3 and 4 and jump the heads to row 7. The
    // count goes from 12 to 11 with October, to 10 with September, and back to 11 with the new
    // period.
    edit("{Enter}"                         // VAPRWORK, the current file
         "{Down}{Down}{Down}"              // row 7: period 1
         "{F3}"                            // 12 periods: ignored
         "{F5}{Enter}"                     // delete period 1 (October)
         "{End}{Del}{Enter}"               // delete the last period: the cursor goes up
         "{F3}{Enter}Extra{Enter}10{Enter}5{Enter}70{Enter}20{Enter}50{Enter}"
         "{F1}n{Enter}"                    // insert before period 11? no
         "{Esc}{Enter}");
    // The checks below index up to period 11, so a wrong count ends the test here.
    ASSERT_EQ(b.P, 11);
    EXPECT_EQ(b.periods[1].name, "November");
    // Deleting moves the later periods up one place: August was the eleventh of the twelve and is
    // now the tenth.
    EXPECT_EQ(b.periods[10].name, "August");
    EXPECT_EQ(b.periods[11].name, "Extra");
    EXPECT_EQ(b.periods[11].p1, std::round(0.7 * saturationPressure(5))) << "to a pascal, as the file keeps it";

    // the questions name the period; after deleting the last one the cursor is on the new last
    EXPECT_EQ(trimmed(screenAsking(43).lineText(19)), trimmed(messages[43]) + "  1");
    // Each key has eight columns: F1 at 1, F3 at 17, F5 at 33, and End in the tenth field from
    // column 73.
    EXPECT_EQ(trimmed(screenAsking(43).lineText(22)), "Insert          Insert          Delete                                  End")
        << "the editor's soft keys";
    // The checks inside the loop run only on a matching screen, so the flag is needed to fail the
    // test when there is none.
    bool sawCursorMovedUp = false;
    for (const auto& s : console.seen)
        if (s.lineText(19).compare(0, trimmed(messages[45]).size(), trimmed(messages[45])) == 0) {
            EXPECT_EQ(trimmed(s.lineText(19)), trimmed(messages[45]) + " 10");
            // Column 8 starts at screen column 69 and period 10 is on row 16: End had gone to the
            // last column, and deleting period 11 moved the cursor up within it.
            EXPECT_TRUE(s.cell(69, 16).bg == Colour::LightGrey);
            sawCursorMovedUp = true;
            break;
        }
    EXPECT_TRUE(sawCursorMovedUp);
    BoundaryConditions saved;
    readBoundaryConditions("", "VAPRWORK.BOC", saved);
    EXPECT_EQ(saved.P, 11);
    // Reading the file directly keeps the name field at its 15 characters, ten blanks and "Extra",
    // while the editor's own data holds it without them.
    EXPECT_EQ(saved.periods[11].name, "          Extra");
}

struct LeavingCase {
    const char* what;
    std::string keys;   // after opening the file
    bool written;
};
void PrintTo(const LeavingCase& c, std::ostream* os) { *os << c.what; }

// The fixture already derives from a googletest test class, so the parameter comes in through
// WithParamInterface and not through a second test base.
class BoundaryLeaving : public BoundaryEditorTest, public ::testing::WithParamInterface<LeavingCase> {};

TEST_P(BoundaryLeaving, SavesOnlyWhatWasTouched) {
    const LeavingCase& c = GetParam();
    putFile("ONE.BOC", "C1 one\r\nNC   1\r\nNS   1\r\nBC         January   31.0000    -1.0     478    20.0    1169\r\n");
    // The file is dated a day back, because a rewrite within the same clock step as its creation
    // could otherwise leave the time unchanged.
    auto past = fs::last_write_time("ONE.BOC") - std::chrono::hours(24);
    fs::last_write_time("ONE.BOC", past);
    b.fileName = "ONE.BOC";
    edit("{Enter}" + c.keys + "{Esc}{Enter}");
    // Judged by the time and not the contents: a save of unchanged data could write the same bytes
    // and would go unnoticed.
    EXPECT_EQ(fs::last_write_time("ONE.BOC") != past, c.written);
    EXPECT_EQ(b.P, 1) << "the only period stays";
    BoundaryConditions again;
    readBoundaryConditions("", "ONE.BOC", again);
    EXPECT_EQ(again.P, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoundaryLeaving,
    ::testing::Values(
        LeavingCase{"looking around writes nothing", "{Down}{Down}{Down}{Right}{Up}{Home}", false},
        LeavingCase{"Esc at once writes nothing", "", false},
        LeavingCase{"deleting the only period does nothing, but counts as a change",
                    "{Down}{Down}{Down}{Del}", true},
        LeavingCase{"F5 on a row without a period counts as a change", "{F5}", true}));

TEST_F(BoundaryEditorTest, AFileSavedByAnotherVaprixMeanwhileIsReplacedOnlyWhenTheUserSaysSo) {
    struct Case {
        const char* what;
        const char* answer;   // to the question, then the key that ends the message
        bool replaced;
    };
    for (const Case& c : {Case{"no: theirs stays", "n{Enter} ", false}, Case{"yes: mine", "{Enter}", true}}) {
        SCOPED_TRACE(c.what);
        // Each pass starts from a fresh demo file and fresh data; otherwise the second would begin
        // with what the first left behind.
        fs::remove("VAPRWORK.BOC");
        putDemo();
        newBoundaryConditions(b);
        b.fileName = "VAPRWORK.BOC";
        console.seen.clear();
        // another VAPRIX in this folder saves the file while this one edits it
        std::string theirs;
        console.beforeKey = [&](const ScreenBuffer& s) {
            if (!theirs.empty() || s.lineText(19).rfind(messages[34], 0) != 0) return;
            BoundaryConditions other;
            readBoundaryConditions("", "VAPRWORK.BOC", other);
            other.comment = "the other's change";
            // A failed ASSERT leaves only this lambda. "theirs" then stays empty, and the
            // comparison or the missing question shows the failure.
            ASSERT_EQ(writeBoundaryConditions("", "VAPRWORK.BOC", other), SaveResult::Saved);
            theirs = fileBytes("VAPRWORK.BOC");
        };
        // t1 of period 1 to 12, leave, keep the name
        edit(std::string("{Enter}{Down}{Down}{Down}{Right}{Right}{Enter}12{Enter}{Esc}{Enter}") + c.answer);
        // The hook refers to variables of this pass of the loop and must be gone before they are.
        console.beforeKey = nullptr;

        bool questionSeen = false;
        for (const auto& shot : console.seen)
            if (trimmed(shot.lineText(19)) == "VAPRWORK.BOC was changed by someone else since it was read. Replace it?" &&
                trimmed(shot.lineText(20)) == messages[113])
                questionSeen = true;
        EXPECT_TRUE(questionSeen) << "asked on line 19, the yes-word offered";
        EXPECT_EQ(b.periods[1].t1, 12) << "the data in memory stays as edited";
        if (c.replaced) {
            BoundaryConditions back;
            readBoundaryConditions("", "VAPRWORK.BOC", back);
            EXPECT_EQ(back.periods[1].t1, 12);
        } else {
            // Compared with the bytes the other one wrote, not with the demo file: declining must
            // leave their change alone.
            EXPECT_EQ(fileBytes("VAPRWORK.BOC"), theirs);
            EXPECT_EQ(trimmed(console.seen.back().lineText(19)),
                      "Not saved: VAPRWORK.BOC (changed by someone else since it was read)");
        }
    }
}

TEST_F(BoundaryEditorTest, FailedSaveShowsTheMessageAndKeepsTheOldFileAndTheData) {
    // "why" is the reason shown in brackets; for the cut-off write it is the system's own text for
    // exceeding the file-size limit.
    struct Case { const char* what; int message; bool readOnly; const char* why; };
    for (const Case& c : {Case{"read-only file", 29, true, "the file is read-only"},
                          Case{"write cut short", 30, false, "File too large"}}) {
        SCOPED_TRACE(c.what);
        fs::remove("VAPRWORK.BOC");
        putDemo();
        std::string before = fileBytes("VAPRWORK.BOC");
        if (c.readOnly) fs::permissions("VAPRWORK.BOC", fs::perms::owner_read);
        newBoundaryConditions(b);
        b.fileName = "VAPRWORK.BOC";

        // a file-size limit stands in for a full disk
        auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit old{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
        rlimit small = old;
        // The soft limit alone is lowered, which allows it to be raised again afterwards.
        small.rlim_cur = 200;
        if (!c.readOnly) {
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        }
        // The last blank answers the message. Without it the editor would wait for a key the
        // script does not have.
        edit("{Enter}{Down}{Down}{Down}{Right}{Right}{Enter}12{Enter}{Esc}{Enter} ");
        // Done in both cases, since putting back an unchanged limit does no harm, and before the
        // checks, so that a failure cannot leave the process restricted.
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);

        // the message, the file and why
        const std::string said = messages[c.message] + ": VAPRWORK.BOC (" + c.why + ")";
        // The whole 80-column line is compared, padding included, so remains of the name question
        // behind the message would be found.
        EXPECT_EQ(console.seen.back().lineText(19), said + std::string(80 - said.size(), ' '))
            << "the message stays until a key is pressed";
        EXPECT_EQ(fileBytes("VAPRWORK.BOC"), before);
        EXPECT_EQ(b.periods[1].t1, 12) << "the data in memory stays as edited";
        // The folder may hold the one data file only; a half-written copy from the failed save
        // would make it two.
        EXPECT_EQ(std::distance(fs::directory_iterator(temp.path()), fs::directory_iterator()), 1)
            << "no temporary file left behind";
        fs::permissions("VAPRWORK.BOC", fs::perms::owner_all);
    }
}

TEST_F(BoundaryEditorTest, ACommentOrFileNameOfSixtyCharactersKeepsEveryRowInItsPlace) {
    // rows 1 and 2 then reach column 80; the rows below must not move down a line
    std::string comment(60, 'C');
    // 56 letters and the ending make 60 characters, which from column 21 reach exactly to column
    // 80.
    std::string name = std::string(56, 'L') + ".BOC";
    putFile(name, "C1 " + comment + "\r\nNC   1\r\nNS   1\r\n"
                  "BC         January   31.0000    -1.0     478    20.0    1169\r\n");
    b.fileName = name;
    // Four Dels clear the offered "-1.0" before the 5 is typed, as overwriting alone would leave
    // "51.0".
    edit("{Enter}{Down}{Down}{Down}{Right}{Right}{Enter}{Del}{Del}{Del}{Del}5{Enter}{Esc}{Enter}");
    const ScreenBuffer& asked = screenAsking(37);   // t1 of January
    EXPECT_EQ(cells(asked, 21, 1, 59), name.substr(0, 59));
    EXPECT_EQ(cells(asked, 21, 2, 60), comment);
    EXPECT_EQ(cells(asked, 1, 3, 21), messages[106].substr(0, 20) + " ");
    EXPECT_EQ(trimmed(asked.lineText(7)).substr(0, 20), "CL  1        January");
    EXPECT_TRUE(asked.cell(29, 7).bg == Colour::LightGrey) << "the cursor cell in the period's row";
    bool drawn = false;
    // Each screen showing the new temperature sets the flag anew, so the last one decides: by then
    // the pressure must have moved away from 478, because the humidity is kept.
    for (const auto& s : console.seen)
        if (periodCell(s, 3, 7) == "     5.0") drawn = periodCell(s, 5, 7) != "     478";
    EXPECT_TRUE(drawn) << "the new t1 and p1 in January's row";
}

TEST_F(BoundaryEditorTest, DecliningANewFileChangesNothing) {
    putDemo();
    readBoundaryConditions("", "VAPRWORK.BOC", b);
    recomputeHumidityAfterLoad(b);
    // The new-file entry stands to the right of the only file in the grid, so one Right reaches
    // it.
    edit("{Right}{Enter}"      // the new-file entry next to VAPRWORK
         "other{Enter}"
         "n{Enter}");          // create it? no
    EXPECT_EQ(b.fileName, "VAPRWORK.BOC");
    // The twelve periods loaded before are still there: the data may be emptied only after the new
    // file has been agreed to.
    EXPECT_EQ(b.P, 12);
    EXPECT_FALSE(fs::exists("OTHER.BOC"));
    EXPECT_EQ(trimmed(screenAsking(46).lineText(19)), trimmed(messages[46]));
}

TEST_F(BoundaryEditorTest, AFileOfMorePeriodsThanTheTableHoldsIsNotTaken) {
    std::string lines = "C1 long\r\n";
    // 13 periods, one more than the 12 the table holds.
    for (int i = 0; i < 13; ++i) lines += "BC          Period   10.0000     0.0     500    20.0    1169\r\n";
    putFile("LONG.BOC", lines);
    b.fileName = "LONG.BOC";
    // A comment unlike the file's "long" shows whether any part of the refused file got into the
    // data.
    b.comment = "kept";
    edit("{Enter} ");
    EXPECT_EQ(b.fileName, "LONG.BOC");
    EXPECT_EQ(b.comment, "kept");
    // The single period new conditions start with, not 12: the file is turned down as a whole and
    // not cut to fit.
    EXPECT_EQ(b.P, 1);
    EXPECT_NE(console.seen.back().lineText(19).find("13"), std::string::npos) << console.seen.back().lineText(19);
}

} // namespace
} // namespace vaprix::test
