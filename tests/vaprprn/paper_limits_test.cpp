// What the sheets keep of a stream that prints far more than paper can show:
// nothing right of the sheet's edge, a sheet's share of what is printed over
// and over in one place, and all sheets' share together; what is left out is
// told once, at the command that could not be kept.
#include "printout_fixture.h"
#include "vaprprn/paper.h"

namespace vaprix::vaprprn::test {
namespace {

TEST(PaperLimits, WhatLandsRightOfTheSheetIsNotKept) {
    // On letter paper 83 columns start on the sheet (the last at 8.45 inch)
    // and a band of 65535 columns at 60 dpi keeps the 495 that reach its
    // edge; on A4 (8.27 inch) 81 columns and 482 dots
    struct Edge {
        SheetSize sheet;
        std::size_t columns;
        int dots;
    };
    for (const Edge& c : {Edge{kLetterSheet, 83, 495}, Edge{kA4Sheet, 81, 482}}) {
        const Rendering r = renderPrinterStream(std::string(5000, 'W') + CRLF + ESC + "K" + bytes({0xFF, 0xFF}) +
                                                    std::string(65535, '\xFF') + CRLF + "next",
                                                4, c.sheet);
        EXPECT_TRUE(noWarnings(r));
        const PrintedPage& page = r.pages.at(0);
        EXPECT_EQ(page.text.size(), c.columns + 4u);
        EXPECT_EQ(sheetLines(page).at(2), "next");
        ASSERT_EQ(page.dots.size(), 1u);
        const DotBlock& band = page.dots[0];
        EXPECT_EQ(band.width, c.dots);
        EXPECT_EQ(band.bits.size(), band.stride() * 8);
        EXPECT_TRUE(band.dot(c.dots - 1, 7));
    }
}

struct Overprint {
    int pr;
    std::string once;   // printed over and over at the same place
};

TEST(PaperLimits, ASheetPrintedOverAndOverKeepsItsShareAndSaysWhereOnce) {
    const std::vector<Overprint> cases = {
        {4, "A\r"},
        {4, ESC + "K" + bytes({2, 0, 0xFF, 0x81}) + "\r"},
        {8, ESC + "[1;1;100;.r" + bytes({0xFF})},   // a picture does not move the print position
    };
    constexpr std::size_t kTimes = 200000;
    for (const Overprint& c : cases) {
        const Rendering r = renderPrinterStream(repeat(c.once, kTimes) + "\fnext", c.pr);
        const std::string name = "PR " + std::to_string(c.pr) + " " + ::testing::PrintToString(c.once);
        ASSERT_EQ(r.warningCount, 1u) << name;
        EXPECT_NE(r.warnings[0].what.find("sheet 1 "), std::string::npos) << name << ": " << r.warnings[0].what;
        // the warning names the first of them that was not kept
        const std::size_t at = r.warnings[0].offset;
        EXPECT_EQ(at % c.once.size(), 0u) << name;
        const std::size_t kept = r.pages.at(0).text.size() + r.pages[0].dots.size();
        EXPECT_EQ(kept, at / c.once.size()) << name;
        EXPECT_GT(kept, 10000u) << name;
        EXPECT_LT(kept, kTimes) << name;
        // the next sheet is printed as ever
        ASSERT_EQ(r.pages.size(), 2u) << name;
        EXPECT_EQ(sheetLines(r.pages[1]), std::vector<std::string>{"next"}) << name;
    }
}

TEST(PaperLimits, AllSheetsTogetherHoldNoMoreThanTheirShare) {
    // a sheet's share is 1000 bytes, all sheets' 4000: sheets of text, one
    // character after the other, fill them after a few sheets
    Paper paper(0, kA4Sheet, PaperLimits{1000, 4000});
    std::size_t printed = 0;
    while (!paper.full() && printed < 10000) {
        paper.printCharacter('x');
        if (++printed % 20 == 0) paper.formFeed();
    }
    EXPECT_NE(paper.why().find("the rest is not shown"), std::string::npos) << paper.why();
    EXPECT_TRUE(paper.takeNotice().empty());   // no sheet was full on its own
    std::size_t kept = 0;
    for (const PrintedPage& p : paper.takeSheets()) kept += p.text.size();
    EXPECT_EQ(kept, 4000 / sizeof(PrintedText));
}

} // namespace
} // namespace vaprix::vaprprn::test
