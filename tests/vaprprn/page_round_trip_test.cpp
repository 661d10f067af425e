// A diagram page drawn by the drawing layer into the printer's page image,
// sent by the printer device in the language of each printer type, and read
// back: the same dots, in the printer's own grid, where the printer puts them.
#include "graphics/drawing_layer.h"
#include "graphics/graphics_fixture.h"
#include "graphics/printer_device.h"
#include "platform/virtual_console.h"
#include "printout_fixture.h"
#include "support/temp_dir.h"
#include "ui/settings.h"

#include <set>
#include <utility>

namespace vaprix::vaprprn::test {
namespace {

using Dots = std::set<std::pair<int, int>>;   // (column, row from the top)

struct SentPage {
    Dots dots;          // the page image as it was sent
    std::string bytes;  // what the printer got
};

// A small diagram: frame, dashed lines, a diagonal, text, the corner dots,
// and one column (or row byte) whose dots make the value 1Ah.
SentPage drawAndSend(int pr) {
    vaprix::test::TempDir dir;
    vaprix::test::installDeliveredFont();
    Settings settings;
    settings.PR = pr;
    VirtualConsole console;
    vaprix::test::FakePrinterPort port;
    vaprix::test::RecordingBackEnd screen;
    PrinterDevice printer(port);
    GraphicsLayer layer(settings, screen, printer, console, "8x8.fon");
    layer.SelectDevice(kGraphicsPrinter);
    EXPECT_TRUE(layer.OpenGraphics());
    layer.SetPen(1);
    const DeviceState& st = layer.state(kGraphicsPrinter);
    const int maxX = st.maxX, maxY = st.maxY;
    const bool columnBytes = printerType(pr)->columnBytes();
    // the window of an opened device maps dot n to n - 0.5: the corners, and
    // the 1Ah dots at the top of the page
    auto dot = [&](int x, int y) { layer.DrawLine(x + 0.5, y + 0.5, x + 0.5, y + 0.5); };
    dot(0, 0);
    dot(maxX, maxY);
    for (int row : {3, 4, 6}) {
        if (columnBytes)
            dot(100, maxY - row);
        else
            dot(96 + row, maxY - 2);
    }
    layer.SetWindow(0, 10, 0, 5);
    layer.DrawRect(1, 1, 9, 4);
    for (int style = 2; style <= 5; ++style) {
        layer.SelectLineStyle(style);
        layer.DrawLine(1, 1 + 0.5 * style, 9, 1 + 0.5 * style);
    }
    layer.SelectLineStyle(1);
    layer.DrawLine(1, 1, 9, 4);
    layer.SetTextAlign(5);
    layer.DrawText(5, 0.5, "Vapour pressure 1234 Pa \xF8" "C");
    const PrinterPage& page = *printer.page();
    SentPage sent;
    for (int x = 0; x <= maxX; ++x)
        for (int y = 0; y <= maxY; ++y)
            if (page.dot(x, y)) sent.dots.insert({x, maxY - y});
    EXPECT_EQ(page.bytes()[columnBytes ? 100 : 2 * kRowBytes + 12], 0x1A) << "PR " << pr;
    layer.CloseGraphics();
    sent.bytes = port.bytes;
    // sending turns every 1Ah into 19h: for column bytes row 6 becomes row 7,
    // for row bytes dot 6 of the byte becomes dot 7
    if (columnBytes) {
        sent.dots.erase({100, 6});
        sent.dots.insert({100, 7});
    } else {
        sent.dots.erase({102, 2});
        sent.dots.insert({103, 2});
    }
    return sent;
}

// How each printer type's page lies on the paper: dot pitches, and how far
// one band (column printers) or one block of rows moves down from the last.
struct Placement {
    int pr;
    Ticks pitchX, pitchY;
    Ticks bandStep;    // between the tops of two bands; 0: rows one pitch apart
    Ticks firstTop;    // from the top margin: the page follows the line end that leads it
};

const std::vector<Placement> kPlacements = {
    {1, 270, 300, 2400, kSixLinesPerInch},           // 80 x 72 dpi, ESC A 8: 8/72 inch
    {2, 300, 300, 2400, kSixLinesPerInch},           // ESC * 5: 72 x 72, ESC 3 24: 24/216 inch
    {3, 360, 360, 2900, kSixLinesPerInch},           // 60 x 60, ESC 3 29: 29/216 inch
    {4, 360, 300, 2400, kSixLinesPerInch},           // ESC K: 60 x 72
    {5, 270, 360, 2850, kSixLinesPerInch},           // 80 x 60, ESC % 9 19: 19/144 inch
    {6, 216, 216, 0, kSixLinesPerInch + 2700},       // ESC *t100R; rows start at the baseline
    {7, 270, 270, 0, kSixLinesPerInch + 2700},       // 80 dpi
    {8, 216, 216, 0, 2 * kSixLinesPerInch},          // the header's 100 dpi, after two line ends
};

TEST(PageRoundTrip, EveryPrinterTypeGivesBackTheDotsItWasSent) {
    for (const Placement& p : kPlacements) {
        const SentPage sent = drawAndSend(p.pr);
        ASSERT_GT(sent.dots.size(), 500u) << "PR " << p.pr;
        const Rendering r = renderPrinterStream(sent.bytes, p.pr);
        EXPECT_TRUE(noWarnings(r)) << "PR " << p.pr;
        ASSERT_EQ(r.pages.size(), 1u) << "PR " << p.pr;
        const std::vector<DotBlock>& blocks = r.pages[0].dots;
        ASSERT_FALSE(blocks.empty()) << "PR " << p.pr;

        // the dots in the printer's grid: bands (or rows) in the order printed
        Dots got;
        int row = 0;
        for (const DotBlock& b : blocks) {
            for (int c = 0; c < b.width; ++c)
                for (int q = 0; q < b.height; ++q)
                    if (b.dot(c, q)) got.insert({c, row + q});
            row += b.height;
        }
        EXPECT_EQ(got, sent.dots) << "PR " << p.pr;

        // and where the printer puts them
        const Ticks top0 = blocks.front().top;
        EXPECT_EQ(top0, kTopMargin + p.firstTop) << "PR " << p.pr;
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            const DotBlock& b = blocks[i];
            EXPECT_EQ(b.left, kLeftMargin) << "PR " << p.pr;
            EXPECT_EQ(b.pitchX, p.pitchX) << "PR " << p.pr;
            EXPECT_EQ(b.pitchY, p.pitchY) << "PR " << p.pr;
            const Ticks step = p.bandStep ? p.bandStep : p.pitchY;
            EXPECT_EQ(b.top, top0 + static_cast<Ticks>(i) * step) << "PR " << p.pr << ", block " << i;
            if (b.top != top0 + static_cast<Ticks>(i) * step) break;
        }
    }
}

TEST(PageRoundTrip, TextAfterAPictureIsPrintedBelowIt) {
    // the line end before the page and the finish after it leave the picture
    // between the text around it
    for (const Placement& p : kPlacements) {
        const SentPage sent = drawAndSend(p.pr);
        const Rendering r = renderPrinterStream("above" + CRLF + sent.bytes + "below", p.pr);
        ASSERT_EQ(r.pages.size(), 1u);
        const PrintedPage& page = r.pages[0];
        Ticks lastRow = 0;
        for (const DotBlock& b : page.dots) lastRow = std::max(lastRow, b.top + (b.height - 1) * b.pitchY);
        const Ticks baseline = p.pr == 6 || p.pr == 7 ? 2700 : 0;
        EXPECT_LE(page.text.front().y + kSixLinesPerInch, page.dots.front().top) << "PR " << p.pr;
        EXPECT_EQ(page.text.back().code, 'w');
        EXPECT_GT(page.text.back().y + baseline, lastRow) << "PR " << p.pr;
    }
}

} // namespace
} // namespace vaprix::vaprprn::test
