#include "forms/edit_line.h"
#include "forms/questions.h"
#include <cstdlib>
#include "kit_fixture.h"

namespace vaprix::test {
namespace {

// Columns count from 1 to 80 and lines are 20 or 21, so the cursor stands on character (y - 20) *
// 80 + x of the text. For x = 1, y = 21 that is the 81st.
struct EditCase {
    const char* what;
    std::string start;
    std::string keys;     // Enter is added
    std::string text;     // the text after Enter
    int x, y;             // where the cursor stood at Enter
};
// googletest finds this overload through the argument's namespace, so it has to stay beside
// EditCase; without it a failure prints the struct as raw bytes.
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

// A name of plain letters is edited exactly like any text.
TEST_P(EditLineKeys, AreTheSameForANameOfPlainLetters) {
    const EditCase& c = GetParam();
    // GTEST_SKIP returns from the test, so the Esc and Tab case does not reach editName.
    if (c.keys.find("{Esc}") != std::string::npos) GTEST_SKIP() << "a name takes no control characters";
    std::string text = c.start;
    script(console, c.keys + "{Enter}");
    editName(console, text);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(console.whereX(), c.x);
    EXPECT_EQ(console.whereY(), c.y);
    std::string shown = (text + std::string(160, ' ')).substr(0, 160);
    EXPECT_EQ(console.line(20), shown.substr(0, 80));
    EXPECT_EQ(console.line(21), shown.substr(80, 80));
    EXPECT_FALSE(console.nameInput());   // typing is code page 437 again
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

// VAPRIX_EDIT=replace for one test; unset again at its end.
struct ReplaceOffered {
    explicit ReplaceOffered(const char* value = "replace") { setenv("VAPRIX_EDIT", value, 1); }
    ~ReplaceOffered() { unsetenv("VAPRIX_EDIT"); }
};

// Typing over an offered value keeps its tail unless VAPRIX_EDIT=replace,
// where the first character typed at its start, in overwrite mode, takes the
// whole value's place; every key after it works as ever.
TEST_F(KitTest, AnOfferedValueIsReplacedWholeOnlyWhenAskedFor) {
    struct Case {
        const char* what;
        const char* edit;   // VAPRIX_EDIT, nullptr for unset
        std::string start, keys, text;
        int x;
    };
    const Case cases[] = {
        {"unset: 0.2 over 0.16 keeps the tail", nullptr, "0.16", "0.2", "0.26", 4},
        {"unset: Del removes the rest", nullptr, "0.16", "0.2{Del}", "0.2", 4},
        {"another value is as unset", "overwrite", "0.16", "0.2", "0.26", 4},
        {"replace: 0.2 over 0.16", "replace", "0.16", "0.2", "0.2", 4},
        {"any letter case", "Replace", "0.16", "0.2", "0.2", 4},
        {"back at the start of the untouched value", "replace", "0.16", "{End}{Left}{Home}7", "7", 2},
        {"typed at its end, added", "replace", "0.16", "{End}5", "0.165", 6},
        {"typed inside, one character over", "replace", "0.16", "{Right}{Right}3", "0.36", 4},
        {"after Del the value is the user's", "replace", "0.16", "{Del}2", "216", 2},
        {"after Backspace too", "replace", "0.16", "{End}{BS}{Home}2", "2.1", 2},
        {"insert mode inserts before it", "replace", "0.16", "{Ins}2", "20.16", 2},
        {"an empty value", "replace", "", "12", "12", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.edit) setenv("VAPRIX_EDIT", c.edit, 1);
        for (bool name : {false, true}) {
            VirtualConsole con;
            script(con, c.keys + "{Enter}");
            std::string text = c.start;
            if (name) editName(con, text);
            else editLine(con, text);
            EXPECT_EQ(text, c.text) << (name ? "name" : "text");
            EXPECT_EQ(con.whereX(), c.x) << (name ? "name" : "text");
            EXPECT_EQ(con.line(20), (text + std::string(80, ' ')).substr(0, 80)) << (name ? "name" : "text");
        }
        unsetenv("VAPRIX_EDIT");
    }
}

// A number given back after an error is the user's own answer, to be
// corrected: it is not replaced whole.
TEST_F(KitTest, AnAnswerGivenBackToBeCorrectedIsNotAnOfferedValue) {
    ReplaceOffered replace;
    double value = 0.16;
    // 1-2 replaces 0.16 and is malformed; 9 then goes over its 1 only, and
    // Del Del correct the rest
    script(console, "1-2{Enter}9{Enter}{Right}{Del}{Del}{Enter}");
    askReal(kit, value, 70, true, false, false, false, 0, 0);
    EXPECT_EQ(value, 9);
    EXPECT_EQ(console.keysLeft(), 0u);
}

// A character typed beyond the end of the text goes to the end of the text;
// it is shown where the cursor stood until the next redraw.
TEST_F(KitTest, TypedBeyondTheEndIsAppended) {
    std::string text = "ab";
    // Four Rights go from column 1 to 5, past both letters; the c is drawn in column 5 but becomes
    // the third character, and the cursor moves on to 6.
    script(console, "{Right}{Right}{Right}{Right}c{Enter}");
    editLine(console, text);
    EXPECT_EQ(text, "abc");
    EXPECT_EQ(console.text(1, 20, 6), "ab  c ");
    EXPECT_EQ(console.whereX(), 6);
}

// A name is the file system's bytes: letters beyond ASCII are kept as
// typed (UTF-8) and shown as themselves, a wide letter in two columns, and
// the cursor and Backspace go letter by letter.
TEST_F(KitTest, ANameKeepsItsLettersAsTyped) {
    const std::string u = "\xC3\xBCn\xC3\xAF";        // ünï
    const std::string cjk = "\xE6\x97\xA5\xE6\x9C\xAC";  // 日本
    // keys, letters and after are queued in this order and form one input; letters is separate
    // because it goes through typeLetters as UTF-8.
    struct Case {
        const char* what;
        std::string start, keys, letters, after, text;
        int x, y;
        std::string line20, line21;   // as shown, trailing blanks dropped
    };
    const Case cases[] = {
        {"typed letters", "", "", u + "/" + cjk, "", u + "/" + cjk, 9, 20, u + "/" + cjk, ""},
        {"Backspace takes a whole letter", "", "", u + cjk, "{BS}{BS}", u, 4, 20, u, ""},
        {"Right steps over a wide letter", cjk, "{Right}{Del}", "", "", "\xE6\x97\xA5", 3, 20, "\xE6\x97\xA5", ""},
        {"overwrite a wide letter with a narrow one", cjk, "", "x", "", "x\xE6\x9C\xAC", 2, 20, "x\xE6\x9C\xAC", ""},
        {"insert", u, "{Ins}{Right}", "\xC3\xA9", "", "\xC3\xBC\xC3\xA9n\xC3\xAF", 3, 20, "\xC3\xBC\xC3\xA9n\xC3\xAF", ""},
        {"a wide letter does not stand across the two lines", repeat('a', 79), "{End}", cjk, "",
         repeat('a', 79) + cjk, 5, 21, repeat('a', 79), cjk},
        {"Up onto the second half of a wide letter goes to its first", repeat('a', 80) + cjk, "{End}{Left}{Up}",
         "", "", repeat('a', 80) + cjk, 3, 20, repeat('a', 80), cjk},
    };
    // For a line of blanks find_last_not_of gives npos, npos + 1 wraps to 0 and the whole string
    // is erased, which matches an empty line21.
    auto trimmed = [](std::string s) { return s.erase(s.find_last_not_of(' ') + 1); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VirtualConsole con;
        script(con, c.keys);
        con.typeLetters(c.letters);
        script(con, c.after + "{Enter}");
        std::string text = c.start;
        editName(con, text);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(con.whereX(), c.x);
        EXPECT_EQ(con.whereY(), c.y);
        EXPECT_EQ(trimmed(con.lineShown(20)), c.line20);
        EXPECT_EQ(trimmed(con.lineShown(21)), c.line21);
    }
    // the plain line editor takes the letters code page 437 has, and no others
    VirtualConsole con;
    con.typeLetters(u + cjk);
    script(con, "{Enter}");
    std::string text;
    editLine(con, text);
    // The two wide letters have no code in code page 437 and drop out, so three bytes remain.
    EXPECT_EQ(text, "\x81n\x8b");
}

TEST_F(KitTest, EditingStartsWithTheTextFromColumn1AndTheCursorThere) {
    console.gotoXY(1, 20);
    console.write(repeat('z', 160));   // old input is cleared first
    // The two leading blanks are dropped before the first screen, and the 85 letters split into 80
    // and 5.
    std::string text = "  " + repeat('x', 85);
    script(console, "{Enter}");
    editLine(console, text);
    // Screen 0 is the one shown when the first key was read, so Enter has had no effect on it yet.
    const ScreenBuffer& before = console.seen.at(0);
    EXPECT_EQ(before.lineText(20), repeat('x', 80));
    EXPECT_EQ(before.lineText(21), repeat('x', 5) + std::string(75, ' '));
    EXPECT_EQ(before.cursorColumn(), 1);
    EXPECT_EQ(before.cursorLine(), 20);
    EXPECT_EQ(console.line(22), blankLine());   // the soft-key lines stay untouched
}

} // namespace
} // namespace vaprix::test
