// Report 10: the raster line of a step, the heading's layer names, and the
// bytes the printer gets for dot-matrix type 4 and raster type 6.
#include "diagrams/strip_chart.h"
#include "diagram_fixture.h"
#include "platform/printer_table.h"

#include <gtest/gtest.h>

namespace vaprix::test {
namespace {

const std::string ESC = "\x1B";

// Built from ints because push_back keeps a zero byte and the cast takes values above 7Fh, such as
// the E0h of a column count.
std::string bytes(std::initializer_list<int> list) {
    std::string s;
    for (int b : list) s.push_back(static_cast<char>(b));
    return s;
}

// As a string a raster line can be compared whole and joined to the printer's command sequences;
// the range constructor keeps its zero bytes.
std::string asText(const std::vector<std::uint8_t>& line) { return std::string(line.begin(), line.end()); }

TEST(StripChart, ColumnsOfBoundariesShadingAndMarksOnAColumnPrinter) {
    // one layer of 0.3 m: the strip runs from byte 192 to byte 608 on PR 1
    struct Case { const char* what; double w, storedLeft, storedRight; };
    const Case cases[] = {
        {"dry", 0, 0, 0},
        {"wet up to WC: every even column", 10, 0, 0},
        {"wetter than WC: every column", 50, 0, 0},
        {"condensate on both surfaces", 0, 0.1, 0.1},
    };
    // A fresh fixture for each case, so no water or condensate carries over from the one before.
    for (const Case& c : cases) {
        DiagramFixture f;
        f.wall({0.3});
        f.state.materials[1].WC = 40;
        f.subLayers({{1, 0.3, c.w}});
        f.state.interfaces[1].stored = c.storedLeft;
        f.state.interfaces[2].stored = c.storedRight;
        const std::vector<std::uint8_t> line = buildStripLine(*stripGeometry(1), f.run());
        ASSERT_EQ(line.size(), 640u);
        for (int n = 0; n < 640; ++n) {
            // The order of these assignments is the rule under test: shading first, then the
            // boundary over it, then the condensate marks. A mark lights the middle four rows in
            // the three columns on either side of a boundary, so at 192 it fills 189 to 191 and
            // 193 to 195, while the boundary's own column stays solid.
            std::uint8_t expected = 0;
            if (n >= 192 && n <= 608 && ((c.w > 0 && n % 2 == 0) || c.w > 40)) expected = 0xFF;
            if (n == 192 || n == 608) expected = 0xFF;
            if (c.storedLeft > 0 && n != 192 && n >= 189 && n <= 195) expected = 0x3C;
            if (c.storedRight > 0 && n != 608 && n >= 605 && n <= 611) expected = 0x3C;
            ASSERT_EQ(line[static_cast<std::size_t>(n)], expected) << c.what << ", byte " << n;
        }
    }
}

TEST(StripChart, ARasterPrinterLineIsOneRowOfDots) {
    DiagramFixture f;
    f.wall({0.1, 0.2});
    f.state.materials[1].WC = 40;
    f.subLayers({{1, 0.1, 10}, {2, 0.2, 0}});
    const std::vector<std::uint8_t> line = buildStripLine(*stripGeometry(6), f.run());
    ASSERT_EQ(line.size(), 80u);
    // dots 192 to 331 (0.1 of 0.3 m of 416 dots, rounded) shaded in even
    // columns, the boundaries at 192, 331 and 608
    std::vector<std::uint8_t> expected(80, 0);
    // The leftmost dot of a byte is bit 7: dot 331 is in byte 41 (331 / 8) as 80h >> 3 = 10h.
    auto dot = [&](int n) { expected[static_cast<std::size_t>(n / 8)] |= static_cast<std::uint8_t>(0x80 >> (n % 8)); };
    for (int n = 192; n <= 331; n += 2) dot(n);
    // 0.1 / 0.3 * 416 = 138.67 rounds to 139, and 192 + 139 = 331. That is an odd column, which
    // the even shading skips, so the boundary needs its own dot; the one at 192 is already set by
    // the loop.
    dot(331);
    dot(608);
    EXPECT_EQ(asText(line), asText(expected));
}

TEST(StripChart, LayerNamesStandOverTheirLayersPulledLeftToEndInColumn79) {
    // The strip covers 52 text columns from column 25. With 0.99 of the thickness before it, the
    // second name belongs at 25 + 51 = 76 and is pulled back to 68, so that its 12 letters end in
    // 79. With 0.01 it belongs at 26, inside the first name.
    struct Case { std::vector<double> d; std::vector<std::string> names, lines; };
    const Case cases[] = {
        // the second name would end in column 87
        {{0.99, 0.01}, {"Clinker 2000", "Lime plaster"},
         {std::string(24, ' ') + "Clinker 2000" + std::string(31, ' ') + "Lime plaster"}},
        // the second would touch the first: a line of its own at its column
        {{0.01, 0.99}, {"Clinker 2000", "Lime plaster"},
         {std::string(24, ' ') + "Clinker 2000", std::string(25, ' ') + "Lime plaster"}},
        // at 0.5 of the strip: column 25 + 26
        {{0.5, 0.5}, {"Brick", "Wool"}, {std::string(24, ' ') + "Brick" + std::string(21, ' ') + "Wool"}},
    };
    for (const Case& c : cases) {
        DiagramFixture f;
        f.wall(c.d);
        for (std::size_t k = 0; k < c.names.size(); ++k) f.project.construction.layerNames[k + 1] = c.names[k];
        // Names are placed in text columns, so printers with 640 and 480 dots across must give the
        // same lines.
        for (int pr : {1, 4, 6})
            EXPECT_EQ(stripLayerNameLines(f.project.construction, *stripGeometry(pr)), c.lines) << c.names[1] << " PR " << pr;
    }
}

// The whole report of a run of two steps: heading, label and raster line
// per call, the last step's finish, in the printer's own bytes.
struct StripRun : DiagramFixture {
    // The second wall layer is absent on purpose: one name and two boundaries keep the expected
    // bytes short.
    explicit StripRun(int pr) {
        settings.PR = pr;
        settings.FF = 1;
        select(0, bit(10) | bit(5));
        wall({0.3});
        boundary(1, 1, 2, 10);
        project.construction.layerNames[1] = "Brick";
        subLayers({{1, 0.3, 0}});
    }
    // Must run before firstLine and wetLine are read, since it fills them. Each is built while the
    // state is the one being printed: the first while the layer is dry, the second after w is set
    // to 5. The byte tests therefore check the framing around a raster line, not its dots.
    std::string print() {
        const std::string heading = lineBytes();
        printStripLine(context, run(), 0, 0, 0, 0);
        state.subLayers[1].w = 5;
        const std::string wet = lineBytes();
        printStripLine(context, run(), 1, 1, 1, 5);
        printStripLine(context, run(), 1, 1, 2, 10);
        EXPECT_FALSE(channel.onPrinter()) << "the channel is back on the screen";
        firstLine = heading;
        wetLine = wet;
        return port.bytes;
    }
    std::string lineBytes() const { return asText(buildStripLine(*stripGeometry(settings.PR), run())); }
    // The layer name is indented 24 columns, as wide as the label before each raster line, so that
    // it stands over the start of the strip.
    std::string headingText() {
        const std::string rule(79, '_');
        return rule + "\r\n\r\n" + "VAPRIX results      Wet layers and wet interfaces\r\n" +
               "Construction file:  WALL.WAL\r\n" + "Boundary file:      WINTER.BOC\r\n" +
               std::string(24, ' ') + "Brick\r\n" + messages[120] + "\r\n";
    }
    std::string firstLine, wetLine;
};

TEST(StripChart, DotMatrixTypeFourBytes) {
    StripRun f(4);
    const std::string got = f.print();
    // E0h 01h is the column count, low byte first: 224 + 256 = 480. The line spacing is changed
    // only around the graphics and put back by ESC 2.
    auto raster = [&](const std::string& data) {
        return ESC + "3\x18" + ESC + "K" + bytes({0xE0, 0x01}) + data + "\n\r" + ESC + "2";
    };
    // Each label fills 24 columns (9 + 5 + 10, or 3 + 3 + 3 + 5 + 10) and ends in a carriage
    // return without a line feed, so the raster lands on the same line, right of the text.
    const std::string expected = f.headingText() + std::string(9, ' ') + "    0" + std::string(10, ' ') + "\r" +
                                 raster(f.firstLine) + "  1  1  1    5" + std::string(10, ' ') + "\r" +
                                 raster(f.wetLine) + "  1  1  2   10" + std::string(10, ' ') + "\r" +
                                 raster(f.wetLine) + ESC + "2" + std::string(79, '_') + "\r\n" + "\f\r\n";
    EXPECT_EQ(got, expected);
    ASSERT_EQ(f.firstLine.size(), 480u);
    // The boundaries of the 640 column strip scaled to 480 columns: 192 * 3 / 4 = 144 and 608 * 3
    // / 4 = 456.
    EXPECT_EQ(f.firstLine[144], '\xFF');
    EXPECT_EQ(f.firstLine[456], '\xFF');
}

TEST(StripChart, RasterTypeSixBytesAfterAnOddNumberOfPrintedDiagrams) {
    StripRun f(6);
    f.channel.ejectDiagramPage(5);   // one printed diagram on the page: the chart starts a new one
    const std::string got = f.print();
    // The one row of 80 bytes is sent eight times to give the strip its height, and no line feed
    // follows the end of the graphics.
    auto raster = [&](const std::string& data) {
        std::string s = ESC + "*t100R" + ESC + "*r0A";
        for (int r = 0; r < 8; ++r) s += ESC + "*b80W" + data;
        return s + ESC + "*rB";
    };
    const std::string expected = "\f\r\n" + f.headingText() + std::string(9, ' ') + "    0" + std::string(10, ' ') +
                                 "\r" + raster(f.firstLine) + "  1  1  1    5" + std::string(10, ' ') + "\r" +
                                 raster(f.wetLine) + "  1  1  2   10" + std::string(10, ' ') + "\r" +
                                 raster(f.wetLine) + std::string(79, '_') + "\r\n" + "\f\r\n";
    EXPECT_EQ(got, expected);
}

TEST(StripChart, WithoutAPrinterTypeOrAThicknessNothingIsPrinted) {
    struct Case { int pr; double d; std::string text; };
    // One past the table's end, so the case stays out of range when printer types are added.
    const int beyond = printerTypeCount() + 1;
    for (const Case& c : {Case{beyond, 0.3, "Report 10 is not printed: printer type " + std::to_string(beyond) +
                                                " is not one of 1 to " + std::to_string(printerTypeCount()) + "."},
                          Case{1, 0, "Report 10 is not printed: the layers have no thickness."}}) {
        StripRun f(c.pr);
        f.wall({c.d});
        printStripLine(f.context, f.run(), 0, 0, 0, 0);
        printStripLine(f.context, f.run(), 1, 1, 1, 5);
        EXPECT_TRUE(f.port.bytes.empty());
        EXPECT_EQ(f.text.line(1).substr(0, c.text.size()), c.text);
        EXPECT_EQ(f.text.line(2), std::string(80, ' '));
    }
}

} // namespace
} // namespace vaprix::test
