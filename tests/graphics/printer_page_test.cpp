/*
 * Compares the bytes a printer port receives with a stream assembled from a table of the eight
 * printer types' commands. Pages arrive by two routes: through a GraphicsLayer that is opened and
 * closed, or filled by hand and passed to sendPrinterPage. A fake port collects the bytes, except
 * where a failing port or a real file is needed. Further tests look at the page image itself, to
 * pin down which byte and bit a dot lands on.
 */
#include "graphics/drawing_layer.h"
#include "graphics/printer_device.h"
#include "graphics/printer_send.h"
#include "graphics_fixture.h"
#include "platform/io_error.h"
#include "platform/printer_table.h"
#include "platform/virtual_console.h"
#include "ui/settings.h"
#include "support/temp_dir.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

using namespace vaprix;
using namespace vaprix::test;

namespace {

const std::string ESC = "\x1B";
const std::string LFCR = "\x0A\x0D";

// Takes numbers so that a zero byte survives: bytes({0x05, 0x00}) is two characters long, where a
// literal turned into a string would end at the zero.
std::string bytes(std::initializer_list<int> list) {
    std::string s;
    for (int b : list) s.push_back(static_cast<char>(b));
    return s;
}

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// What each printer type gets for a page whose data bytes are all `fill`.
struct Language {
    int pr;
    std::string start;        // LF CR, reset and set-up
    std::string perBand;      // before each band or row
    std::string afterBand;    // after each band (column printers)
    int bands;                // bands or rows
    // Where perBand carries a count, the two must agree: 0x80, 0x02 is 2 * 256 + 128 = 640, low
    // byte first, 0xE0, 0x01 is 480, and the raster commands spell out 80.
    std::size_t dataPerBand;
    std::string header;       // once before the data (type 8)
    std::string finish;
};

// Entry i describes type i + 1; the test that writes a real file relies on this order when it
// takes entry 5 for type 6.
std::vector<Language> languages() {
    return {
        {1, LFCR + ESC + "@" + ESC + "A\x08", ESC + "K" + bytes({0x80, 0x02}), LFCR, 50, 640, "", ESC + "2" + ESC + "@"},
        {2, LFCR + ESC + "@" + ESC + "3\x18", ESC + "*" + bytes({0x05, 0xE0, 0x01}), LFCR, 38, 480, "", ESC + "2" + ESC + "@"},
        {3, LFCR + ESC + "@" + ESC + "3\x1D", ESC + "K" + bytes({0xE0, 0x01}), LFCR, 38, 480, "", ESC + "2" + ESC + "@"},
        {4, LFCR + ESC + "3\x18", ESC + "K" + bytes({0xE0, 0x01}), LFCR, 38, 480, "", ESC + "2"},
        {5, LFCR + "\x1E" + ESC + "%9\x13", ESC + "%2" + bytes({0x05, 0x00}), LFCR, 50, 640, "", ESC + "%9" + bytes({0x00})},
        {6, LFCR + ESC + "*t100R" + ESC + "*r0A", ESC + "*b80W", "", 400, 80, "", ESC + "*rB"},
        {7, LFCR + ESC + "*r640S" + ESC + "*rA", ESC + "*b80W", "", 400, 80, "", ESC + "*rB"},
        {8, LFCR + LFCR, "", "", 400, 80, ESC + "[32000;80;100;.r", repeat(LFCR, 30)},
    };
}

// The fill must not be 1Ah, which the sender replaces by 19h.
std::string expectedStream(const Language& l, char fill) {
    std::string s = l.start + l.header;
    for (int b = 0; b < l.bands; ++b) s += l.perBand + std::string(l.dataPerBand, fill) + l.afterBand;
    return s + l.finish;
}

// Equal byte streams; on a difference, where it starts rather than 32 KB of bytes.
::testing::AssertionResult sameBytes(const std::string& sent, const std::string& expected) {
    if (sent == expected) return ::testing::AssertionSuccess();
    // With both ends given, mismatch stops at the end of the shorter stream, so a stream cut short
    // reports its own length as the place of the difference, and near() shows nothing for it.
    const auto at = std::mismatch(sent.begin(), sent.end(), expected.begin(), expected.end()).first - sent.begin();
    auto near = [at](const std::string& s) {
        std::string hex;
        char b[4];
        for (std::size_t i = at; i < s.size() && i < static_cast<std::size_t>(at) + 8; ++i) {
            // Without the cast a byte above 7Fh would be negative where char is signed and print
            // as FFF.
            std::snprintf(b, sizeof b, "%02X ", static_cast<unsigned char>(s[i]));
            hex += b;
        }
        return hex;
    };
    return ::testing::AssertionFailure() << sent.size() << " bytes sent, " << expected.size() << " expected; first difference at byte "
                                         << at << ": sent " << near(sent) << "expected " << near(expected);
}

TEST(PrinterPage, EmptyPageStillSendsSetUpBandsAndFinish) {
    TempDir dir;
    for (const Language& l : languages()) {
        Settings settings;
        settings.PR = l.pr;
        FakePrinterPort port;
        PrinterDevice printer(port);
        RecordingBackEnd screen;
        VirtualConsole console;
        // The layer gets a relative font name, so the file has to lie in the current directory;
        // the copy overwrites, which lets each pass repeat it.
        installDeliveredFont();
        GraphicsLayer layer(settings, screen, printer, console, "8x8.fon");
        layer.SelectDevice(kGraphicsPrinter);
        ASSERT_TRUE(layer.OpenGraphics());
        layer.CloseGraphics();
        EXPECT_TRUE(sameBytes(port.bytes, expectedStream(l, '\0'))) << "PR " << l.pr;
        EXPECT_EQ(printer.page(), nullptr) << "the page is released";
        layer.CloseGraphics();   // a second close sends nothing more
        EXPECT_EQ(port.bytes.size(), expectedStream(l, '\0').size());
    }
}

// Bytes 480..639 of each band and the bands after the 38th are never sent
// to types 2 to 4; the raster types send rows in page order.
TEST(PrinterPage, OnlyTheBandsAndColumnsOfTheTypeAreSent) {
    for (const Language& l : languages()) {
        PrinterPage page(l.pr);
        // On types 2 to 4, byte i is column i % kBandBytes of band i / kBandBytes. What lies
        // outside 480 columns by 38 bands gets 0xEE, for instance everything from byte 38 * 640 =
        // 24320 on, so a single such byte in the stream breaks the comparison.
        for (std::size_t i = 0; i < kPageBytes; ++i)
            page.bytes()[i] = (l.pr >= 2 && l.pr <= 4 && (i % kBandBytes >= 480 || i / kBandBytes >= 38)) ? 0xEE : 0x55;
        FakePrinterPort port;
        sendPrinterPage(page, port);
        EXPECT_TRUE(sameBytes(port.bytes, expectedStream(l, '\x55'))) << "PR " << l.pr;
    }
}

TEST(PrinterPage, TypeEightSendsItsHeaderOnceThenTheWholePage) {
    PrinterPage page(8);
    // 251 is prime, so each run of 251 bytes holds every value from 0 to 250 once, 1Ah among them
    // (i = 183: 1281 % 251 = 26), and data shifted by a row of 80 bytes would not match.
    for (std::size_t i = 0; i < kPageBytes; ++i) page.bytes()[i] = static_cast<std::uint8_t>(i * 7 % 251);
    // A copy, because sending changes 1Ah to 19h in the page itself.
    const std::vector<std::uint8_t> image = page.bytes();
    FakePrinterPort port;
    sendPrinterPage(page, port);
    const std::string header = ESC + "[32000;80;100;.r";
    const std::size_t at = port.bytes.find(header);
    ASSERT_EQ(at, 4u);
    EXPECT_EQ(port.bytes.find(header, at + 1), std::string::npos);
    std::string data = port.bytes.substr(at + header.size(), kPageBytes);
    for (std::size_t i = 0; i < kPageBytes; ++i) {
        const std::uint8_t sent = image[i] == 0x1A ? 0x19 : image[i];
        ASSERT_EQ(static_cast<std::uint8_t>(data[i]), sent) << "byte " << i;
    }
    EXPECT_EQ(port.bytes.substr(at + header.size() + kPageBytes), repeat(LFCR, 30));
}

TEST(PrinterPage, APageThatCannotBeWrittenIsTheRunTimeErrorNamingThePrinter) {
    struct FailingPort : PrinterPort {
        bool openFails;
        explicit FailingPort(bool o) : openFails(o) {}
        bool open() override { return !openFails; }
        bool write(std::string_view) override { return false; }
        std::string name() const override { return "out.prn"; }
        PrinterFault fault() const override { return {101, "File too large"}; }
    };
    // The first pass fails at open, the second opens and fails at write; both must end in an
    // IoError with the port's fault code, its text and the port's name.
    for (bool openFails : {true, false}) {
        PrinterPage page(4);
        FailingPort port(openFails);
        try {
            sendPrinterPage(page, port);
            ADD_FAILURE() << "a lost page went unreported";
        } catch (const IoError& e) {
            EXPECT_EQ(e.code(), 101);
            EXPECT_NE(std::string(e.what()).find("out.prn"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("File too large"), std::string::npos) << e.what();
        }
    }
}

TEST(PrinterPage, ByteOneAIsPrintedAsOneNine) {
    PrinterPage page(1);
    // column 5 of the top band, rows 3, 4 and 6 of the band: 1Ah
    for (int row : {3, 4, 6}) page.setDot(5, 399 - row);
    // The top row of a band is the high bit: row 3 gives 10h, row 4 08h and row 6 02h, together
    // 1Ah. Sending 19h swaps 02h for 01h, which moves one dot from row 6 to row 7.
    ASSERT_EQ(page.bytes()[5], 0x1A);
    FakePrinterPort port;
    sendPrinterPage(page, port);
    // 2 + 2 + 3 + 4 = 11 bytes precede the data, so column 5 is at offset 16 of the stream.
    const std::size_t firstData = (LFCR + ESC + "@" + ESC + "A\x08" + ESC + "K\x80\x02").size();
    EXPECT_EQ(static_cast<std::uint8_t>(port.bytes[firstData + 5]), 0x19);
    EXPECT_EQ(port.bytes.find('\x1A'), std::string::npos);
    EXPECT_EQ(page.bytes()[5], 0x19) << "changed in the page image too";
    EXPECT_TRUE(page.dot(5, 399 - 7));   // now rows 3, 4 and 7
    EXPECT_FALSE(page.dot(5, 399 - 6));
}

TEST(PrinterPage, DotPositionsInBothLayouts) {
    // y counts up from the bottom, rows in memory down from the top: row = height - 1 - y. Column
    // bytes use byte row / 8 * 640 + x and bit 0x80 >> row % 8; row bytes use row * 80 + x / 8 and
    // 0x80 >> x % 8. For x 10 in row 10 that is byte 650 on type 5 and 801 on type 7, bit 0x20 on
    // both.
    struct Case { int pr, x, y; std::size_t byte; int bit; };
    const Case cases[] = {
        {1, 0, 0, 49 * 640 + 0, 0x01},             // bottom-left, column bytes
        {6, 0, 0, 49 * 640 + 7 * 80 + 0, 0x80},    // bottom-left, row bytes
        {1, 639, 399, 639, 0x80},                  // top-right
        {6, 639, 399, 79, 0x01},
        {5, 10, 399 - 10, 1 * 640 + 10, 0x20},     // row 10: band 1, row 2 of it
        {7, 10, 399 - 10, 1 * 640 + 2 * 80 + 1, 0x20},
        {4, 0, 0, 37 * 640 + 0, 0x01},             // 480 x 304: the last band used
        {4, 479, 303, 479, 0x80},
    };
    for (const Case& c : cases) {
        PrinterPage page(c.pr);
        page.setDot(c.x, c.y);
        for (std::size_t i = 0; i < kPageBytes; ++i) {
            const int expected = i == c.byte ? c.bit : 0;
            ASSERT_EQ(page.bytes()[i], expected) << "PR " << c.pr << " dot " << c.x << "," << c.y << " byte " << i;
        }
    }
}

TEST(PrinterPage, DotsOffThePageAreDiscarded) {
    PrinterPage page(2);
    // A type 2 page is 480 x 304, so x = 480 and y = 304 are the first values outside, and (639,
    // 399), a valid corner on type 1, is off this one.
    for (auto [x, y] : {std::pair{-1, 0}, {480, 0}, {0, 304}, {0, -1}, {639, 399}, {32767, -32767}}) page.setDot(x, y);
    for (auto b : page.bytes()) ASSERT_EQ(b, 0);
}

// Through the real sink, two pages in a row: appended, bytes unchanged.
TEST(PrinterPage, PagesReachThePrinterFileUnchanged) {
    TempDir dir;
    auto port = makePrinterPort("LPT1.PRN");
    PrinterPage page(6);
    page.setDot(0, 0);
    page.setDot(9, 399);
    sendPrinterPage(page, *port);
    sendPrinterPage(page, *port);
    // The port still exists here, so the bytes have to be in the file by the time sendPrinterPage
    // returns.
    std::ifstream in("LPT1.PRN", std::ios::binary);
    const std::string file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string one = expectedStream(languages()[5], '\0');
    const std::string rowCommand = ESC + "*b80W";
    // Set-up and the first row command take 2 + 7 + 5 + 6 = 20 bytes, and rows start 80 + 6 = 86
    // bytes apart, the last at 20 + 399 * 86 = 34334. Dot (9, 399) is in byte 9 / 8 = 1 of the top
    // row, bit 0x80 >> 1 = 0x40.
    const std::size_t firstRow = (LFCR + ESC + "*t100R" + ESC + "*r0A" + rowCommand).size();
    one[firstRow + 1] = '\x40';                                                      // dot (9, 399): row 1
    one[firstRow + 399 * (80 + rowCommand.size())] = static_cast<char>(0x80);       // dot (0, 0): row 400
    EXPECT_TRUE(sameBytes(file, one + one));
}

TEST(PrinterPage, UnknownPrinterTypeIsRefused) {
    TempDir dir;
    installDeliveredFont();
    for (int pr : {0, printerTypeCount() + 1, -3}) {
        Settings settings;
        settings.PR = pr;
        FakePrinterPort port;
        PrinterDevice printer(port);
        RecordingBackEnd screen;
        VirtualConsole console;
        GraphicsLayer layer(settings, screen, printer, console, "8x8.fon");
        layer.SelectDevice(kGraphicsPrinter);
        EXPECT_FALSE(layer.OpenGraphics());
        EXPECT_NE(console.takeWritten().find("Printer type " + std::to_string(pr) + " is not one of 1 to " +
                                             std::to_string(printerTypeCount())),
                  std::string::npos);
        // Drawing and closing after a refused open must have no effect: no byte is sent and the
        // port is not even opened.
        layer.DrawLine(0, 0, 100, 100);
        layer.DrawText(0, 0, "text");
        layer.CloseGraphics();
        EXPECT_TRUE(port.bytes.empty());
        EXPECT_EQ(port.opens, 0);
    }
}

} // namespace
