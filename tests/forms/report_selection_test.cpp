/*
 * Plays scripted keys into the report selection form on a virtual console and checks both the
 * settings it leaves behind and the cells it draws. A mask and its flags are two views of one
 * choice: bit n - 1 of the mask stands for report n, so changing either must change the other. The
 * fixture loads the message texts and sets matching masks and flags; run() then feeds the keys and
 * returns when the form ends. The cursor rules are checked without a console, through a table of
 * moves for moveSelectionCursor.
 */
#include "forms/report_selection.h"
#include "kit_fixture.h"
#include "support/temp_dir.h"

namespace vaprix::test {
namespace {

struct SelectionTest : KitTest {
    Settings settings;
    SoftKeyBar softKeys{console};

    SelectionTest() {
        loadMessages(messages, TempDir::source("data/vaprmess.txt").string());
        // 423 = 256 + 128 + 32 + 4 + 2 + 1, the bits of reports 9, 8, 6, 3, 2 and 1.
        settings.SI = 423;    // reports 1, 2, 3, 6, 8, 9
        settings.PI = 7;      // reports 1, 2, 3
        // The flags are derived from the masks, so this has to follow both assignments; a test
        // that changes a mask directly must call it again.
        flagsFromMasks(settings);
    }
    // The script must end with a key that leaves the form, such as Esc, F10 or Null. The count of
    // zero shows that the form used up the script and did not return before its last key.
    void run(std::string_view keys) {
        script(console, keys);
        editReportSelection(kit, softKeys, settings);
        EXPECT_EQ(console.keysLeft(), 0u);
    }
    // the flags of one column as shown on the screen rows 5..14
    std::string shownFlags(const ScreenBuffer& s, int column) const {
        std::string flags;
        // Report n stands on row n + 4, so character n - 1 of the result belongs to report n. The
        // flag cell is at x 37 for the screen column and x 77 for the printer column.
        for (int row = 5; row <= 14; ++row) flags += cells(s, column == 1 ? 37 : 77, row, 1);
        return flags;
    }
};

TEST_F(SelectionTest, ScreenLayout) {
    settings.OutputInterval = 12;
    run("{Esc}");
    const ScreenBuffer& s = console.seen.at(0);
    // The names alternate in the message table: report 1 uses 62 and 63, report 9 uses 78 and 79.
    // Printer report 10 follows the same rule with 61 + 20 = 81, but has no partner in the screen
    // column, so it is checked apart from the loop.
    for (int i = 1; i <= 9; ++i) {
        const std::string& screenName = messages[60 + 2 * i];
        const std::string& printerName = messages[61 + 2 * i];
        EXPECT_EQ(cells(s, 1, i + 4, static_cast<int>(screenName.size())), screenName) << i;
        EXPECT_EQ(cells(s, 41, i + 4, static_cast<int>(printerName.size())), printerName) << i;
    }
    // The 40 blanks also cover the flag cell at x 37, which is why the tenth character of the
    // screen flags below is a space and not a 0.
    EXPECT_EQ(cells(s, 1, 14, 40), std::string(40, ' '));
    EXPECT_EQ(cells(s, 41, 14, static_cast<int>(messages[81].size())), messages[81]);
    EXPECT_EQ(shownFlags(s, 1), "111001011 ");
    EXPECT_EQ(shownFlags(s, 2), "1110000000");
    EXPECT_EQ(cells(s, 1, 16, static_cast<int>(messages[92].size())), messages[92]);
    EXPECT_EQ(cells(s, 34, 16, 4), " 423");
    EXPECT_EQ(cells(s, 41, 16, static_cast<int>(messages[93].size())), messages[93]);
    EXPECT_EQ(cells(s, 74, 16, 4), "   7");
    // There is one interval for both columns, so the same text and value appear twice.
    EXPECT_EQ(cells(s, 1, 17, static_cast<int>(messages[188].size())), messages[188]);
    EXPECT_EQ(cells(s, 34, 17, 4), "  12");
    EXPECT_EQ(cells(s, 41, 17, static_cast<int>(messages[188].size())), messages[188]);
    EXPECT_EQ(cells(s, 74, 17, 4), "  12");
    // the cursor starts on the screen mask, only the value highlighted
    EXPECT_TRUE(s.cell(34, 16).bg == Colour::LightGrey && s.cell(37, 16).bg == Colour::LightGrey);
    EXPECT_EQ(s.cell(33, 16).bg, Colour::Black);
    EXPECT_EQ(s.cell(74, 16).bg, Colour::Black);
    // F1 to F9 have no function; F10 ends
    EXPECT_EQ(cells(s, 1, 22, 7), "       ");
    EXPECT_EQ(cells(s, 73, 22, 3), "End");
}

struct MoveCase {
    const char* what;
    SelectionCursor from;
    int key;
    SelectionCursor to;
};

// Rows 1 to 10 are the flags, row 11 the masks and row 12 the interval. Column 1 has no cell on
// row 10, so vertical moves step over it there and horizontal moves from printer report 10 have
// nowhere to go.
TEST(SelectionCursorMoves, RowAndColumnRules) {
    const MoveCase cases[] = {
        {"up from the masks in column 1 skips the empty cell of row 10", {11, 1}, scan::Up, {9, 1}},
        {"up from the masks in column 2 lands on printer report 10", {11, 2}, scan::Up, {10, 2}},
        {"down from row 9 in column 1 skips row 10", {9, 1}, scan::Down, {11, 1}},
        {"down from row 9 in column 2", {9, 2}, scan::Down, {10, 2}},
        {"up from row 1 wraps to the interval", {1, 2}, scan::Up, {12, 2}},
        {"down from the interval wraps to row 1", {12, 1}, scan::Down, {1, 1}},
        {"left on row 10 does nothing", {10, 2}, scan::Left, {10, 2}},
        {"right on row 10 does nothing", {10, 2}, scan::Right, {10, 2}},
        {"left switches the column", {3, 2}, scan::Left, {3, 1}},
        {"right switches back", {3, 1}, scan::Right, {3, 2}},
        {"right from column 2 also switches", {12, 2}, scan::Right, {12, 1}},
        {"home", {12, 2}, scan::Home, {1, 1}},
        {"end", {4, 1}, scan::End, {12, 2}},
        {"other keys leave the cursor", {4, 1}, scan::PgDn, {4, 1}},
    };
    for (const auto& c : cases) {
        SelectionCursor got = moveSelectionCursor(c.from, c.key);
        EXPECT_TRUE(got == c.to) << c.what << ": got row " << got.row << " column " << got.column;
    }
}

TEST_F(SelectionTest, TogglingPrinterFlag10ChangesThePrinterMaskBy512) {
    // End goes to row 12 of column 2, and two steps up pass the mask and reach printer report 10.
    // Its bit is 2^9 = 512, so the mask becomes 519.
    run("{End}{Up}{Up}{Enter}{Esc}");
    EXPECT_EQ(settings.PI, 7 + 512);
    EXPECT_TRUE(settings.reports.printer[10]);
    const ScreenBuffer& s = console.screen();
    EXPECT_EQ(cells(s, 77, 14, 1), "1");
    EXPECT_EQ(cells(s, 74, 16, 4), " 519");
    EXPECT_EQ(s.cell(77, 14).bg, Colour::LightGrey);   // the flag stays highlighted
    EXPECT_EQ(s.cell(74, 16).bg, Colour::Black);       // the mask is redrawn normally
    EXPECT_EQ(settings.SI, 423);
}

TEST_F(SelectionTest, TogglingAScreenFlagTwiceGivesTheOldMask) {
    // The first Enter clears report 1, giving 423 - 1 = 422. Three steps down lead to report 4,
    // whose bit 8 is switched on (430) and off again (422).
    run("{Home}{Enter}{Down}{Down}{Down}{Enter}{Enter}{Esc}");
    EXPECT_EQ(settings.SI, 422);
    EXPECT_FALSE(settings.reports.screen[1]);
    EXPECT_EQ(cells(console.screen(), 34, 16, 4), " 422");
}

TEST_F(SelectionTest, ScreenMask5SetsFlags1And3Only) {
    // The 5 replaces the leading 4 of 423 and the two Del remove the 2 and the 3. 5 = 4 + 1
    // selects reports 3 and 1.
    run("{Enter}5{Del}{Del}{Enter}{Esc}");
    EXPECT_EQ(settings.SI, 5);
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(settings.reports.screen[i], i == 1 || i == 3) << i;
    EXPECT_EQ(shownFlags(console.screen(), 1), "101000000 ");
    EXPECT_EQ(cells(console.screen(), 34, 16, 4), "   5");
    EXPECT_EQ(settings.PI, 7);
}

TEST_F(SelectionTest, ScreenMaskAbove511IsRefusedAndThePrinterTakes1023) {
    // 600 refused with message 25, corrected to 511; then the printer mask 1023
    run("{Enter}600{Enter}511{Enter}{Right}{Enter}1023{Enter}{Esc}");
    EXPECT_EQ(errorsSeen(), std::vector<std::string>{messages[25]});
    EXPECT_EQ(settings.SI, 511);
    EXPECT_EQ(settings.PI, 1023);
    for (int i = 1; i <= 10; ++i) EXPECT_TRUE(settings.reports.printer[i]) << i;
    EXPECT_EQ(shownFlags(console.screen(), 2), "1111111111");
    EXPECT_EQ(shownFlags(console.screen(), 1), "111111111 ");
}

TEST_F(SelectionTest, EditingTheScreenMaskClearsTheScreenFlagOfReport10) {
    settings.SI = 1023;   // from a parameter file; report 10 has no screen cell here
    flagsFromMasks(settings);
    // Four Del empty the field of 1023 before the 3 is typed. The new mask has only bits 1 and 2,
    // so the bit 512 of report 10 goes, and its flag must go with it.
    run("{Enter}{Del}{Del}{Del}{Del}3{Enter}{F10}");
    EXPECT_EQ(settings.SI, 3);
    EXPECT_FALSE(settings.reports.screen[10]);
}

TEST_F(SelectionTest, IntervalBelow1IsRefusedAndShownInBothColumns) {
    // The value is 12 at first: 0 replaces the 1 and Del removes the 2, leaving the 0 that is
    // refused. Editing started in column 2, so the highlight has to stay there although both
    // columns are redrawn.
    run("{End}{Enter}0{Del}{Enter}24{Enter}{Null}");
    EXPECT_EQ(errorsSeen(), std::vector<std::string>{messages[24]});
    EXPECT_EQ(settings.OutputInterval, 24);
    EXPECT_EQ(cells(console.screen(), 34, 17, 4), "  24");
    EXPECT_EQ(cells(console.screen(), 74, 17, 4), "  24");
    EXPECT_EQ(console.screen().cell(74, 17).bg, Colour::LightGrey);
    EXPECT_EQ(console.screen().cell(34, 17).bg, Colour::Black);
}

TEST_F(SelectionTest, OtherKeysAreIgnored) {
    run("x{F1}{PgUp}{Ins}{Tab}{Esc}");
    EXPECT_EQ(settings.SI, 423);
    EXPECT_EQ(settings.PI, 7);
    // Nothing in this test sets the interval, so 12 has to be the value the fixture starts with.
    EXPECT_EQ(settings.OutputInterval, 12);
}

} // namespace
} // namespace vaprix::test
