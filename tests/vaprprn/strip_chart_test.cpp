// The printed strip chart of a run, as report 10 sends it for each printer
// type: every line's label is printed first and ended with a CR, then the
// raster line of the step prints over the same line.
#include "diagrams/diagram_fixture.h"
#include "diagrams/strip_chart.h"
#include "printout_fixture.h"

namespace vaprix::vaprprn::test {
namespace {

struct StripPrinter {
    int pr;
    int margin, width;      // dots: the strip's left end and its width
    Ticks lineStep;         // from one strip line to the next
    int bandRows;           // dot rows of one strip line
};

const std::vector<StripPrinter> kStripPrinters = {
    {1, 192, 416, 8 * 300, 8},              // ESC A 8: 8/72 inch
    {2, 144, 312, 24 * 100, 8},             // ESC 3 24: 24/216 inch
    {3, 144, 312, 29 * 100, 8},             // ESC 3 29: 29/216 inch
    {4, 144, 312, 24 * 100, 8},
    {5, 192, 416, 19 * 150, 8},             // ESC % 9 19: 19/144 inch
    {6, 192, 416, 8 * 216, 8},              // eight rows at 100 dpi
    {7, 192, 416, 8 * 270, 8},              // eight rows at 80 dpi
    {8, 192, 416, kEightLinesPerInch, 12},  // the line end at 8 lines per inch
};

// A run of one layer over two steps of 5 days, printed as report 10.
std::string printedStripChart(int pr) {
    vaprix::test::DiagramFixture f;
    f.settings.PR = pr;
    f.settings.FF = 1;
    f.select(0, vaprix::test::bit(kStripChartReport));
    f.wall({0.3});
    f.boundary(1, 1, 2, 10);
    f.project.construction.layerNames[1] = "Brick";
    f.subLayers({{1, 0.3, 0}});
    printStripLine(f.context, f.run(), 0, 0, 0, 0);
    printStripLine(f.context, f.run(), 1, 1, 1, 5);
    printStripLine(f.context, f.run(), 1, 1, 2, 10);
    return f.port.bytes;
}

// The top of the line whose label shows `days` in columns 13 and 14.
Ticks labelLine(const PrintedPage& page, const char* days) {
    for (const PrintedText& t : page.text)
        if (t.x == columnLeft(14) && t.code == days[1] && cellMarks(page, columnLeft(13), t.y) == std::string(1, days[0]))
            return t.y;
    ADD_FAILURE() << "no label with " << days << " days";
    return 0;
}

TEST(StripChart, EachLabelAndItsRasterLineShareTheLine) {
    for (const StripPrinter& p : kStripPrinters) {
        const Rendering r = renderPrinterStream(printedStripChart(p.pr), p.pr);
        EXPECT_TRUE(noWarnings(r)) << "PR " << p.pr;
        ASSERT_EQ(r.pages.size(), 1u) << "PR " << p.pr;   // the form feed at the end ejects it
        const PrintedPage& page = r.pages[0];

        // the labels of the heading call (0 days) and the two steps, one strip line apart
        const std::vector<Ticks> labels = {labelLine(page, " 0"), labelLine(page, " 5"), labelLine(page, "10")};
        EXPECT_EQ(labels[1] - labels[0], p.lineStep) << "PR " << p.pr;
        EXPECT_EQ(labels[2] - labels[1], p.lineStep) << "PR " << p.pr;

        // each raster line starts on its label's line: level with the top
        // of the characters, or on the raster printers at their baseline
        const Ticks baseline = p.pr == 6 || p.pr == 7 ? 2700 : 0;
        for (Ticks label : labels) {
            int rows = 0;
            for (const DotBlock& b : page.dots) {
                if (b.top < label + baseline || b.top >= label + baseline + p.lineStep) continue;
                if (rows == 0) {
                    EXPECT_EQ(b.top, label + baseline) << "PR " << p.pr;
                }
                // the strip's two faces, solid over the line's height
                for (int q = 0; q < b.height; ++q)
                    EXPECT_TRUE(b.dot(p.margin, q) && b.dot(p.margin + p.width, q) && !b.dot(p.margin + 1, q))
                        << "PR " << p.pr;
                rows += b.height;
            }
            EXPECT_EQ(rows, p.bandRows) << "PR " << p.pr;
        }

        // after the last step: the rule at 6 lines per inch
        Ticks rule = 0;
        for (const PrintedText& t : page.text)
            if (t.code == '_') rule = std::max(rule, t.y);
        EXPECT_GT(rule, labels[2]) << "PR " << p.pr;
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
        const Rendering r = renderPrinterStream(printedStripChart(pr), pr);
        ASSERT_FALSE(r.pages[0].dots.empty());
        const DotBlock& b = r.pages[0].dots.front();
        EXPECT_EQ(b.left + p.margin * b.pitchX, left) << "PR " << pr;
        // the layer's name stands in column 25 of the heading (line 6)
        std::string name;
        for (int c = 25; c < 30; ++c) name += cellMarks(r.pages[0], columnLeft(c), lineTop(5));
        EXPECT_EQ(name, "Brick") << "PR " << pr;
    }
}

} // namespace
} // namespace vaprix::vaprprn::test
