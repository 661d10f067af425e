/*
 * Builds the complete print job in one string and hands it to the port in a single write. The job
 * runs in a fixed order: line end, reset, set-up, page data, finish, with the bytes of each step
 * chosen by printer type. Byte counts given in the graphics commands have to match the data copied
 * after them. A failed open or write ends in an IoError.
 */
#include "graphics/printer_send.h"
#include "platform/io_error.h"
#include "platform/printer_port.h"
#include <string>

namespace vaprix {

namespace {
constexpr char ESC = '\x1B';
constexpr std::uint8_t kEndOfFile = 0x1A;   // a DOS printer channel would stop at it
constexpr std::uint8_t kInstead = 0x19;

// A list can carry zero bytes, as type 5 needs; in the text overload below a zero would end the
// string.
void add(std::string& out, std::initializer_list<int> bytes) {
    for (int b : bytes) out.push_back(static_cast<char>(b));
}
void add(std::string& out, const char* text) { out += text; }
void lineEnd(std::string& out) { add(out, {0x0A, 0x0D}); }

void addData(std::string& out, std::vector<std::uint8_t>& page, std::size_t from, std::size_t count) {
    for (std::size_t i = from; i < from + count; ++i) {
        // The replacement is stored back, so the page image afterwards equals what was sent.
        if (page[i] == kEndOfFile) page[i] = kInstead;
        out.push_back(static_cast<char>(page[i]));
    }
}

// Step 2: reset and preamble.
void addReset(std::string& out, int pr) {
    if (pr == 1 || pr == 2 || pr == 3) add(out, {ESC, 0x40});
    if (pr == 5) add(out, {0x1E});
    if (pr == 8) lineEnd(out);
}

// Step 3: set-up.
void addSetUp(std::string& out, int pr) {
    switch (pr) {
    case 1: add(out, {ESC, 'A', 0x08}); break;
    case 2: case 4: add(out, {ESC, '3', 0x18}); break;
    case 3: add(out, {ESC, '3', 0x1D}); break;
    case 5: add(out, {ESC, '%', '9', 0x13}); break;
    case 6: add(out, {ESC}); add(out, "*t100R"); add(out, {ESC}); add(out, "*r0A"); break;
    case 7: add(out, {ESC}); add(out, "*r640S"); add(out, {ESC}); add(out, "*rA"); break;
    default: break;
    }
}

// Step 4 for the column printers: per band a graphics command, the columns, LF CR.
void addBands(std::string& out, int pr, std::vector<std::uint8_t>& page) {
    // Types 2, 3 and 4 get only the first 38 bands and 480 columns; dots beyond these are not
    // sent.
    const bool fullWidth = pr == 1 || pr == 5;
    const std::size_t bands = fullWidth ? 50 : 38;
    const std::size_t columns = fullWidth ? 640 : 480;
    for (std::size_t band = 0; band < bands; ++band) {
        switch (pr) {
        // For types 1 to 4 the last two bytes are the column count, low byte first: 0x80, 0x02 is
        // 128 + 2 * 256 = 640, and 0xE0, 0x01 is 224 + 256 = 480. They must change together with
        // columns.
        case 1: add(out, {ESC, 'K', 0x80, 0x02}); break;
        case 2: add(out, {ESC, '*', 0x05, 0xE0, 0x01}); break;
        case 3: case 4: add(out, {ESC, 'K', 0xE0, 0x01}); break;
        case 5: add(out, {ESC, '%', '2', 0x05, 0x00}); break;
        default: break;
        }
        // Bands start 640 bytes apart in the page even when only 480 bytes of each are sent.
        addData(out, page, band * kBandBytes, columns);
        lineEnd(out);
    }
}

// Step 4 for the raster printers: 400 rows of 80 bytes.
void addRows(std::string& out, int pr, std::vector<std::uint8_t>& page) {
    // Type 8 gets one header for all 400 * 80 = 32000 bytes, so its rows follow without commands
    // of their own.
    if (pr == 8) {
        add(out, {ESC});
        add(out, "[32000;80;100;.r");
    }
    for (std::size_t r = 0; r < 400; ++r) {
        if (pr != 8) {
            add(out, {ESC});
            add(out, "*b80W");
        }
        // Row 13 is row 5 of band 1: 640 + 5 * 80 = 1040.
        addData(out, page, (r / 8) * kBandBytes + (r % 8) * kRowBytes, kRowBytes);
    }
}

// Step 5: finish.
void addFinish(std::string& out, int pr) {
    if (pr >= 1 && pr <= 4) add(out, {ESC, '2'});
    if (pr == 5) add(out, {ESC, '%', '9', 0x00});
    if (pr >= 1 && pr <= 3) add(out, {ESC, 0x40});
    if (pr == 6 || pr == 7) {
        add(out, {ESC});
        add(out, "*rB");
    }
    if (pr == 8)
        for (int i = 0; i < 30; ++i) lineEnd(out);
}
} // namespace

void sendPrinterPage(PrinterPage& page, PrinterPort& port) {
    const int pr = page.printer();
    // Other types send nothing and raise no error.
    if (pr < 1 || pr > 8) return;
    std::string out;
    // The row commands of types 6 and 7 take 400 * 6 = 2400 bytes, which fits in the extra room.
    out.reserve(kPageBytes + 4096);
    lineEnd(out);
    addReset(out, pr);
    addSetUp(out, pr);
    if (page.columnBytes())
        addBands(out, pr, page.bytes());
    else
        addRows(out, pr, page.bytes());
    addFinish(out, pr);
    // A page that does not reach the printer is a lost printout: it ends the
    // program with the run-time error, as a failed report line does.
    if (!port.open() || !port.write(out)) {
        // Code 101 stands in when the port recorded no fault.
        const PrinterFault fault = port.fault();
        throw IoError(fault.none() ? 101 : fault.code, port.name(),
                      "diagram page not printed" + (fault.reason.empty() ? "" : ": " + fault.reason));
    }
}

} // namespace vaprix
