// The commands of each printer language: line spacing, graphics densities
// and resolutions, and what is done with a command that is not known or is
// cut off by the end of the stream.
#include "printout_fixture.h"

namespace vaprix::vaprprn::test {
namespace {

struct Spacing {
    int pr;
    std::string command;
    Ticks lineFeed;   // how far LF moves the paper afterwards
};

TEST(PrinterLanguage, LineSpacingCommandsSetHowFarALineFeedGoes) {
    const std::vector<Spacing> cases = {
        {4, "", kSixLinesPerInch},                             // before any command
        {1, ESC + "A\x08", 8 * kTicksPerInch / 72},
        {4, ESC + "3\x18", 24 * kTicksPerInch / 216},
        {3, ESC + "3\x1D", 29 * kTicksPerInch / 216},
        {4, ESC + "3\x18" + ESC + "2", kSixLinesPerInch},
        {2, ESC + "A\x0C" + ESC + "@", kSixLinesPerInch},      // the reset
        {5, ESC + "%9\x13", 19 * kTicksPerInch / 144},
        {5, ESC + "%9\x13" + ESC + "%9" + bytes({0}), kSixLinesPerInch},   // the finish of a page
        {5, ESC + "8", kEightLinesPerInch},
        {5, ESC + "8" + ESC + "6", kSixLinesPerInch},
        {8, ESC + "[4 L", kEightLinesPerInch},
        {8, ESC + "[4 L" + ESC + "[0 L", kSixLinesPerInch},
        {8, ESC + "[3 L", kTicksPerInch / 12},
        {8, ESC + "[5 L", 4252},                               // 6 lines per 30 mm
        {6, "", kSixLinesPerInch},
    };
    for (const Spacing& c : cases) {
        const Rendering r = renderPrinterStream("a" + c.command + "\nb", c.pr);
        EXPECT_TRUE(noWarnings(r)) << "PR " << c.pr << " " << ::testing::PrintToString(c.command);
        const auto& text = r.pages[0].text;
        ASSERT_EQ(text.size(), 2u);
        EXPECT_EQ(text[1].y - text[0].y, c.lineFeed) << "PR " << c.pr << " " << ::testing::PrintToString(c.command);
        EXPECT_EQ(text[1].x, text[0].x + kColumnPitch);   // LF alone does not return the carriage
    }
}

struct Graphics {
    int pr;
    std::string command;      // followed by the bytes FFh 81h
    Ticks pitchX, pitchY;
    int width;
};

TEST(PrinterLanguage, GraphicsCommandsPlaceTheirDotsAtTheirDensity) {
    const std::string two = bytes({0xFF, 0x81});
    const std::vector<Graphics> cases = {
        {4, ESC + "K" + bytes({2, 0}), 360, 300, 2},
        {1, ESC + "K" + bytes({2, 0}), 270, 300, 2},
        {2, ESC + "*" + bytes({5, 2, 0}), 300, 300, 2},
        {2, ESC + "*" + bytes({1, 2, 0}), 180, 300, 2},
        {3, ESC + "*" + bytes({6, 2, 0}), 240, 360, 2},
        {6, ESC + "*b2W", 288, 288, 16},                     // 75 dpi until a resolution is set
        {6, ESC + "*t150R" + ESC + "*b2W", 144, 144, 16},
        {6, ESC + "*t300R" + ESC + "*r0A" + ESC + "*b2W", 72, 72, 16},
        {7, ESC + "*r10s1A" + ESC + "*b2W", 270, 270, 10},  // width and start in one command
        {8, ESC + "[2;2;150;.r", 144, 144, 16},
        {8, ESC + "[2;1;100;.r", 216, 216, 8},              // one byte a row: two rows
    };
    for (const Graphics& c : cases) {
        const Rendering r = renderPrinterStream(c.command + two, c.pr);
        EXPECT_TRUE(noWarnings(r)) << "PR " << c.pr << " " << ::testing::PrintToString(c.command);
        ASSERT_EQ(r.pages[0].dots.size(), 1u) << "PR " << c.pr;
        const DotBlock& b = r.pages[0].dots[0];
        EXPECT_EQ(b.pitchX, c.pitchX) << "PR " << c.pr << " " << ::testing::PrintToString(c.command);
        EXPECT_EQ(b.pitchY, c.pitchY) << "PR " << c.pr;
        EXPECT_EQ(b.width, c.width) << "PR " << c.pr;
        EXPECT_TRUE(b.dot(0, 0));
    }
}

TEST(PrinterLanguage, GraphicsStartWhereTheTextLeftThePrintPosition) {
    // column graphics after three characters begin in column 4 and move the
    // position on; a raster row started with ESC *r1A begins at the print
    // position; the raster picture of PR 8 likewise, and leaves it where it was
    {
        const Rendering r = renderPrinterStream("abc" + ESC + "K" + bytes({4, 0, 1, 2, 3, 4}) + "d", 4);
        EXPECT_EQ(r.pages[0].dots[0].left, columnLeft(4));
        EXPECT_EQ(r.pages[0].text.back().x, columnLeft(4) + 4 * 360);
    }
    {
        const Rendering r = renderPrinterStream("abc" + ESC + "*r1A" + ESC + "*b1W" + bytes({0x80}), 7);
        EXPECT_EQ(r.pages[0].dots[0].left, columnLeft(4));
    }
    {
        const Rendering r = renderPrinterStream("abc" + ESC + "[1;1;100;.r" + bytes({0x80}) + "d", 8);
        EXPECT_EQ(r.pages[0].dots[0].left, columnLeft(4));
        EXPECT_EQ(r.pages[0].dots[0].top, r.pages[0].text.back().y);
        EXPECT_EQ(r.pages[0].text.back().x, columnLeft(4));
    }
}

TEST(PrinterLanguage, RowsPastTheRasterWidthAreNotPrinted) {
    const Rendering r = renderPrinterStream(ESC + "*r12S" + ESC + "*rA" + ESC + "*b2W" + bytes({0xFF, 0xFF}), 7);
    const DotBlock& b = r.pages[0].dots.at(0);
    EXPECT_EQ(b.width, 12);
    EXPECT_TRUE(b.dot(11, 0));
    EXPECT_EQ(b.bits[1], 0xF0);
}

struct Skipped {
    int pr;
    std::string bad;
    bool cutOff;              // ends the stream: the warning says it was cut off
    const char* says;         // part of the warning
};

TEST(PrinterLanguage, WhatIsNotUnderstoodIsSkippedWithOneWarningAtItsOffset) {
    const std::vector<Skipped> cases = {
        {4, ESC + "Q", false, "ESC 'Q'"},
        {4, ESC + "*" + bytes({7, 2, 0, 1, 2}), false, "density mode 7"},
        {4, ESC + "K" + bytes({10, 0, 1, 2, 3}), true, "10 columns"},
        {1, ESC + "A", true, "ESC A"},
        {2, ESC, true, "ESC"},
        {5, ESC + "%2" + bytes({6, 0}) + std::string(640, '\x01'), false, "mode bytes"},
        {5, ESC + "%2" + bytes({5, 0}) + std::string(100, '\x01'), true, "640 columns"},
        {5, ESC + "%X", false, "ESC % 'X'"},
        {5, ESC + "K", false, "ESC 'K'"},    // another printer type's command
        {6, ESC + "*b80W" + std::string(10, '\x01'), true, "ESC *b80W"},
        {6, ESC + "*t96R", false, "resolution"},
        {6, ESC + "*z5Q", false, "ESC *z5Q"},
        {7, ESC + "*z3W" + bytes({'x', 'y', 'z'}), false, "ESC *z3W"},   // its data goes with it
        {7, ESC + "*r", true, "ESC *r"},
        {7, ESC + "E", false, "ESC 'E'"},
        {8, ESC + "[960;80;100;.r" + std::string(100, '\x01'), true, "960 bytes"},
        {8, ESC + "[4;2;7;.r" + bytes({1, 2, 3, 4}), false, "7 dots per inch"},
        {8, ESC + "[5Z", false, "ESC [5Z"},
        {8, ESC + "[12 L", false, "vertical spacing"},
        {8, ESC + "[12", true, "ESC [12"},
        {8, ESC + "(", true, "ESC ("},
    };
    const std::string before = "before";
    for (const Skipped& c : cases) {
        const Rendering r = renderPrinterStream(before + c.bad + (c.cutOff ? "" : "AFTER"), c.pr);
        const std::string name = "PR " + std::to_string(c.pr) + " " + ::testing::PrintToString(c.bad.substr(0, 12));
        ASSERT_EQ(r.warningCount, 1u) << name;
        EXPECT_EQ(r.warnings[0].offset, before.size()) << name;
        EXPECT_NE(r.warnings[0].what.find(c.says), std::string::npos) << name << ": " << r.warnings[0].what;
        EXPECT_EQ(r.warnings[0].what.find("cut off") != std::string::npos, c.cutOff) << name << ": " << r.warnings[0].what;
        const std::string expected = c.cutOff ? "before" : "beforeAFTER";
        EXPECT_EQ(sheetLines(r.pages[0]), std::vector<std::string>{expected}) << name;
        EXPECT_TRUE(r.pages[0].dots.empty()) << name;
    }
}

TEST(PrinterLanguage, TheInitialisationOfPrinterType8PrintsNothing) {
    const std::string init = ESC + "('$2" + ESC + ")' 1" + ESC + "[;64 G" + ESC + "[10u" + ESC + "[7`" + ESC + "[0t";
    const Rendering r = renderPrinterStream(init + "text", 8);
    EXPECT_TRUE(noWarnings(r));
    EXPECT_EQ(sheetLines(r.pages[0]), (std::vector<std::string>{"text"}));
}

TEST(PrinterLanguage, OnlyTheFirstHundredWarningsAreKeptButAllAreCounted) {
    const Rendering r = renderPrinterStream(repeat(ESC + "Q", 250), 4);
    EXPECT_EQ(r.warningCount, 250u);
    ASSERT_EQ(r.warnings.size(), kKeptWarnings);
    EXPECT_EQ(r.warnings[99].offset, 198u);
}

} // namespace
} // namespace vaprix::vaprprn::test
