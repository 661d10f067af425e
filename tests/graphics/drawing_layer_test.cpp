/*
 * Checks the path of a drawing call through the graphics layer: world coordinates are mapped from
 * the window to the viewport, cut to whole device units, clipped to the surface and handed to the
 * selected device. The screen is a recorder that collects segments and dots, while the printer
 * draws into a page whose dots are read back. A device has to be selected and opened before it
 * draws; opening reads the font if that has not been done and resets line style, text alignment
 * and text size. Font loading, the reporting of fatal errors and the clipping function are also
 * tested on their own.
 */
#include "graphics/drawing_layer.h"
#include "graphics/graphics_error.h"
#include "graphics/printer_device.h"
#include "graphics_fixture.h"
#include "platform/io_error.h"
#include "platform/virtual_console.h"
#include "ui/settings.h"
#include "support/temp_dir.h"
#include <gtest/gtest.h>
#include <bit>
#include <cmath>
#include <random>

using namespace vaprix;
using namespace vaprix::test;

namespace {

// A font whose glyph DBh is a full 8 x 8 block, glyph 01h only its top-left
// pixel, and every other glyph blank.
FontTable testFont() {
    FontTable t{};
    for (int r = 0; r < 8; ++r) t[8 * 0xDB + r] = 0xFF;
    t[8 * 0x01 + 0] = 0x80;
    return t;
}

// The world coordinate that lands on device dot d in the window a device
// opens with: that window's centre (maxX / 2) sits half a dot right of the
// viewport centre (maxX div 2), so whole numbers fall one dot short.
constexpr double at(double d) { return d + 0.5; }

// Members are constructed from top to bottom, so the declaration order matters: printer needs
// port, and layer needs the settings, devices and console above it.
struct LayerTest : ::testing::Test {
    TempDir dir;
    Settings settings;
    RecordingBackEnd screen;
    FakePrinterPort port;
    PrinterDevice printer{port};
    VirtualConsole console;
    GraphicsLayer layer{settings, screen, printer, console, "8x8.fon"};

    LayerTest() {
        settings.AD = 1;
        settings.PR = 1;
        // The layer already exists here, which works because it reads the font only when a device
        // is opened.
        writeFontFile("8x8.fon", testFont());
    }
    void openScreen() {
        layer.SelectDevice(kGraphicsScreen);
        // A failed ASSERT leaves only this helper, not the test that called it, so the test would
        // carry on with a closed device.
        ASSERT_TRUE(layer.OpenGraphics());
    }
    void openPrinter() {
        layer.SelectDevice(kGraphicsPrinter);
        ASSERT_TRUE(layer.OpenGraphics());
    }
    // x of the set dots of page row y (printer device, 1 world unit = 1 dot)
    std::vector<int> pageDotsOnRow(int y, int toX) const {
        // The dots come out in rising x order with toX included. Callers pass a toX beyond the end
        // of the line so that dots drawn too far show up as well.
        std::vector<int> xs;
        for (int x = 0; x <= toX; ++x)
            if (printer.page()->dot(x, y)) xs.push_back(x);
        return xs;
    }
    int pageDotCount() const {
        int n = 0;
        // Counts over the whole page, so a stray dot anywhere changes the result.
        for (auto b : printer.page()->bytes()) n += std::popcount(b);
        return n;
    }
};

TEST_F(LayerTest, WindowCentreMapsToViewportCentreWithTruncation) {
    openScreen();
    const DeviceState& st = layer.state(kGraphicsScreen);
    EXPECT_EQ(st.maxX, 639);
    EXPECT_EQ(st.maxY, 199);
    EXPECT_EQ(st.viewCentreX, 319);
    EXPECT_EQ(st.viewCentreY, 99);
    // The scale is 639 / 10 = 63.9 across and 199 / 10 = 19.9 up, and the window centre 5 maps to
    // 319 and 99. World 10 gives 319 + 319.5 = 638.5, cut to 638, and 99 + 99.5 = 198.5, cut to
    // 198; world 0 gives -0.5 on both axes, cut to 0.
    layer.SetWindow(0, 10, 0, 10);
    layer.DrawLine(0, 0, 10, 10);
    ASSERT_EQ(screen.segments.size(), 1u);
    EXPECT_EQ(screen.segments[0], (Segment{0, 0, 638, 198}));
}

TEST_F(LayerTest, DeviceUnitsTruncateTowardZeroAndSaturate) {
    struct Case { double v; int units; };
    // Negative values move towards zero too: -0.5 becomes 0 and -1.7 becomes -1. The limits are
    // symmetric, so -32768 does not occur. Not-a-number needs a defined result of its own, since
    // converting it to an integer is undefined in C++.
    const Case cases[] = {
        {638.9, 638}, {-0.5, 0}, {-1.7, -1}, {32766.9, 32766},
        {32767.0, 32767}, {1e12, 32767}, {-32767.0, -32767}, {-1e12, -32767},
        {std::nan(""), -32767},   // not a number: "not > 0"
    };
    for (const Case& c : cases) EXPECT_EQ(toDeviceUnits(c.v), c.units) << c.v;
}

TEST_F(LayerTest, LinesAreClippedToTheSurface) {
    struct Case { const char* what; double x1, y1, x2, y2; bool drawn; Segment cut; };
    // The corner diagonal shows that cuts are made one edge after another on rounded points. From
    // (-10, -10) the left edge gives y = -10 + 10 * 219 / 659 = -6.7, rounded to -7; the bottom
    // edge then gives x = 7 * 649 / 216 = 21.03, so 21. A single cut at the bottom edge would give
    // 20, so changing the order or the rounding changes the expected dots.
    const Case cases[] = {
        {"left of the surface", -50, 10, -10, 100, false, {}},
        {"above the surface", 10, 300, 600, 250, false, {}},
        {"inside, unchanged", 5, 6, 600, 150, true, {5, 6, 600, 150}},
        {"crossing left to right", -100, 100, 700, 100, true, {0, 100, 639, 100}},
        {"crossing bottom to top", 300, -20, 300, 500, true, {300, 0, 300, 199}},
        // cut at y = 0.5 rounds away from zero to 1
        {"half a dot rounds away from zero", -1, 0, 1, 1, true, {0, 1, 1, 1}},
        {"diagonal through two corners", -10, -10, 649, 209, true, {21, 0, 618, 199}},
        {"far point saturates first", 100, 100, 1e9, 100, true, {100, 100, 639, 100}},
    };
    openScreen();
    for (const Case& c : cases) {
        // The recorder keeps adding, so it is emptied before each case; otherwise the count of one
        // would fail from the second drawn line on.
        screen.segments.clear();
        layer.DrawLine(at(c.x1), at(c.y1), at(c.x2), at(c.y2));
        if (!c.drawn) {
            EXPECT_TRUE(screen.segments.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(screen.segments.size(), 1u) << c.what;
        EXPECT_EQ(screen.segments[0], c.cut) << c.what;
    }
}

TEST_F(LayerTest, RectangleIsFourLinesInOrder) {
    openScreen();
    layer.DrawRect(at(10), at(20), at(30), at(40));
    // Each side starts where the one before it ended, and the last returns to the first corner. As
    // y points up, the order is bottom, right, top, left.
    const std::vector<Segment> expected = {{10, 20, 30, 20}, {30, 20, 30, 40}, {30, 40, 10, 40}, {10, 40, 10, 20}};
    EXPECT_EQ(screen.segments, expected);
}

// A line normally leaves out its end point, so a line without length needs this rule of its own or
// it would vanish.
TEST_F(LayerTest, ZeroLengthLineSetsOneDotOnThePage) {
    openPrinter();
    layer.DrawLine(at(100), at(50), at(100), at(50));
    EXPECT_EQ(pageDotCount(), 1);
    EXPECT_TRUE(printer.page()->dot(100, 50));
}

TEST_F(LayerTest, DashPatternStartsWithBitZeroAndRestartsEveryLine) {
    openPrinter();
    layer.SelectLineStyle(2);   // 8888h: every fourth dot, starting with the fourth
    layer.DrawLine(at(0), at(10), at(20), at(10));
    layer.DrawLine(at(0), at(20), at(20), at(20));
    // Bits 3, 7, 11 and 15 of 8888h are set, and dot n uses bit n mod 16; dot 19 is therefore bit
    // 3 again.
    const std::vector<int> fourth = {3, 7, 11, 15, 19};
    EXPECT_EQ(pageDotsOnRow(10, 30), fourth);
    EXPECT_EQ(pageDotsOnRow(20, 30), fourth);
    // the end point is not drawn; past 16 dots the pattern is reloaded
    layer.SelectLineStyle(3);   // F0F0h
    layer.DrawLine(at(0), at(30), at(40), at(30));
    // F0F0h has bits 4 to 7 and 12 to 15 set. The pattern starts again at dots 16 and 32, which
    // gives 20 to 23, 28 to 31 and 36 to 39.
    const std::vector<int> blocks = {4, 5, 6, 7, 12, 13, 14, 15, 20, 21, 22, 23, 28, 29, 30, 31, 36, 37, 38, 39};
    EXPECT_EQ(pageDotsOnRow(30, 50), blocks);
}

TEST_F(LayerTest, StyleAlignmentAndSizeSetters) {
    struct Case { const char* call; int n; int style, align; };
    // starting from style 3 and alignment 5 each time
    const Case cases[] = {
        {"SelectLineStyle", 0, 1, 5}, {"SelectLineStyle", 6, 1, 5}, {"SelectLineStyle", 4, 4, 5},
        {"SetPen", 0, 3, 5}, {"SetPen", 6, 3, 5}, {"SetPen", 2, 2, 5},
        {"SetTextAlign", 0, 3, 5}, {"SetTextAlign", 10, 3, 5}, {"SetTextAlign", 9, 3, 9},
    };
    for (const Case& c : cases) {
        layer.SelectLineStyle(3);
        layer.SetTextAlign(5);
        const std::string call = c.call;
        if (call == "SelectLineStyle") layer.SelectLineStyle(c.n);
        if (call == "SetPen") layer.SetPen(c.n);
        if (call == "SetTextAlign") layer.SetTextAlign(c.n);
        EXPECT_EQ(layer.lineStyle(), c.style) << c.call << "(" << c.n << ")";
        EXPECT_EQ(layer.textAlign(), c.align) << c.call << "(" << c.n << ")";
    }
    // Only the low eight bits count: 258 - 256 = 2.
    layer.SetTextSize(258);   // an 8-bit magnification
    EXPECT_EQ(layer.textSize(), 2);
    // opening a device resets all three
    openScreen();
    EXPECT_EQ(layer.lineStyle(), 1);
    EXPECT_EQ(layer.textAlign(), 1);
    EXPECT_EQ(layer.textSize(), 1);
}

// The box of dots a full-block glyph covers, for each alignment and size.
TEST_F(LayerTest, TextAlignmentPlacesTheGlyph) {
    struct Case { int align, size; int xmin, xmax, ymin, ymax; };
    // Alignments 1 to 3 put the text to the right of the point, 4 to 6 centre it and 7 to 9 put it
    // to the left; within each three the text stands above, is centred, or hangs below. A
    // magnified dot grows right and up from its position, so at size 2 with alignment 3 the top
    // row sits at y 100 but covers 100 and 101.
    const Case cases[] = {
        {1, 1, 100, 107, 101, 108}, {2, 1, 100, 107, 97, 104}, {3, 1, 100, 107, 93, 100},
        {4, 1, 96, 103, 101, 108},  {5, 1, 96, 103, 97, 104},  {6, 1, 96, 103, 93, 100},
        {7, 1, 92, 99, 101, 108},   {8, 1, 92, 99, 97, 104},   {9, 1, 92, 99, 93, 100},
        {3, 2, 100, 115, 86, 101},  {5, 2, 92, 107, 94, 109},  {7, 3, 76, 99, 103, 126},
    };
    openScreen();
    for (const Case& c : cases) {
        screen.dots.clear();
        layer.SetTextAlign(c.align);
        layer.SetTextSize(c.size);
        layer.DrawText(at(100), at(100), "\xDB");
        ASSERT_FALSE(screen.dots.empty());
        int xmin = 9999, xmax = -1, ymin = 9999, ymax = -1;
        for (auto [x, y] : screen.dots) {
            xmin = std::min(xmin, x), xmax = std::max(xmax, x);
            ymin = std::min(ymin, y), ymax = std::max(ymax, y);
        }
        const int side = 8 * c.size;
        // The number of distinct dots together with the outer limits proves a solid square: size 3
        // must give 24 * 24 = 576 dots with no gaps.
        EXPECT_EQ(screen.dots.size(), static_cast<std::size_t>(side * side)) << "align " << c.align;
        EXPECT_EQ((std::vector<int>{xmin, xmax, ymin, ymax}), (std::vector<int>{c.xmin, c.xmax, c.ymin, c.ymax}))
            << "align " << c.align << " size " << c.size;
    }
}

TEST_F(LayerTest, GlyphRowZeroIsTheTopAndBitSevenTheLeft) {
    openScreen();
    layer.SetTextAlign(3);   // top row on the reference y
    // A glyph mirrored left to right would put the dot at x 57, and one turned upside down would
    // put it at y 53.
    layer.DrawText(at(50), at(60), "\x01");
    EXPECT_EQ(screen.dots, (std::set<std::pair<int, int>>{{50, 60}}));
}

TEST_F(LayerTest, TextIsCutToEightyCharacters) {
    openScreen();
    layer.SetTextAlign(5);   // centred: the length moves the start
    layer.DrawText(at(320), at(100), std::string(80, '\xDB') + "\xDB");
    const auto eightyOne = screen.dots;
    screen.dots.clear();
    layer.DrawText(at(320), at(100), std::string(80, '\xDB'));
    EXPECT_EQ(eightyOne, screen.dots);
    // 80 characters of 8 dots fill the 640 dots of the surface exactly, from 0 to 639 when centred
    // on 320, so none are lost at the edges.
    EXPECT_EQ(screen.dots.size(), 80u * 64u);
}

TEST_F(LayerTest, TextDotsOffTheSurfaceAreDiscarded) {
    openScreen();
    layer.SetTextSize(4);
    layer.DrawText(630, 5, "\xDB\xDB");   // runs past the right and the bottom edge
    // Without this check the loop below would pass even if the whole text had been dropped.
    ASSERT_FALSE(screen.dots.empty());
    for (auto [x, y] : screen.dots) {
        EXPECT_TRUE(x >= 0 && x <= 639 && y >= 0 && y <= 199) << x << "," << y;
    }
}

TEST_F(LayerTest, EachDeviceKeepsItsOwnWindow) {
    openScreen();
    layer.SetWindow(0, 10, 0, 10);
    openPrinter();
    layer.SetWindow(-5, 5, -5, 5);
    // Selecting the screen again does not reopen it, so its window of 0 to 10 must still be there:
    // world 10 lands on 638 and 198, whereas in the printer's window it would lie outside.
    layer.SelectDevice(kGraphicsScreen);
    layer.DrawLine(10, 10, 10, 10);
    EXPECT_EQ(screen.segments.back(), (Segment{638, 198, 638, 198}));
    EXPECT_DOUBLE_EQ(layer.state(kGraphicsPrinter).windowX1, -5);
}

TEST_F(LayerTest, NothingIsDrawnOnAClosedOrUnknownDevice) {
    layer.SelectDevice(kGraphicsScreen);
    layer.DrawLine(0, 0, 10, 10);
    layer.DrawText(0, 0, "\xDB");
    layer.CloseGraphics();
    layer.SelectDevice(3);
    // An unknown device number makes opening return false; it does not throw.
    EXPECT_FALSE(layer.OpenGraphics());
    layer.DrawLine(0, 0, 10, 10);
    EXPECT_TRUE(screen.segments.empty());
    EXPECT_TRUE(screen.dots.empty());
    // Neither counter may move, so closing a device that was not opened must not reach the back
    // end either.
    EXPECT_EQ(screen.entered + screen.left, 0);
}

TEST_F(LayerTest, FontIsReadOnceAndOnlyWhenADeviceOpens) {
    std::filesystem::remove("8x8.fon");
    layer.SelectDevice(kGraphicsScreen);
    EXPECT_THROW(layer.OpenGraphics(), GraphicsFatal);
    // The failed opening must not count as having read the font; with the file back in place the
    // next attempt reads it. After that success the file can be removed for good.
    writeFontFile("8x8.fon", testFont());
    openScreen();
    layer.CloseGraphics();
    std::filesystem::remove("8x8.fon");
    openScreen();   // not read again
    layer.DrawText(10, 10, "\xDB");
    EXPECT_EQ(screen.dots.size(), 64u);
}

TEST_F(LayerTest, MissingFontEndsWithItsLineAndShortFontIsAReadError) {
    std::filesystem::remove("8x8.fon");
    layer.SelectDevice(kGraphicsScreen);
    try {
        layer.OpenGraphics();
        FAIL() << "no error for a missing font";
    } catch (const GraphicsFatal& e) {
        EXPECT_STREQ(e.what(), "error in reading fonts");
        EXPECT_FALSE(e.waitForEnter());
        EXPECT_EQ(reportGraphicsFatal(console, e), 1);
        EXPECT_EQ(console.takeWritten(), "error in reading fonts\n");
    }
    // 256 characters of 8 bytes make 2048, so this file is one byte short. It raises IoError with
    // code 100, not the GraphicsFatal of a missing file, and callers have to handle both.
    writeFontFile("8x8.fon", testFont(), 2047);
    try {
        layer.OpenGraphics();
        FAIL() << "no error for a short font";
    } catch (const IoError& e) {
        EXPECT_EQ(e.code(), 100);
    }
    // a longer file is fine: only the first record counts
    {
        writeFontFile("8x8.fon", testFont());
        // The temporary stream is destroyed at the end of the statement, which writes the bytes to
        // disk before the font is read.
        std::ofstream("8x8.fon", std::ios::app | std::ios::binary) << "trailing bytes";
    }
    EXPECT_TRUE(layer.OpenGraphics());
    layer.CloseGraphics();
}

TEST(FontFile, NameIsMatchedWithoutRegardToCase) {
    TempDir dir;
    // On a file system that distinguishes case, opening the given name directly would fail, so the
    // loader has to find the file by comparing names.
    writeFontFile("8X8.FON", testFont());
    EXPECT_EQ(loadDotFont("8x8.fon").row(0xDB, 7), 0xFF);
}

TEST(GraphicsFatalReport, WindowErrorWaitsForEnter) {
    VirtualConsole console;
    console.type("xy\r");
    // This key is queued behind the Enter and must stay unread, which shows that the wait ends at
    // the first Enter.
    console.type("z");
    const GraphicsFatal e = GraphicsFatal::cannotEnter("no display");
    EXPECT_EQ(reportGraphicsFatal(console, e), 1);
    EXPECT_EQ(console.takeWritten(), "Graphics error: no display\n");
    EXPECT_EQ(console.keysLeft(), 1u);   // read up to and with Enter
}

} // namespace

namespace {

// Lines anywhere, far-away points included: whatever the clipping keeps
// lies on the surface, and lines that cross the surface are kept.
TEST(LineClip, KeptSegmentsLieOnTheSurface) {
    const ClipRect clip{0, 719, 0, 347};
    // A fixed seed repeats the same lines on every run with a given standard library, so a failure
    // can be reproduced.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> far(-32767, 32767), near(-200, 920);
    int kept = 0;
    for (int i = 0; i < 20000; ++i) {
        // Odd rounds take points from the whole device range, even rounds from around the surface,
        // where many more lines touch it.
        auto pick = [&] { return i % 2 ? far(random) : near(random); };
        DeviceSegment s{pick(), pick(), pick(), pick()};
        // clipSegment changes its argument, so the original is kept for the messages and for the
        // comparison below.
        const DeviceSegment original = s;
        const bool inside = outCode(clip, s.x1, s.y1) == 0 && outCode(clip, s.x2, s.y2) == 0;
        if (!clipSegment(clip, s)) {
            // A segment with both ends on the surface needs no cutting and must not be rejected.
            EXPECT_FALSE(inside);
            continue;
        }
        ++kept;
        for (auto [x, y] : {std::pair{s.x1, s.y1}, {s.x2, s.y2}})
            ASSERT_EQ(outCode(clip, x, y), 0) << original.x1 << "," << original.y1 << " " << original.x2 << ","
                                               << original.y2;
        if (inside) {
            EXPECT_EQ((Segment{s.x1, s.y1, s.x2, s.y2}), (Segment{original.x1, original.y1, original.x2, original.y2}));
        }
    }
    // Guards against a clipper that passes the checks above by rejecting nearly everything.
    EXPECT_GT(kept, 1000);
}

} // namespace
