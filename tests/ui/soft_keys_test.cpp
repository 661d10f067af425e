/*
 * Covers the parts of the text screens: the function key bar, the message table that supplies its
 * labels, and small helpers for clearing rows, trimming and writing numbers. Key tests queue
 * keystrokes on a VirtualConsole before the call that waits for them, then read the chosen key and
 * the screen cells back. Message tests load a file or a list of lines and check the limits of the
 * table.
 */
#include "platform/virtual_console.h"
#include "ui/messages.h"
#include "ui/screen_helpers.h"
#include "ui/soft_key_bar.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <fstream>

using namespace vaprix;

// Key i starts at column 8i - 7, so key 1 stands at column 1 and key 10 at column 73. A label is
// cut into rows of seven characters on rows 22 to 25, with no regard to words, which makes 28
// characters the most it can hold.
TEST(SoftKeyBar, DrawsFourRowsOfSevenAtColumnEightIMinusSeven) {
    VirtualConsole con;
    SoftKeyBar bar(con);
    bar.setLabel(1, "Constr-uction  editor");          // 21 characters: row 4 stays empty
    bar.setLabel(10, "Quit   VAPRIX ......-------XYZ"); // cut to 28
    // Moves the cursor away from (1, 1), so that finding it there later is the work of
    // showSoftKeys.
    con.gotoXY(5, 7);
    bar.showSoftKeys();
    EXPECT_EQ(con.text(1, 22, 8), "Constr- ");
    EXPECT_EQ(con.text(1, 23, 7), "uction ");
    EXPECT_EQ(con.text(1, 24, 7), " editor");
    EXPECT_EQ(con.text(73, 22, 7), "Quit   ");
    EXPECT_EQ(con.text(73, 25, 8), "------X ");
    EXPECT_EQ(bar.label(10).size(), 28u);
    // the label's own cells are highlighted, the gap column and the rest of a short label are not
    EXPECT_TRUE(con.highlighted(1, 22));
    EXPECT_TRUE(con.highlighted(7, 24));
    EXPECT_FALSE(con.highlighted(8, 22));
    EXPECT_FALSE(con.highlighted(1, 25));
    EXPECT_FALSE(con.highlighted(9, 22));     // key 2 has an empty label
    EXPECT_TRUE(con.highlighted(79, 25));
    EXPECT_FALSE(con.highlighted(80, 25));
    // back to normal colours, full screen, cursor at (1, 1)
    EXPECT_EQ(con.whereX(), 1);
    EXPECT_EQ(con.whereY(), 1);
    EXPECT_EQ(con.screen().windowBottom(), 25);
    // Highlighting belongs to the colours in force when a character is written, so a fresh
    // character shows whether they were put back.
    con.write("x");
    EXPECT_FALSE(con.highlighted(1, 1));
}

// The length counts as well as the blanks: 27 blanks or an empty label leave the key enabled.
TEST(SoftKeyBar, OnlyTwentyEightBlanksDisableAKey) {
    VirtualConsole con;
    SoftKeyBar bar(con);
    bar.setLabel(2, std::string(28, ' '));
    bar.setLabel(3, std::string(27, ' '));
    bar.setLabel(4, "");
    bar.setLabel(5, std::string(40, ' '));    // cut to 28 blanks
    EXPECT_FALSE(bar.enabled(2));
    EXPECT_TRUE(bar.enabled(3));
    EXPECT_TRUE(bar.enabled(4));
    EXPECT_FALSE(bar.enabled(5));

    // disabled F2, letters, arrows, Shift+F1 (84) and Alt+F1 (104) are passed over
    con.functionKey(2);
    con.type("a\r");
    con.extended(scan::Up);
    con.extended(84);
    con.extended(104);
    con.functionKey(3);
    EXPECT_EQ(bar.chooseSoftKey(), 3);
    EXPECT_EQ(bar.lastKey(), 3);
    // The keys passed over are consumed, not left for the next read, and the bar's four rows are
    // blanked after the choice.
    EXPECT_EQ(con.keysLeft(), 0u);
    for (int line = 22; line <= 25; ++line) EXPECT_EQ(con.line(line), std::string(80, ' '));
}

// Unlike chooseSoftKey, waitSoftKey does not look at the labels; it still skips keys that are not
// function keys, such as the x.
TEST(SoftKeyBar, WaitAcceptsAnyFunctionKeyEvenWhenDisabled) {
    VirtualConsole con;
    SoftKeyBar bar(con);
    bar.setLabel(6, std::string(28, ' '));
    con.type("x");
    con.functionKey(6);
    bar.waitSoftKey();
    EXPECT_EQ(bar.lastKey(), 6);
}

TEST(Messages, LinesAreCutTo35AndAMissingFileLeavesTheTableEmpty) {
    test::TempDir tmp;
    std::ofstream("vaprmess.txt", std::ios::binary)
        << std::string(40, 'a') << "\r\n\r\nthird\r\n";
    MessageTable m;
    // The file was written in lower case and is asked for in upper case, so the lookup must not
    // depend on case.
    EXPECT_TRUE(loadMessages(m, "VAPRMESS.TXT"));
    EXPECT_EQ(m[1], std::string(35, 'a'));
    EXPECT_EQ(m[2], "");
    EXPECT_EQ(m[3], "third");
    EXPECT_EQ(m[4], "");
    EXPECT_EQ(m[0], "");
    EXPECT_EQ(m[201], "");

    VirtualConsole con;
    SoftKeyBar bar(con);
    bar.setLabels(m, 1);
    // Two limits apply in turn: the table cuts the 40 characters to 35, and the label cuts those
    // to 28.
    EXPECT_EQ(bar.label(1), std::string(28, 'a'));

    MessageTable none;
    EXPECT_FALSE(loadMessages(none, "missing.txt"));
    EXPECT_EQ(none[1], "");
}

TEST(Messages, ANumberOutsideTheTableChangesNothingElse) {
    MessageTable a, b;
    // A number outside 1 to 200 still gives a writable string, but what is written there does not
    // show up when the table is read with a[0].
    std::string& outside = a.at(0);
    outside = "typed";
    b.at(201) = "other table";    // each table keeps its own state
    EXPECT_EQ(outside, "typed");
    EXPECT_EQ(a.at(201), "");
    EXPECT_EQ(a[0], "");
    EXPECT_EQ(a[200], "");
}

TEST(Messages, LinesAfterTheTwoHundredthAreNotRead) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 205; ++i) lines.push_back("m" + std::to_string(i));
    MessageTable m;
    // The return value counts the messages stored, not the 205 lines offered.
    EXPECT_EQ(m.loadLines(lines), 200);
    EXPECT_EQ(m[200], "m200");
}

TEST(ScreenHelpers, ClearLinesClearsExactlyTheRange) {
    VirtualConsole con;
    for (int l = 1; l <= 25; ++l) {
        con.gotoXY(1, l);
        // Row 25 is filled only to column 79, leaving the bottom right cell unwritten.
        con.write(std::string(l == 25 ? 79 : 80, '#'));
    }
    clearLines(con, 19, 21);
    for (int l = 18; l <= 22; ++l)
        EXPECT_EQ(con.line(l), std::string(80, (l >= 19 && l <= 21) ? ' ' : '#')) << l;
    // A range whose first line is greater than its last clears nothing.
    clearLines(con, 5, 4);
    EXPECT_EQ(con.line(4), std::string(80, '#'));
    EXPECT_EQ(con.line(5), std::string(80, '#'));
}

TEST(ScreenHelpers, Trimming) {
    std::string a = "  two words  ";
    trimRight(a);
    EXPECT_EQ(a, "  two words");
    trimBoth(a);
    EXPECT_EQ(a, "two words");
    std::string blanks = "     ";
    trimBoth(blanks);
    EXPECT_EQ(blanks, "");
    std::string empty;
    trimRight(empty);
    EXPECT_EQ(empty, "");
}

TEST(ScreenHelpers, RealToTextGivesTheShortestDecimalText) {
    // Tiny negative values and negative zero become a plain "0" without a sign, while 1e-12 is
    // still written out in full. 5.4e9 keeps all its digits; 1e40 switches to an exponent.
    const std::pair<double, const char*> cases[] = {
        {0.5, "0.5"}, {20, "20"}, {-1000, "-1000"}, {0, "0"}, {0.0014, "0.0014"},
        {-0.0, "0"}, {-1e-13, "0"}, {1e-12, "0.000000000001"}, {100.25, "100.25"},
        {5.4e9, "5400000000"}, {1e40, "1E+40"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(realToText(value), text) << value;
    std::string out;
    realToText(2.5, out);
    EXPECT_EQ(out, "2.5");
}
