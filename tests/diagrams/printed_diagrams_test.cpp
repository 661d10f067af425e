// Printed diagrams as the printer gets them: the framing of every page for
// dot-matrix type 4 and raster type 6, the pages read back into dots and
// compared with the page image that was drawn, and the form feed after
// every second printed diagram.
#include "diagrams/moisture_bars.h"
#include "diagrams/moisture_map.h"
#include "diagrams/profile_diagrams.h"
#include "diagram_fixture.h"

#include <gtest/gtest.h>

namespace vaprix::test {
namespace {

const std::string ESC = "\x1B";

std::string bytes(std::initializer_list<int> list) {
    std::string s;
    for (int b : list) s.push_back(static_cast<char>(b));
    return s;
}

// Reads the printer stream from `at`, expecting `what` there.
struct Reader {
    const std::string& stream;
    std::size_t at = 0;
    bool expect(const std::string& what) {
        if (stream.compare(at, what.size(), what) != 0) {
            ADD_FAILURE() << "at byte " << at << ": expected " << ::testing::PrintToString(what) << ", got "
                          << ::testing::PrintToString(stream.substr(at, what.size()));
            return false;
        }
        at += what.size();
        return true;
    }
    std::string take(std::size_t n) {
        std::string s = stream.substr(at, n);
        at += n;
        return s;
    }
};

// A page of a column printer: 8 rows of one column per byte, top row in bit 7.
std::vector<std::vector<bool>> readColumnPage(Reader& in, int bands, int columns, const std::string& command) {
    std::vector<std::vector<bool>> rows(static_cast<std::size_t>(bands * 8), std::vector<bool>(columns));
    for (int b = 0; b < bands; ++b) {
        if (!in.expect(command)) return {};
        const std::string data = in.take(static_cast<std::size_t>(columns));
        for (int x = 0; x < columns; ++x)
            for (int bit = 0; bit < 8; ++bit)
                rows[static_cast<std::size_t>(8 * b + bit)][static_cast<std::size_t>(x)] =
                    (static_cast<unsigned char>(data[static_cast<std::size_t>(x)]) & (0x80 >> bit)) != 0;
        if (!in.expect("\n\r")) return {};
    }
    return rows;
}

// A page of a raster printer: 400 rows of 80 bytes, leftmost dot in bit 7.
std::vector<std::vector<bool>> readRasterPage(Reader& in) {
    std::vector<std::vector<bool>> rows(400, std::vector<bool>(640));
    for (int r = 0; r < 400; ++r) {
        if (!in.expect(ESC + "*b80W")) return {};
        const std::string data = in.take(80);
        for (int x = 0; x < 640; ++x)
            rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(x)] =
                (static_cast<unsigned char>(data[static_cast<std::size_t>(x / 8)]) & (0x80 >> (x % 8))) != 0;
    }
    return rows;
}

// The dots of the page image as it was drawn, a byte of 1Ah being sent as
// 19h (its bottom dots moved) as the printer channel wants it.
std::vector<std::vector<bool>> drawnDots(PrinterPage page) {
    for (auto& b : page.bytes())
        if (b == 0x1A) b = 0x19;
    const SurfaceSize s = page.surface();
    std::vector<std::vector<bool>> rows(static_cast<std::size_t>(s.height()), std::vector<bool>(s.width()));
    for (int q = 0; q < s.height(); ++q)
        for (int x = 0; x < s.width(); ++x) rows[static_cast<std::size_t>(q)][static_cast<std::size_t>(x)] = page.dot(x, s.maxY - q);
    return rows;
}

int litDots(const std::vector<std::vector<bool>>& rows) {
    int n = 0;
    for (const auto& row : rows)
        for (bool dot : row) n += dot;
    return n;
}

// Reports 5, 8 and 9 of a two-layer wall with condensate, all printed.
struct PrintedRun : DiagramFixture {
    explicit PrintedRun(int pr) {
        settings.PR = pr;
        settings.FF = 1;
        select(0, bit(5) | bit(8) | bit(9));
        boundary(1, 2, 3, 30);
        for (int i = 1; i <= 3; ++i) {
            state.interfaces[i].p = 1400 - 400 * (i - 1);
            state.interfaces[i].ps = 2300 - 700 * (i - 1);
        }
        state.interfaces[2].stored = 0.3;
        state.materials[2].WC = 20;
        subLayers({{1, 0.1, 0}, {2, 0.2, 25}});
        state.verdict = kMoistureHeld;
        historySteps = 6;
        for (int k = 1; k <= 6; ++k) {
            state.history.W[k] = 0.4 * k;
            state.history.Wi[k] = 0.05 * k;
        }
    }
    void draw() {
        drawProfileDiagram(context, run(), 1, 1, 1);
        startHistoryDiagram(context, run());
        for (int k = 1; k <= 6; ++k) drawHistoryStep(context, run(), 10.0 * (k - 1), 10.0 * k);
        finishHistoryDiagram(context, run());
        drawMoistureBars(context, run());
    }
};

TEST(PrintedDiagrams, DotMatrixTypeFourSends38BandsOf480ColumnsThatReadBackAsTheDrawnPage) {
    PrintedRun f(4);
    f.draw();
    ASSERT_EQ(f.printer.pages.size(), 3u);
    Reader in{f.port.bytes};
    for (std::size_t page = 0; page < 3; ++page) {
        SCOPED_TRACE("page " + std::to_string(page + 1));
        ASSERT_TRUE(in.expect("\n\r" + ESC + "3\x18"));
        const auto rows = readColumnPage(in, 38, 480, ESC + "K" + bytes({0xE0, 0x01}));
        ASSERT_EQ(rows.size(), 304u);
        ASSERT_TRUE(in.expect(ESC + "2"));
        if (page == 1) {
            ASSERT_TRUE(in.expect("\f")) << "the second printed diagram ends the page";
        }
        EXPECT_EQ(rows, drawnDots(f.printer.pages[page]));
        EXPECT_GT(litDots(rows), 2000);
        // nothing was drawn off the 480 x 304 page
        const auto& image = f.printer.pages[page].bytes();
        for (std::size_t i = 0; i < image.size(); ++i)
            if (i % kBandBytes >= 480 || i / kBandBytes >= 38) {
                ASSERT_EQ(image[i], 0) << "byte " << i;
            }
    }
    EXPECT_EQ(in.at, f.port.bytes.size());
    EXPECT_EQ(f.channel.printedDiagramCount(), 3);
}

TEST(PrintedDiagrams, RasterTypeSixSends400RowsOf80BytesThatReadBackAsTheDrawnPage) {
    PrintedRun f(6);
    f.draw();
    ASSERT_EQ(f.printer.pages.size(), 3u);
    Reader in{f.port.bytes};
    for (std::size_t page = 0; page < 3; ++page) {
        SCOPED_TRACE("page " + std::to_string(page + 1));
        ASSERT_TRUE(in.expect("\n\r" + ESC + "*t100R" + ESC + "*r0A"));
        const auto rows = readRasterPage(in);
        ASSERT_EQ(rows.size(), 400u);
        ASSERT_TRUE(in.expect(ESC + "*rB"));
        if (page == 1) {
            ASSERT_TRUE(in.expect("\f"));
        }
        EXPECT_EQ(rows, drawnDots(f.printer.pages[page]));
        EXPECT_GT(litDots(rows), 2000);
    }
    EXPECT_EQ(in.at, f.port.bytes.size());
}

} // namespace
} // namespace vaprix::test
