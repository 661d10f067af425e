/*
 * Runs the material picker on scripted keys and checks the name it returns, the list shown while
 * keys are read and the screen it leaves behind. A test queues its keys first and then calls pick,
 * which reads them until an entry or the null key ends it. The snapshots in console.seen show the
 * list as it stood at each key read, while the console itself shows what remains after the call.
 */
#include "forms/material_pick.h"
#include "kit_fixture.h"

namespace vaprix::test {
namespace {

// Numbers below 10 get a leading 0, so with n up to 99 each name is 11 characters long. The layout
// tests count on that width: 11 characters and 5 blanks fill a 16-column cell. With n = 0 the list
// is empty.
std::vector<std::string> materialNames(int n) {
    std::vector<std::string> names;
    for (int i = 1; i <= n; ++i) names.push_back((i < 10 ? "Material 0" : "Material ") + std::to_string(i));
    return names;
}

struct PickCase {
    const char* what;
    int count;
    std::string keys;
    std::string chosen;
};
// GoogleTest finds this overload by the namespace of PickCase and prints the description when a
// case fails, so it must stay in the same namespace as the struct.
void PrintTo(const PickCase& c, std::ostream* os) { *os << c.what; }

struct PickTest : KitTest {
    // The bar may take console here because the base class KitTest, which owns it, is built first.
    SoftKeyBar bar{console};
    PickTest() { bar.setLabel(1, "Choose from the list"); }
    std::string pick(const std::vector<std::string>& names) { return pickMaterialName(kit, names, bar); }
};

class PickKeys : public PickTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(PickKeys, ChoosesTheEntry) {
    const PickCase& c = GetParam();
    script(console, c.keys);
    EXPECT_EQ(pick(materialNames(c.count)), c.chosen);
    EXPECT_EQ(console.keysLeft(), 0u);
    // The heading line and the first two list rows must be blank again, as the bar does not cover
    // them.
    for (int line = 19; line <= 21; ++line) EXPECT_EQ(console.line(line), blankLine()) << line;
    // the bar is back on lines 22-25 and nothing of the list is left
    EXPECT_EQ(console.line(22), "Choose " + std::string(73, ' '));
    // The 20-character label is laid out 7 characters to a line, "Choose ", "from th" and "e
    // list", each padded to 80 columns.
    EXPECT_EQ(console.line(23), "from th" + std::string(73, ' '));
    EXPECT_EQ(console.line(24), "e list" + std::string(74, ' '));
    EXPECT_EQ(console.line(25), blankLine());
    EXPECT_TRUE(console.highlighted(1, 22));
}

// Entries stand 30 to a page in rows of five, so Down adds 5 and PgDn adds 30. With 33 names, Down
// goes from 1 to 6, PgDn would reach 36 and stops at 33, yet Down from 31 to 36 is refused. Six
// Downs from 1 end at 26, the last row of page 1. {Null} comes last in its scripts, because a key
// queued after the 0 would be read as its scan code.
INSTANTIATE_TEST_SUITE_P(Table, PickKeys, ::testing::Values(
    PickCase{"Enter takes the first entry", 60, "{Enter}", "Material 01"},
    PickCase{"Right", 60, "{Right}{Enter}", "Material 02"},
    PickCase{"Left not before the first of the page", 60, "{Left}{Enter}", "Material 01"},
    PickCase{"Down two rows", 60, "{Down}{Down}{Enter}", "Material 11"},
    PickCase{"Up in the first row does nothing", 60, "{Up}{Enter}", "Material 01"},
    PickCase{"Down then Up", 60, "{Right}{Down}{Up}{Enter}", "Material 02"},
    PickCase{"End: last of the page", 60, "{End}{Enter}", "Material 30"},
    PickCase{"Right not past the page", 60, "{End}{Right}{Enter}", "Material 30"},
    PickCase{"Down not onto the next page", 60, "{End}{Down}{Enter}", "Material 30"},
    PickCase{"Home: first of the page", 60, "{PgDn}{Right}{Home}{Left}{Enter}", "Material 31"},
    PickCase{"PgDn then PgUp keep the place", 60, "{Right}{Right}{PgDn}{PgUp}{Enter}", "Material 03"},
    PickCase{"PgUp on page 1 does nothing", 60, "{PgUp}{Enter}", "Material 01"},
    PickCase{"exactly 60 names: PgDn on page 2 does nothing", 60, "{Right}{PgDn}{PgDn}{Enter}", "Material 32"},
    PickCase{"PgDn onto a short page stops at the last name", 33, "{Down}{PgDn}{Enter}", "Material 33"},
    PickCase{"Down on a short page only onto a name", 33, "{PgDn}{Down}{Enter}", "Material 31"},
    PickCase{"End on the last page", 33, "{PgDn}{End}{Enter}", "Material 33"},
    PickCase{"Down stops at the last row of the page", 33,
             "{Down}{Down}{Down}{Down}{Down}{Down}{Enter}", "Material 26"},
    PickCase{"Esc, characters and function keys are ignored", 60, "{Esc}x{F1}{Right}{Enter}", "Material 02"},
    PickCase{"the null key ends with an empty name", 60, "{Right}{Null}", ""},
    PickCase{"empty catalogue: Enter gives an empty name", 0, "{Enter}", ""},
    PickCase{"empty catalogue: moving keys change nothing", 0, "{End}{Down}{PgDn}{Right}{Enter}", ""},
    PickCase{"empty catalogue: the null key", 0, "{Null}", ""}));

TEST_F(PickTest, PageOf30InSixRowsOfFive) {
    // Right is read twice, as 0 and a scan code, so snapshot 0 shows the first page and snapshot 2
    // the screen when Enter is read.
    script(console, "{Right}{Enter}");
    // 35 names leave five for a second page, and none of them may appear on the first.
    pick(materialNames(35));
    const ScreenBuffer& page = console.seen.at(0);
    EXPECT_EQ(cells(page, 1, 19, 17), "Choose a material");
    for (int i = 1; i <= 30; ++i) {
        int k = i - 1, line = 20 + k / 5, col = 1 + 16 * (k % 5);
        EXPECT_EQ(cells(page, col, line, 16), materialNames(30)[k] + "     ") << i;
        EXPECT_EQ(page.cell(col, line).bg == Colour::LightGrey, i == 1) << i;
        EXPECT_EQ(page.cell(col, line).fg == Colour::Black, i == 1) << i;
    }
    // after Right the second entry is the highlighted one
    const ScreenBuffer& moved = console.seen.at(2);
    EXPECT_EQ(moved.cell(1, 20).bg, Colour::Black);
    EXPECT_EQ(moved.cell(17, 20).bg, Colour::LightGrey);
    EXPECT_EQ(moved.cell(27, 20).bg, Colour::LightGrey);   // the whole name, 11 characters
    // The name starts at column 17 and ends at 27, so the padding of the cell must not be
    // highlighted.
    EXPECT_EQ(moved.cell(28, 20).bg, Colour::Black);
}

TEST_F(PickTest, SecondPageReplacesTheFirst) {
    // The two PgDn take reads 0 to 3 and Enter is read 4. The second PgDn has no page to go to and
    // must leave the screen as it was.
    script(console, "{PgDn}{PgDn}{Enter}");
    EXPECT_EQ(pick(materialNames(60)), "Material 31");
    for (std::size_t key : {2u, 4u}) {   // after the first and after the second PgDn
        const ScreenBuffer& page = console.seen.at(key);
        EXPECT_EQ(cells(page, 1, 20, 11), "Material 31");
        EXPECT_TRUE(page.cell(1, 20).bg == Colour::LightGrey);
        EXPECT_EQ(cells(page, 65, 25, 16), "Material 60     ");
        EXPECT_EQ(page.lineText(19).substr(0, 17), "Choose a material");
    }
}

TEST_F(PickTest, EmptyCatalogueShowsNothing) {
    // Even with no names the picker waits for a key, so there is a snapshot to look at.
    script(console, "{Enter}");
    EXPECT_EQ(pick({}), "");
    for (int line = 20; line <= 25; ++line) EXPECT_EQ(console.seen.at(0).lineText(line), blankLine());
}

TEST_F(PickTest, CoversTheSoftKeyLinesAndNamesAreCutTo15) {
    bar.showSoftKeys();
    script(console, "{Enter}");
    // The cut name is also what is returned, so a caller gets 15 characters and not the full
    // entry.
    EXPECT_EQ(pick({"A name longer than fifteen"}), "A name longer t");
    EXPECT_EQ(console.seen.at(0).lineText(22), blankLine());
    EXPECT_EQ(cells(console.seen.at(0), 1, 20, 17), "A name longer t  ");
}

} // namespace
} // namespace vaprix::test
