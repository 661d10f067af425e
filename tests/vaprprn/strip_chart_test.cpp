// The printed strip chart: every line's label is printed first and ended
// with a CR, then the raster line of the step prints over the same line.
// The bytes are those the strip chart sends for each printer type.
#include "printout_fixture.h"

namespace vaprix::vaprprn::test {
namespace {

struct StripPrinter {
    int pr;
    int margin, width;      // dots: the strip's left end and its width
    Ticks lineStep;         // from one strip line to the next
};

const std::vector<StripPrinter> kStripPrinters = {
    {1, 192, 416, 8 * 300},       // ESC A 8: 8/72 inch
    {2, 144, 312, 24 * 100},      // ESC 3 24: 24/216 inch
    {3, 144, 312, 29 * 100},      // ESC 3 29: 29/216 inch
    {4, 144, 312, 24 * 100},
    {5, 192, 416, 19 * 150},      // ESC % 9 19: 19/144 inch
    {6, 192, 416, 8 * 216},       // eight rows at 100 dpi
    {7, 192, 416, 8 * 270},       // eight rows at 80 dpi
    {8, 192, 416, kEightLinesPerInch},   // the line end at 8 lines per inch
};

// One strip line with strokes at the strip's two ends, as the strip chart builds it.
std::string stripLine(const StripPrinter& p, const std::string& label) {
    const bool columns = p.pr <= 5;
    std::string line(columns ? (p.pr == 1 || p.pr == 5 ? 640 : 480) : 80, '\0');
    for (int n : {p.margin, p.margin + p.width}) {
        if (columns)
            line[static_cast<std::size_t>(n)] = '\xFF';
        else
            line[static_cast<std::size_t>(n / 8)] = static_cast<char>(line[static_cast<std::size_t>(n / 8)] | (0x80 >> (n % 8)));
    }
    std::string s = label + "\r";
    switch (p.pr) {
    case 1: s += ESC + "A\x08" + ESC + "K" + bytes({0x80, 0x02}) + line + "\n\r" + ESC + "2"; break;
    case 2: s += ESC + "3\x18" + ESC + "*" + bytes({0x05, 0xE0, 0x01}) + line + "\n\r" + ESC + "2"; break;
    case 3: s += ESC + "3\x1D" + ESC + "K" + bytes({0xE0, 0x01}) + line + "\n\r" + ESC + "2"; break;
    case 4: s += ESC + "3\x18" + ESC + "K" + bytes({0xE0, 0x01}) + line + "\n\r" + ESC + "2"; break;
    case 5: s += "\x1E" + ESC + "%9\x13" + ESC + "%2" + bytes({0x05, 0x00}) + line + "\n\r" + ESC + "8"; break;
    case 6: s += ESC + "*t100R" + ESC + "*r0A" + repeat(ESC + "*b80W" + line, 8) + ESC + "*rB"; break;
    case 7: s += ESC + "*r640S" + ESC + "*rA" + repeat(ESC + "*b80W" + line, 8) + ESC + "*rB"; break;
    case 8: s += ESC + "[4 L" + ESC + "[960;80;100;.r" + repeat(line, 12) + CRLF; break;
    }
    return s;
}

// The end after the run's last step: 6 lines per inch again, the rule.
std::string stripEnd(int pr) {
    std::string s;
    if (pr <= 4) s = ESC + "2";
    if (pr == 5) s = ESC + "6";
    if (pr == 8) s = ESC + "[0 L";
    return s + std::string(79, '_') + CRLF;
}

const std::string kHeadingLabel = std::string(9, ' ') + "    0" + std::string(10, ' ');
const std::string kStepLabel = "  1  1  1   30" + std::string(10, ' ');

TEST(StripChart, TheLabelAndTheRasterLineShareTheLine) {
    for (const StripPrinter& p : kStripPrinters) {
        const std::string stream = "Caption of the strip" + CRLF + stripLine(p, kHeadingLabel) + stripLine(p, kStepLabel) +
                                   stripEnd(p.pr) + "after";
        const Rendering r = renderPrinterStream(stream, p.pr);
        EXPECT_TRUE(noWarnings(r)) << "PR " << p.pr;
        ASSERT_EQ(r.pages.size(), 1u);
        const PrintedPage& page = r.pages[0];

        // the labels' time digits: "0" in column 14 of the heading line, "30" in 13 and 14 of the step's
        const Ticks label0 = lineTop(1);
        EXPECT_EQ(cellMarks(page, columnLeft(14), label0), "0") << "PR " << p.pr;
        EXPECT_EQ(cellMarks(page, columnLeft(13), label0 + p.lineStep), "3") << "PR " << p.pr;

        // the raster line of each label starts on the label's line: level
        // with the top of the characters, or on the raster printers at their baseline
        const Ticks baseline = p.pr == 6 || p.pr == 7 ? 2700 : 0;
        std::vector<Ticks> tops;
        for (const DotBlock& b : page.dots)
            if (tops.empty() || b.top >= tops.back() + p.lineStep) tops.push_back(b.top);
        ASSERT_EQ(tops.size(), 2u) << "PR " << p.pr;
        EXPECT_EQ(tops[0], label0 + baseline) << "PR " << p.pr;
        EXPECT_EQ(tops[1], label0 + p.lineStep + baseline) << "PR " << p.pr;

        // both ends of the strip, solid over the band's height
        int rows = 0;
        for (const DotBlock& b : page.dots) {
            if (b.top >= tops[1]) break;
            for (int q = 0; q < b.height; ++q) {
                EXPECT_TRUE(b.dot(p.margin, q) && b.dot(p.margin + p.width, q)) << "PR " << p.pr;
                EXPECT_FALSE(b.dot(p.margin + 1, q)) << "PR " << p.pr;
            }
            rows += b.height;
        }
        EXPECT_EQ(rows, p.pr == 8 ? 12 : 8) << "PR " << p.pr;

        // the end goes back to 6 lines per inch for what follows the rule
        const PrintedText& rule = *std::find_if(page.text.begin(), page.text.end(),
                                                [](const PrintedText& t) { return t.code == '_'; });
        EXPECT_EQ(page.text.back().y - rule.y, kSixLinesPerInch) << "PR " << p.pr;
    }
}

TEST(StripChart, TextColumn25SitsAboveTheStripWhereEightOrSixDotsMakeAColumn) {
    // the strip chart's margin is 24 columns of 8 dots (PR 1, 5, 7) or 6 dots
    // (PR 3, 4); PR 2 prints its strip at 72, PR 6 and 8 at 100 dots per inch
    const std::vector<std::pair<int, Ticks>> stripLeft = {
        {1, columnLeft(25)}, {3, columnLeft(25)}, {4, columnLeft(25)}, {5, columnLeft(25)}, {7, columnLeft(25)},
        {2, kLeftMargin + 144 * 300}, {6, kLeftMargin + 192 * 216}, {8, kLeftMargin + 192 * 216},
    };
    for (const auto& [pr, left] : stripLeft) {
        const StripPrinter& p = kStripPrinters[static_cast<std::size_t>(pr - 1)];
        const Rendering r = renderPrinterStream(stripLine(p, kStepLabel), pr);
        const DotBlock& b = r.pages[0].dots.front();
        EXPECT_EQ(b.left + p.margin * b.pitchX, left) << "PR " << pr;
    }
}

} // namespace
} // namespace vaprix::vaprprn::test
