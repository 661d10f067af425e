// Text on paper: columns and lines at 10 per inch and 6 per inch, CR
// printing over the same line, form feeds ending sheets, long forms running
// over the perforation.
#include "printout_fixture.h"
#include "vaprprn/paper.h"

namespace vaprix::vaprprn::test {
namespace {

TEST(TextOnPaper, CharactersSitInColumnsAndLinesFeedBySixthsOfAnInch) {
    const Rendering r = renderPrinterStream("ab" + CRLF + "  c" + CRLF + CRLF + "d", 4);
    EXPECT_TRUE(noWarnings(r));
    ASSERT_EQ(r.pages.size(), 1u);
    EXPECT_EQ(sheetLines(r.pages[0]), (std::vector<std::string>{"ab", "  c", "", "d"}));
    EXPECT_EQ(cellMarks(r.pages[0], columnLeft(3), lineTop(1)), "c");
}

TEST(TextOnPaper, CarriageReturnWithoutLineFeedPrintsOverTheLine) {
    const Rendering r = renderPrinterStream("label" + std::string("\r") + "__" + CRLF + "next", 2);
    ASSERT_EQ(r.pages.size(), 1u);
    EXPECT_EQ(cellMarks(r.pages[0], columnLeft(1), lineTop(0)), "l_");
    EXPECT_EQ(cellMarks(r.pages[0], columnLeft(3), lineTop(0)), "b");
    EXPECT_EQ(sheetLines(r.pages[0]).at(1), "next");
}

TEST(TextOnPaper, CodePage437BytesAreCharactersAndNulIsIgnored) {
    // F8h is the degree sign of the reports, E0h the alpha of the surfaces
    const Rendering r = renderPrinterStream(bytes({'2', '0', 0xF8, 0x00, 'C', ' ', 0xE0}), 6);
    EXPECT_TRUE(noWarnings(r));
    EXPECT_EQ(sheetLines(r.pages[0]), (std::vector<std::string>{"20\xF8" "C \xE0"}));
}

TEST(TextOnPaper, FormFeedsEndSheetsAndOnlyATrailingEmptySheetIsLeftOut) {
    struct Case {
        std::string stream;
        std::size_t sheets;
    };
    for (const Case& c : std::vector<Case>{
             {"", 1},                          // nothing printed: one blank sheet
             {"a\f", 1},                       // the sheet is ejected, no new one is begun
             {"a\fb", 2},
             {"a\f\fb", 3},                    // a blank sheet between
             {"\fa", 2},                       // a form feed first ejects an empty sheet
             {"a\fb\fc\f", 3},
         }) {
        const Rendering r = renderPrinterStream(c.stream, 1);
        EXPECT_EQ(r.pages.size(), c.sheets) << "stream " << ::testing::PrintToString(c.stream);
    }
}

TEST(TextOnPaper, AFormLongerThanASheetRunsOnOverThePerforation) {
    // From the top margin of half an inch, lines of 1/6 inch: on letter paper
    // (11 inch) line 63 is the first on the next sheet, at its top edge; on A4
    // (11.69 inch) line 68, 0.14 inch below it, and line 67 lies across the
    // perforation: it is on both sheets, each showing its part
    struct Sheet {
        SheetSize size;
        int firstOnNext;
        Ticks itsTop;
        bool lineAcross;
    };
    std::string stream;
    for (int i = 0; i < 70; ++i) stream += "L" + std::to_string(i) + CRLF;
    for (const Sheet& c : {Sheet{kLetterSheet, 63, 0, false}, Sheet{kA4Sheet, 68, 3033, true}}) {
        const Rendering r = renderPrinterStream(stream, 4, c.size);
        ASSERT_EQ(r.pages.size(), 2u) << c.firstOnNext;
        const Ticks lastTop = lineTop(c.firstOnNext - 1);
        EXPECT_EQ(r.pages[0].text.back().y, lastTop);
        const std::string previous = std::to_string(c.firstOnNext - 1);
        EXPECT_EQ(cellMarks(r.pages[1], columnLeft(2), lastTop - c.size.height),
                  c.lineAcross ? previous.substr(0, 1) : "");
        EXPECT_EQ(cellMarks(r.pages[1], columnLeft(1), c.itsTop), "L");
        const std::string number = std::to_string(c.firstOnNext);
        EXPECT_EQ(cellMarks(r.pages[1], columnLeft(2), c.itsTop), number.substr(0, 1));
        EXPECT_EQ(cellMarks(r.pages[1], columnLeft(3), c.itsTop), number.substr(1, 1));
        // a form feed then ejects the second sheet and starts at the top margin again
        const Rendering fed = renderPrinterStream(stream + "\fX", 4, c.size);
        ASSERT_EQ(fed.pages.size(), 3u);
        EXPECT_EQ(fed.pages[2].text.front().y, lineTop(0));
    }
}

TEST(TextOnPaper, RasterPrintersPutTheTextOnItsBaselineAtThePrintPosition) {
    // the first line's cell is at the top margin all the same
    for (int pr : {6, 7}) {
        const Rendering r = renderPrinterStream("x" + CRLF + "y", pr);
        EXPECT_EQ(sheetLines(r.pages[0]), (std::vector<std::string>{"x", "y"})) << "PR " << pr;
    }
}

TEST(TextOnPaper, AControlByteNoPrinterUsesIsSkippedWithItsOffset) {
    const Rendering r = renderPrinterStream("ab\x07" "cd", 4);
    ASSERT_EQ(r.warningCount, 1u);
    EXPECT_EQ(r.warnings[0].offset, 2u);
    EXPECT_NE(r.warnings[0].what.find("07h"), std::string::npos);
    EXPECT_EQ(sheetLines(r.pages[0]), (std::vector<std::string>{"abcd"}));
}

TEST(TextOnPaper, AStreamRunningPastTheLastSheetIsCutThereWithAWarning) {
    // 255/72 inch a line: three lines to the sheet
    const std::string stream = ESC + "A" + bytes({255}) + std::string(4 * kMaxSheets, '\n') + "lost";
    const Rendering r = renderPrinterStream(stream, 1);
    EXPECT_EQ(r.pages.size(), 1u);   // nothing was printed on any sheet
    ASSERT_EQ(r.warningCount, 1u);
    EXPECT_NE(r.warnings[0].what.find("10000 sheets"), std::string::npos);
}

} // namespace
} // namespace vaprix::vaprprn::test
