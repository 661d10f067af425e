#include "editor_fixture.h"
#include "forms/heading_editor.h"

#include <filesystem>

namespace vaprix::test {
namespace {

const std::string kFile = "Demonstration heading\r\nOld line four\r\n\r\nline six\r\n\r\nline eight\r\n";

struct HeadingTest : EditorTest {
    ReportHeading heading;
    std::string fileName = "VAPRWORK.PRT";

    HeadingTest() {
        putFile("VAPRWORK.PRT", kFile);
        heading.lines[1] = "program line one";
        heading.lines[2] = "program line two";
        for (int k = 3; k <= 8; ++k) heading.lines[k] = "in memory " + std::to_string(k);
    }
    void run(std::string_view keys) {
        script(console, keys);
        editReportHeading(ctx, heading, fileName);
        EXPECT_EQ(console.keysLeft(), 0u);
    }
    // the highlighted heading row (5..10) when key n was read; 0 for none
    int cursorRowAt(std::size_t n) const {
        for (int row = 5; row <= 10; ++row)
            if (console.seen.at(n).cell(1, row).bg == Colour::LightGrey) return row;
        return 0;
    }
};

TEST_F(HeadingTest, OpensTheChosenFileAndSavesTheChangedLineUnderTheSameName) {
    // the file is chosen, line 4 overwritten from its start, the name kept
    run("{Enter}{Down}{Enter}New{Enter}{Esc}{Enter}");
    EXPECT_EQ(heading.lines[3], "Demonstration heading");
    EXPECT_EQ(heading.lines[4], "New line four");
    EXPECT_EQ(heading.lines[1], "program line one");   // the program's lines are not the file's
    EXPECT_EQ(fileName, "VAPRWORK.PRT");
    EXPECT_EQ(fileBytes("VAPRWORK.PRT"),
              "Demonstration heading\r\nNew line four\r\n\r\nline six\r\n\r\nline eight\r\n");
}

TEST_F(HeadingTest, ScreenShowsTheHeadingBetweenRulesWithTheCursorOnRow5) {
    run("{Enter}{Esc}{Enter}");
    const ScreenBuffer& s = console.seen.at(1);   // the loop's first key
    EXPECT_EQ(s.lineText(1), std::string(79, '_') + " ");
    EXPECT_EQ(s.lineText(2), blankLine());
    EXPECT_EQ(cells(s, 1, 3, 16), "program line one");
    EXPECT_EQ(cells(s, 1, 5, 22), "Demonstration heading ");
    EXPECT_EQ(cells(s, 1, 8, 9), "line six ");
    EXPECT_EQ(s.lineText(11), std::string(79, '_') + " ");
    EXPECT_EQ(cursorRowAt(1), 5);
    // the whole cursor row is highlighted, an empty line's too, and no other
    EXPECT_EQ(s.cell(80, 5).bg, Colour::LightGrey);
    EXPECT_EQ(s.cell(1, 6).bg, Colour::Black);
    // F1 to F9 do nothing here: their labels are blank
    EXPECT_EQ(cells(s, 1, 22, 7), "       ");
    EXPECT_EQ(cells(s, 73, 22, 3), "End");
}

TEST_F(HeadingTest, CursorWrapsAndJumps) {
    // keys read: 0 Enter (grid), then each move: 0 + scan code = two reads
    run("{Enter}{Up}{Down}{Down}{End}{Home}{Up}{Esc}{Enter}");
    const int expected[] = {5, 10, 5, 6, 10, 5, 10};
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(cursorRowAt(1 + 2 * i), expected[i]) << "after move " << i;
}

TEST_F(HeadingTest, UpFromRow5EditsLine8) {
    run("{Enter}{Up}{Enter}changed{Del}{Del}{Del}{Enter}{Esc}{Enter}");
    EXPECT_EQ(heading.lines[8], "changed");
    EXPECT_EQ(fileBytes("VAPRWORK.PRT"),
              "Demonstration heading\r\nOld line four\r\n\r\nline six\r\n\r\nchanged\r\n");
}

TEST_F(HeadingTest, A80CharacterLineIsKeptAndALongerAnswerCutTo80) {
    const std::string a80 = repeat('a', 80), b85 = repeat('b', 85);
    run("{Enter}{Down}{Down}{Enter}" + a80 + "{Enter}{Down}{Enter}" + b85 + "{Enter}{Esc}{Enter}");
    EXPECT_EQ(heading.lines[5], a80);
    EXPECT_EQ(heading.lines[6], repeat('b', 80));
    // when Esc is read, the 80-character rows stand in their places and the
    // rule below them too
    const ScreenBuffer& s = console.seen.at(1 + 2 + 2 + 1 + 80 + 1 + 2 + 1 + 85 + 1);
    EXPECT_EQ(s.lineText(7), a80);
    EXPECT_EQ(s.lineText(8), repeat('b', 80));
    EXPECT_EQ(cells(s, 1, 9, 1), " ");
    EXPECT_EQ(cells(s, 1, 10, 10), "line eight");
    EXPECT_EQ(s.lineText(11).substr(0, 79), std::string(79, '_'));
    EXPECT_EQ(fileBytes("VAPRWORK.PRT"), "Demonstration heading\r\nOld line four\r\n" + a80 +
                                             "\r\n" + repeat('b', 80) + "\r\n\r\nline eight\r\n");
}

TEST_F(HeadingTest, NewFileAsksTheSixLinesAndSavesSixLines) {
    // the new-file entry is the last cell: End, Enter; then the name, yes
    run("{End}{Enter}report{Enter}{Enter}Line 3{Enter}{Enter}Line 5{Enter}{Enter}{Enter}Line 8{Enter}"
        "{Enter}");
    EXPECT_EQ(fileName, "REPORT.PRT");
    EXPECT_EQ(fileBytes("REPORT.PRT"), "Line 3\r\n\r\nLine 5\r\n\r\n\r\nLine 8\r\n");
    EXPECT_EQ(heading.lines[4], "");
    EXPECT_EQ(fileBytes("VAPRWORK.PRT"), kFile);
}

TEST_F(HeadingTest, DecliningANewFileLeavesLinesAndNameAsTheyWere) {
    run("{End}{Enter}report{Enter}{Home}{Del}{Del}{Del}no{Enter}");
    EXPECT_EQ(fileName, "VAPRWORK.PRT");
    for (int k = 3; k <= 8; ++k) EXPECT_EQ(heading.lines[k], "in memory " + std::to_string(k));
    EXPECT_FALSE(std::filesystem::exists("REPORT.PRT"));
    EXPECT_EQ(fileBytes("VAPRWORK.PRT"), kFile);
}

// Esc at a new file's name ends the editor, and Esc at the name to save
// under leaves the file as it was with the changed line in memory.
TEST_F(HeadingTest, EscAtEitherNameQuestionSavesNothing) {
    run("{End}{Enter}rep{Esc}");
    EXPECT_EQ(fileName, "VAPRWORK.PRT");
    for (int k = 3; k <= 8; ++k) EXPECT_EQ(heading.lines[k], "in memory " + std::to_string(k));
    EXPECT_FALSE(std::filesystem::exists("REP.PRT"));

    run("{Enter}{Down}{Enter}New{Enter}{Esc}{Esc}");
    EXPECT_EQ(heading.lines[4], "New line four");
    EXPECT_EQ(fileName, "VAPRWORK.PRT");
    EXPECT_EQ(fileBytes("VAPRWORK.PRT"), kFile);
    EXPECT_EQ(ctx.unsavedFile, "VAPRWORK.PRT");
}

TEST_F(HeadingTest, UnchangedHeadingIsNotWrittenAgain) {
    putFile("VAPRWORK.PRT", "one\nuntouched\n");
    run("{Enter}{Down}{Esc}{Enter}");
    EXPECT_EQ(fileBytes("VAPRWORK.PRT"), "one\nuntouched\n");
    EXPECT_EQ(heading.lines[4], "untouched");
    EXPECT_EQ(heading.lines[5], "");
}

TEST_F(HeadingTest, LeavingUnderAnotherNameWritesThatFileAndKeepsTheOld) {
    run("{Enter}{F10}copy{Del}{Del}{Del}{Del}{Enter}");
    EXPECT_EQ(fileName, "COPY.PRT");
    EXPECT_EQ(fileBytes("COPY.PRT"), kFile);
    EXPECT_EQ(fileBytes("VAPRWORK.PRT"), kFile);
}

} // namespace
} // namespace vaprix::test
