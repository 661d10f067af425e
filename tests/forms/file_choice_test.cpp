/*
 * Drives the file-selection grid and the save-name question with scripted keys, on real files in a
 * temporary project folder, and checks both the answer and the screens shown on the way. The
 * console keeps a snapshot in console.seen for each key read, so a test names a screen by counting
 * reads: an ordinary key is one read, an extended key such as Right or Del is two. These snapshots
 * add up over the calls within a test. The two value-parameterised tables cover cursor movement
 * and name entry; the single tests cover directories, sorting, display and prompts. The shared
 * fixture sets up the directories and the settings that point at them.
 */
#include "forms/file_choice.h"
#include "kit_fixture.h"
#include "support/temp_dir.h"
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace vaprix::test {
namespace {

namespace fs = std::filesystem;

// The stream is a temporary, so the file is written and closed before the function returns and a
// listing straight afterwards finds it. Binary mode keeps the line ends exactly as given.
void touch(const fs::path& p, const std::string& content = "C1 test\r\n") {
    std::ofstream(p, std::ios::binary) << content;
}

// Pads to three digits so that alphabetical order is also numerical order: 7 gives F007 and 143
// gives F143. The expected cells in the grid tests rely on this.
std::string numbered(const std::string& stem, int i) {
    return stem + (i < 10 ? "00" : i < 100 ? "0" : "") + std::to_string(i);
}

// Sorted because a directory iterator promises no order. Folders are listed too, so the save-name
// test has to expect "sub" beside the file.
std::vector<std::string> filesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The temporary folder is a member, so it exists before the constructor body makes the two
// directories by relative path. Both names in settings carry their separator, because a file's
// path is the directory text with the name joined straight on.
struct FileTest : KitTest {
    TempDir temp;
    Settings settings;
    FileGrid grid;
    FileTest() {
        fs::create_directories("walls");
        fs::create_directories("climates");
        settings.D4 = "walls/";
        settings.D2 = "climates\\";   // a directory text may end in either separator
    }
    // n construction files F001.WAL ... in the construction directory
    void makeFiles(int n) {
        for (int i = 1; i <= n; ++i) touch(fs::path("walls") / (numbered("F", i) + ".WAL"));
    }
    // Takes the name by value so that a test can pass a literal; pickFile changes the copy, which
    // is returned. The grid stays in the fixture, so its cells can still be examined after the
    // choice.
    std::string pick(std::string name, FileKind kind = FileKind::Construction) {
        pickFile(kit, settings, grid, kind, name);
        return name;
    }
    // cell (row, column) as the user saw it when key n was read
    std::string cellAt(std::size_t n, int row, int column) const {
        // Grid columns are ten screen columns apart and show eight: column 1 starts at screen
        // column 1, column 2 at 11 and column 8 at 71.
        return cells(console.seen.at(n), 10 * (column - 1) + 1, row, 8);
    }
    bool highlightedAt(std::size_t n, int row, int column) const {
        // Looks at the first character of the cell only, which is enough to tell where the cursor
        // is.
        const Cell& c = console.seen.at(n).cell(10 * (column - 1) + 1, row);
        return c.bg == Colour::LightGrey && c.fg == Colour::Black;
    }
};

struct GridCase {
    const char* what;
    int files;
    std::string keys;     // Enter is added
    std::string chosen;
};
// GoogleTest finds this by its name and argument type, and prints the description when a case
// fails.
void PrintTo(const GridCase& c, std::ostream* os) { *os << c.what; }

class GridKeys : public FileTest, public ::testing::WithParamInterface<GridCase> {};

// The current name is not in the grid, so the cursor starts on the new-file entry.
TEST_P(GridKeys, MovesTheCursor) {
    const GridCase& c = GetParam();
    makeFiles(c.files);
    // The added Enter makes the choice. With no keys left over afterwards, the grid cannot have
    // closed on an earlier key of the case.
    script(console, c.keys + "{Enter}");
    EXPECT_EQ(pick("OTHER.WAL"), c.chosen);
    EXPECT_EQ(console.keysLeft(), 0u);
}

const std::string kNew = "*new fil.WAL";   // the first 8 characters of message 168
const std::string right7 = "{Right}{Right}{Right}{Right}{Right}{Right}{Right}";

// With 8 files row 1 is full and the entry stands alone in row 2. With 20 files row 3 holds F017
// to F020 and the entry in column 5. There, Home and six Rights reach row 1, column 7; Up wraps to
// row 3, which has no column 7, so the cursor settles in row 2 on file 8 + 7, F015. From column 1
// the same Up finds a filled cell, F017.
INSTANTIATE_TEST_SUITE_P(Table, GridKeys, ::testing::Values(
    GridCase{"no files: only the new-file entry", 0, "", kNew},
    GridCase{"no files: every key stays on it", 0, "{Left}{Right}{Up}{Down}{Home}{End}", kNew},
    GridCase{"8 files: the entry is at row 2, column 1", 8, "", kNew},
    GridCase{"Home", 8, "{Home}", "F001.WAL"},
    GridCase{"Right along row 1", 8, "{Home}" + right7, "F008.WAL"},
    GridCase{"Right from column 8 to the next row", 8, "{Home}" + right7 + "{Right}", kNew},
    GridCase{"Right again wraps to row 1, column 1", 8, "{Home}" + right7 + "{Right}{Right}", "F001.WAL"},
    GridCase{"Left from row 1, column 1 to the entry", 8, "{Home}{Left}", kNew},
    GridCase{"Left from column 1 to column 8 above", 8, "{Left}", "F008.WAL"},
    GridCase{"Up from row 1 to the end row", 8, "{Home}{Up}", kNew},
    GridCase{"Up from row 1 right of the end cell", 8, "{Home}{Right}{Up}", "F002.WAL"},
    GridCase{"Down right of the end cell wraps", 8, "{Home}{Right}{Down}", "F002.WAL"},
    GridCase{"Down past the end row wraps", 8, "{Down}", "F001.WAL"},
    GridCase{"End", 8, "{Home}{End}", kNew},
    GridCase{"other extended keys and characters do nothing", 8, "{PgDn}{F1}x{Esc}", kNew},
    GridCase{"20 files: Up right of the end cell to the row above", 20, "{Home}{Right}{Right}{Right}{Right}{Right}{Right}{Up}",
             "F015.WAL"},
    GridCase{"20 files: Up left of the end cell to the end row", 20, "{Home}{Up}", "F017.WAL"},
    GridCase{"20 files: Down onto the end row left of the end cell", 20, "{Home}{Down}{Down}", "F017.WAL"},
    GridCase{"150 files: the entry is the 144th cell", 150, "{End}{Left}", "F143.WAL"},
    GridCase{"150 files: Right from the last cell wraps", 150, "{End}{Right}", "F001.WAL"}));

TEST_F(FileTest, NoFilesShowsOnlyTheEntryHighlighted) {
    console.gotoXY(1, 5);
    console.write("old editor screen");
    script(console, "{Enter}");
    EXPECT_EQ(pick("VAPRWORK.WAL"), kNew);
    EXPECT_EQ(cells(console.seen[0], 1, 19, 18), "Construction files");
    EXPECT_EQ(cellAt(0, 1, 1), "*new fil");
    EXPECT_TRUE(highlightedAt(0, 1, 1));
    for (int line = 2; line <= 18; ++line) EXPECT_EQ(console.seen[0].lineText(line), blankLine()) << line;
    EXPECT_EQ(console.line(1).substr(8), std::string(72, ' '));
    EXPECT_FALSE(console.highlighted(1, 1));   // shown normal again after Enter
}

// The star does not come from the message, so an empty message 168 still leaves a visible cell and
// a name that can be recognised as the new-file entry.
TEST_F(FileTest, WithoutAMessageFileTheEntryIsStillThere) {
    messages.at(168).clear();
    makeFiles(1);
    script(console, "{Left}{Right}{Enter}");   // Right from the entry wraps; Left comes back to it
    EXPECT_EQ(pick("X.WAL"), "*.WAL");
    EXPECT_EQ(cellAt(0, 1, 2), "*       ");
}

TEST_F(FileTest, CellsStandTenColumnsApartRowByRow) {
    makeFiles(10);
    script(console, "{Right}{Enter}");
    pick("F003.WAL");
    for (int i = 0; i < 10; ++i) {
        // Turns a running index into a cell, eight to a row: i = 9, the file F010, falls in row 2,
        // column 2. The entry follows the tenth file in column 3.
        int row = i / 8 + 1, column = i % 8 + 1;
        EXPECT_EQ(cellAt(0, row, column), numbered("F", i + 1) + "    ") << i;
        EXPECT_EQ(highlightedAt(0, row, column), i == 2) << i;   // the cursor on the current name
    }
    EXPECT_EQ(cellAt(0, 2, 3), "*new fil");
    // Right takes reads 0 and 1, so snapshot 2 is the one Enter was read on, after the cursor had
    // moved from column 3 to column 4.
    EXPECT_FALSE(highlightedAt(2, 1, 3));
    EXPECT_TRUE(highlightedAt(2, 1, 4));
    EXPECT_EQ(console.seen[2].cell(4, 1).bg, Colour::Black);   // only the text is highlighted
}

TEST_F(FileTest, CursorStartsOnTheCurrentName) {
    // The listing is alphabetical, so wall1 is the second cell. A cursor found there was placed by
    // matching the name, not by starting at the first file.
    for (std::string n : {"ANOTHER.WAL", "wall1.wal"}) touch(fs::path("walls") / n);
    script(console, "{Enter}");
    // on this system wall1.wal is the file WALL1.WAL names; the one that is there is opened
    EXPECT_EQ(pick("WALL1.WAL"), "wall1.wal");
    EXPECT_EQ(cellAt(0, 1, 2), "wall1   ");
    EXPECT_TRUE(highlightedAt(0, 1, 2));
    EXPECT_FALSE(highlightedAt(0, 1, 1));
}

// Both names have the same first eight characters, so their cells look alike. The choice must come
// from the full name kept for the cell and not from its text.
TEST_F(FileTest, LongNamesAreCutInTheirCellOnly) {
    touch("walls/LONGWALLNAME1.WAL");
    touch("walls/LONGWALLNAME2.WAL");
    script(console, "{Enter}");
    EXPECT_EQ(pick("LONGWALLNAME2.WAL"), "LONGWALLNAME2.WAL");
    EXPECT_EQ(cellAt(0, 1, 1), "LONGWALL");
    // Screen columns 9 and 10 are the gap between two cells; a long name must not run into it.
    EXPECT_EQ(cells(console.seen[0], 9, 1, 2), "  ");
    EXPECT_EQ(cellAt(0, 1, 2), "LONGWALL");
    EXPECT_TRUE(highlightedAt(0, 1, 2));
    script(console, "{Home}{Enter}");
    EXPECT_EQ(pick("X.WAL"), "LONGWALLNAME1.WAL");
}

// The grid has 18 rows of 8, so 144 cells: 143 files and the entry. F143 is index 142, which is
// row 142 / 8 + 1 = 18 and column 142 % 8 + 1 = 7. The files F144 to F150 are left out.
TEST_F(FileTest, MoreThan143FilesFillTheGridWithTheEntryLast) {
    makeFiles(150);
    script(console, "{Enter}");
    EXPECT_EQ(pick("X.WAL"), kNew);
    EXPECT_EQ(cellAt(0, 18, 7), "F143    ");
    EXPECT_EQ(cellAt(0, 18, 8), "*new fil");
    EXPECT_TRUE(highlightedAt(0, 18, 8));
    EXPECT_EQ(grid.filledCount(), 144);
}

TEST_F(FileTest, MissingDirectoryGivesAnEmptyGrid) {
    settings.D4 = "nowhere/";
    // A file of the same name in the project folder itself must not be offered in place of one
    // from the missing directory.
    touch("F001.WAL");
    script(console, "{Enter}");
    EXPECT_EQ(pick("F001.WAL"), kNew);
    EXPECT_EQ(grid.filledCount(), 1);
}

// Only files that open where the editors read them (directory text + name)
// are offered: choosing one must never end the program on a failed read.
TEST_F(FileTest, FilesThatCannotBeOpenedAreNotOffered) {
    makeFiles(2);
    settings.D4 = "walls";   // no separator: the files' paths would be wallsF001.WAL
    script(console, "{Enter}");
    EXPECT_EQ(pick("F001.WAL"), kNew);
    EXPECT_EQ(grid.filledCount(), 1);
    settings.D4 = "walls/";
    if (geteuid() == 0) return;   // permissions do not bind root
    fs::permissions("walls/F001.WAL", fs::perms::none);
    // Called directly, the listing holds files only; the new-file entry is added by pickFile. The
    // count of 1 is therefore F002 here, whereas after the pick above it was the entry.
    listProjectFiles(settings, FileKind::Construction, grid);
    EXPECT_EQ(grid.filledCount(), 1);
    EXPECT_EQ(grid.text(1, 1), "F002");
}

// Two of the files made here qualify, whatever the case of their extension. Another kind's
// extension, a leading dot, a leading star and a folder each rule a name out.
TEST_F(FileTest, OnlyOrdinaryFilesOfTheKindAreOffered) {
    touch("walls/b.wal");
    touch("walls/A.Wal");
    touch("walls/C.BOC");
    touch("walls/.hidden.WAL");
    touch("walls/*star.WAL");   // would pass for the new-file entry
    fs::create_directories("walls/D.WAL");
    listProjectFiles(settings, FileKind::Construction, grid);
    EXPECT_EQ(grid.filledCount(), 2);
    EXPECT_EQ(grid.text(1, 1), "A");
    // The cell text drops the extension while names keeps the file's own spelling. The array
    // counts from 0, whereas text takes a row and column from 1.
    EXPECT_EQ(grid.names[0], "A.Wal");
    EXPECT_EQ(grid.text(1, 2), "b");
}

TEST_F(FileTest, EachKindListsItsOwnDirectoryUnderItsHeading) {
    touch("climates/WINTER.BOC");
    touch("walls/F01.WAL");
    script(console, "{Home}{Enter}");
    EXPECT_EQ(pick("X.BOC", FileKind::Boundary), "WINTER.BOC");
    EXPECT_EQ(cells(console.seen[0], 1, 19, 24), "Boundary-condition files");
    EXPECT_EQ(cellAt(0, 1, 2), "*new fil");
    script(console, "{Enter}");
    EXPECT_EQ(pick("X.PRT", FileKind::Heading), "*new fil.PRT");
    // The first pick used three reads, two for Home and one for Enter, so the second pick's first
    // screen is snapshot 3.
    EXPECT_EQ(cells(console.seen[3], 1, 19, 20), "Report-heading files");
}

TEST_F(FileTest, ShowFileGridWritesTheFilledCellsInNormalColours) {
    makeFiles(3);
    listProjectFiles(settings, FileKind::Construction, grid);
    showFileGrid(console, grid);
    EXPECT_EQ(console.text(1, 1, 30), "F001      F002      F003      ");
    EXPECT_FALSE(console.highlighted(11, 1));
    // Row 1, column 2 is F002 at screen columns 11 to 14. The highlight covers the four letters
    // and stops before column 15, although the cell is eight wide.
    showFileCell(console, grid, 1, 2, true);
    EXPECT_TRUE(console.highlighted(11, 1));
    EXPECT_TRUE(console.highlighted(14, 1));
    EXPECT_FALSE(console.highlighted(15, 1));
}

struct NameCase {
    const char* what;
    std::string start;    // the name passed in
    std::string keys;
    std::string name;     // the name given back
    bool changed;
    int refusals;         // how often the refusal was shown
    std::string refusal = "Cannot create file";   // message 29 of the test messages
    bool answered = true; // false: Esc gave the question up
};
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.what; }

class SaveName : public FileTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(SaveName, AsksUntilTheNameCanBeSaved) {
    const NameCase& c = GetParam();
    touch("walls/OLD.WAL", "old contents");
    // The folder exists, so a typed sub/x is refused for containing a path and not because its
    // directory is missing.
    fs::create_directories("walls/sub");
    std::string name = c.start;
    // Starts as the opposite of the expected value, so the case passes only if askFileName sets
    // the flag itself, also when Esc gives the question up.
    bool changed = !c.changed;
    script(console, c.keys);
    EXPECT_EQ(askFileName(kit, settings, name, changed, FileKind::Construction), c.answered);
    EXPECT_EQ(name, c.name);
    EXPECT_EQ(changed, c.changed);
    EXPECT_EQ(console.keysLeft(), 0u);
    // A refusal stays on screen over several key reads, so only the step from a screen without it
    // to one with it is counted. The loop starts at 1 because each screen is compared with the one
    // before.
    int refusals = 0;
    const int width = static_cast<int>(c.refusal.size());
    for (std::size_t i = 1; i < console.seen.size(); ++i)
        if (cells(console.seen[i], 40, 19, width) == c.refusal &&
            cells(console.seen[i - 1], 40, 19, width) != c.refusal) ++refusals;
    EXPECT_EQ(refusals, c.refusals);
    // the trial of a new name leaves nothing behind; the old file is untouched
    EXPECT_EQ(filesIn("walls"), (std::vector<std::string>{"OLD.WAL", "sub"}));
    std::ifstream old("walls/OLD.WAL");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(old), {}), "old contents");
    for (int line = 19; line <= 21; ++line) EXPECT_EQ(console.line(line), blankLine());
}

// The field opens with the base name and typing overwrites from its start. For the new-file mark,
// the first Enter is refused and the field shows "*new fil" again; x replaces the star, three Dels
// remove "new", and the base name ends at the blank that follows, giving X.WAL. After a refusal
// the question starts again from the name passed in, so w over W ends as W.WAL, unchanged.
INSTANTIATE_TEST_SUITE_P(Table, SaveName, ::testing::Values(
    NameCase{"the base name stops at the blank", "W.WAL", "my wall{Enter}", "MY.WAL", true, 0},
    NameCase{"Enter keeps the name", "VAPRWORK.WAL", "{Enter}", "VAPRWORK.WAL", false, 0},
    NameCase{"a name differing only in case is the same file", "wall1.wal", "{Enter}", "WALL1.WAL", false, 0},
    NameCase{"a name proposed without extension is kept by Enter", "BeN90C3", "{Enter}", "BEN90C3.WAL", false, 0},
    NameCase{"an existing file is accepted", "W.WAL", "old{Enter}", "OLD.WAL", true, 0},
    NameCase{"the extension typed is replaced by the kind's", "W.WAL", "new.txt{Enter}", "NEW.WAL", true, 0},
    NameCase{"an emptied name is asked again: a name is needed", "W.WAL", "{Del}{Enter}w{Enter}", "W.WAL", false, 1,
             "A file name is needed"},
    NameCase{"blanks alone are no name", "W.WAL", "{Del}   {Enter}w{Enter}", "W.WAL", false, 1,
             "A file name is needed"},
    NameCase{"Esc gives the question up, the name as it was", "W.WAL", "other{Esc}", "W.WAL", false, 0,
             "Cannot create file", false},
    NameCase{"Esc after a refusal gives it up too", "W.WAL", "sub/x{Enter}{Esc}", "W.WAL", false, 1,
             "Cannot create file", false},
    NameCase{"Esc at an emptied new file's name", "", "{Enter}{Esc}", "", false, 1, "A file name is needed",
             false},
    NameCase{"a name with a path is refused", "W.WAL", "sub/x{Enter}{Del}x{Enter}", "X.WAL", true, 1},
    NameCase{"the new-file mark is refused", "*new fil.WAL", "{Enter}x{Del}{Del}{Del}{Enter}", "X.WAL", true, 1},
    NameCase{"a backslash path is refused too", "W.WAL", "sub\\x{Enter}{Del}x{Enter}", "X.WAL", true, 1}));

TEST_F(FileTest, ANameWithLettersBeyondAsciiIsTheFileSystemsBytes) {
    touch("walls/\xC3\xBCnd.wal", "a wall");   // ünd.wal, made outside the program
    std::string name = "W.WAL";
    bool changed = false;
    script(console, "{Del}");
    console.typeLetters("\xC3\xBCnd");
    script(console, "{Enter}");
    askFileName(kit, settings, name, changed, FileKind::Construction);
    EXPECT_EQ(name, "\xC3\xBCND.WAL");   // ASCII letters in capitals, the others as typed
    EXPECT_TRUE(changed);
    // The file on disk is in small letters, so this finds it only because the ASCII letters are
    // matched without regard to case.
    EXPECT_TRUE(fileExists(settings, name));
    // shown as typed while it was edited
    EXPECT_EQ(console.seen.back().lineUtf8(20).substr(0, 6), "\xC3\xBCnd  ");

    // the grid shows it as it is called
    FileGrid grid;
    listProjectFiles(settings, FileKind::Construction, grid);
    VirtualConsole shown;
    showFileGrid(shown, grid);
    EXPECT_NE(shown.lineShown(1).find("\xC3\xBCnd"), std::string::npos) << shown.lineShown(1);
}

// A cell holds eight columns of a name: four wide letters, not eight.
TEST_F(FileTest, AGridCellOfWideLettersKeepsToItsColumns) {
    // Each of these letters takes three bytes and two screen columns. Four fill the cell's eight
    // columns, so the expected text is 4 * 3 bytes, the gap of 2 and the 8 of the next cell.
    const std::string ni = "\xE6\x97\xA5", hon = "\xE6\x9C\xAC";   // 日本
    touch("walls/" + ni + hon + ni + hon + ni + hon + ni + hon + ni + hon + ".WAL");
    listProjectFiles(settings, FileKind::Construction, grid);
    // Filled by hand, since the listing adds no entry; it shows that the second cell still starts
    // in its proper place after the wide letters.
    grid.texts[1] = "*new fil";
    VirtualConsole shown;
    showFileGrid(shown, grid);
    EXPECT_EQ(shown.lineShown(1).substr(0, 4 * 3 + 2 + 8), ni + hon + ni + hon + "  *new fil");
}

TEST_F(FileTest, InADirectoryThatTakesNoFileEnterKeepsTheProposedName) {
    // No file can be made in this directory, yet Enter on the proposed name must be accepted. The
    // name still gets its capitals and the kind's extension, and that completion does not count as
    // a change.
    settings.D2 = "missing/";
    std::string name = "BeN90C3";   // proposed, without extension
    bool changed = true;
    script(console, "{Enter}");
    askFileName(kit, settings, name, changed, FileKind::Boundary);
    EXPECT_EQ(name, "BEN90C3.BOC");
    EXPECT_FALSE(changed);
    EXPECT_EQ(console.keysLeft(), 0u);
}

// A new file's name has no name to fall back on: in a directory that takes
// no file at all every name would be refused and the question never left.
// There the name is taken, and the save says why it failed.
TEST_F(FileTest, InADirectoryThatTakesNoFileANewFilesNameIsTaken) {
    settings.D4 = "nowhere/";
    // The empty name is what sets this apart from the test before: there is no earlier name that
    // Enter could keep.
    std::string name;   // the new-file entry was chosen
    bool changed = false;
    script(console, "x{Enter}");
    askFileName(kit, settings, name, changed, FileKind::Construction);
    EXPECT_EQ(name, "X.WAL");
    EXPECT_TRUE(changed);
    EXPECT_EQ(console.keysLeft(), 0u);
    EXPECT_FALSE(fs::exists("nowhere"));
}

TEST_F(FileTest, RefusedNameIsAskedAgainFromTheNamePassedIn) {
    fs::create_directories("walls/XLL1.WAL");   // a folder of the name typed: no file can be made there
    std::string name = "WALL1.WAL";
    bool changed = true;
    // Del takes the W from WALL1 and x overwrites the A, which gives XLL1, the folder's name. The
    // last Enter answers the repeated question, where WALL1 is proposed again and kept.
    script(console, "{Del}x{Enter}{Enter}");
    askFileName(kit, settings, name, changed, FileKind::Construction);
    EXPECT_EQ(name, "WALL1.WAL");
    EXPECT_FALSE(changed);
    const ScreenBuffer& first = console.seen.at(0);
    EXPECT_EQ(cells(first, 1, 19, 22), "Save construction as: ");
    EXPECT_EQ(cells(first, 1, 20, 6), "WALL1 ");
    const ScreenBuffer& again = console.seen.at(4);   // after Del (2 keys), x, Enter
    EXPECT_EQ(cells(again, 1, 19, 21), "Save construction as:");
    EXPECT_EQ(cells(again, 40, 19, 19), "Cannot create file ");
    EXPECT_EQ(cells(again, 1, 20, 6), "WALL1 ");
    // The failed trial must not remove the folder that stood in its way.
    EXPECT_TRUE(fs::is_directory("walls/XLL1.WAL"));
}

TEST_F(FileTest, SaveNamePromptsFollowTheKind) {
    std::string name = "VAPRWORK.BOC";
    bool changed = false;
    script(console, "{Enter}");
    askFileName(kit, settings, name, changed, FileKind::Boundary);
    EXPECT_EQ(cells(console.seen[0], 1, 19, 28), "Save boundary conditions as:");
    name = "VAPRWORK.PRT";
    script(console, "{Enter}");
    askFileName(kit, settings, name, changed, FileKind::Heading);
    // Each question is answered by a single Enter, so the second call's first screen is snapshot
    // 1.
    EXPECT_EQ(cells(console.seen[1], 1, 19, 23), "Save report heading as:");
}

} // namespace
} // namespace vaprix::test
