#include "forms/edit_line.h"
#include "kit_fixture.h"

namespace vaprix::test {
namespace {

struct EditCase {
    const char* what;
    std::string start;
    std::string keys;     // Enter is added
    std::string text;     // the text after Enter
    int x, y;             // where the cursor stood at Enter
};
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.what; }

const std::string a79 = repeat('a', 79);

class EditLineKeys : public KitTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(EditLineKeys, GivesTextCursorAndScreen) {
    const EditCase& c = GetParam();
    std::string text = c.start;
    script(console, c.keys + "{Enter}");
    editLine(console, text);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(console.whereX(), c.x);
    EXPECT_EQ(console.whereY(), c.y);
    EXPECT_EQ(console.keysLeft(), 0u);
    // after every key the input lines show the text, 80 characters a line
    std::string shown = (text + std::string(160, ' ')).substr(0, 160);
    EXPECT_EQ(console.line(20), shown.substr(0, 80));
    EXPECT_EQ(console.line(21), shown.substr(80, 80));
}

INSTANTIATE_TEST_SUITE_P(Table, EditLineKeys, ::testing::Values(
    EditCase{"overwrite: 2 over a prefilled 0.125", "0.125", "2", "2.125", 2, 20},
    EditCase{"Del takes the rest away, cursor stays", "0.125", "2{Del}{Del}{Del}{Del}", "2", 2, 20},
    EditCase{"Backspace at column 1 of line 21 deletes the 80th", a79 + "X" + repeat('b', 20),
             "{Down}{BS}", a79 + repeat('b', 20), 80, 20},
    EditCase{"Backspace at column 1 of line 20 does nothing", "abc", "{BS}", "abc", 1, 20},
    EditCase{"Backspace deletes before the cursor", "abc", "{End}{BS}", "ab", 3, 20},
    EditCase{"End on an empty text", "", "{End}", "", 1, 20},
    EditCase{"End on 79 characters", a79, "{End}", a79, 80, 20},
    EditCase{"End on 80 characters", repeat('a', 80), "{End}", repeat('a', 80), 1, 21},
    EditCase{"End on 159 characters", repeat('a', 159), "{End}", repeat('a', 159), 80, 21},
    EditCase{"End on 160 characters", repeat('a', 160), "{End}", repeat('a', 160), 80, 21},
    EditCase{"Right from column 80 of line 20", a79, "{End}{Right}", a79, 1, 21},
    EditCase{"Right at column 80 of line 21 stays", repeat('a', 160), "{End}{Right}", repeat('a', 160), 80, 21},
    EditCase{"Left from column 1 of line 21", "abc", "{Down}{Left}", "abc", 80, 20},
    EditCase{"Left at column 1 of line 20 stays", "abc", "{Left}", "abc", 1, 20},
    EditCase{"Down keeps the column", "abc", "{Right}{Down}", "abc", 2, 21},
    EditCase{"Down on line 21 stays", "abc", "{Down}{Down}", "abc", 1, 21},
    EditCase{"Up keeps the column", "abc", "{Right}{Right}{Down}{Up}", "abc", 3, 20},
    EditCase{"Up on line 20 stays", "abc", "{Right}{Up}", "abc", 2, 20},
    EditCase{"Home", "abc", "{End}{Home}", "abc", 1, 20},
    EditCase{"Ins: insert mode", "abc", "{Ins}XY", "XYabc", 3, 20},
    EditCase{"Ins twice: overwrite again", "abc", "{Ins}{Ins}X", "Xbc", 2, 20},
    EditCase{"insert at column 80 of line 20 moves to line 21", a79 + "b", "{Ins}{End}{Left}X",
             a79 + "Xb", 1, 21},
    EditCase{"overwrite at column 80 of line 20 moves to line 21", a79 + "bc", "{Down}{Left}X",
             a79 + "Xc", 1, 21},
    EditCase{"Esc and Tab are typed into the text", "", "a{Esc}b{Tab}", "a\x1b" "b\t", 5, 20},
    EditCase{"function keys do nothing", "abc", "{F1}{F10}{PgDn}X", "Xbc", 2, 20},
    EditCase{"a full text ignores typing, overwrite", repeat('a', 160), "X", repeat('a', 160), 1, 20},
    EditCase{"a full text ignores typing, insert", repeat('a', 160), "{Ins}X", repeat('a', 160), 1, 20},
    EditCase{"typed at column 80 of line 21 the cursor stays", repeat('a', 159), "{End}X",
             repeat('a', 159) + "X", 80, 21},
    EditCase{"blanks at both ends go first", "  ab  ", "", "ab", 1, 20},
    EditCase{"Del redraws without the character", "abc", "{Right}{Del}", "ac", 2, 20},
    EditCase{"Del beyond the end does nothing", "ab", "{End}{Del}", "ab", 3, 20}));

// A character typed beyond the end of the text goes to the end of the text;
// it is shown where the cursor stood until the next redraw.
TEST_F(KitTest, TypedBeyondTheEndIsAppended) {
    std::string text = "ab";
    script(console, "{Right}{Right}{Right}{Right}c{Enter}");
    editLine(console, text);
    EXPECT_EQ(text, "abc");
    EXPECT_EQ(console.text(1, 20, 6), "ab  c ");
    EXPECT_EQ(console.whereX(), 6);
}

TEST_F(KitTest, EditingStartsWithTheTextFromColumn1AndTheCursorThere) {
    console.gotoXY(1, 20);
    console.write(repeat('z', 160));   // old input is cleared first
    std::string text = "  " + repeat('x', 85);
    script(console, "{Enter}");
    editLine(console, text);
    const ScreenBuffer& before = console.seen.at(0);
    EXPECT_EQ(before.lineText(20), repeat('x', 80));
    EXPECT_EQ(before.lineText(21), repeat('x', 5) + std::string(75, ' '));
    EXPECT_EQ(before.cursorColumn(), 1);
    EXPECT_EQ(before.cursorLine(), 20);
    EXPECT_EQ(console.line(22), blankLine());   // the soft-key lines stay untouched
}

} // namespace
} // namespace vaprix::test
