#include "graphics/printer_send.h"
#include "platform/io_error.h"
#include "platform/printer_port.h"
#include <string>

namespace vaprix {

namespace {
constexpr std::uint8_t kEndOfFile = 0x1A;   // a DOS printer channel would stop at it
constexpr std::uint8_t kInstead = 0x19;

void addData(std::string& out, std::vector<std::uint8_t>& page, std::size_t from, std::size_t count) {
    for (std::size_t i = from; i < from + count; ++i) {
        // The replacement is stored back, so the page image afterwards equals what was sent.
        if (page[i] == kEndOfFile) page[i] = kInstead;
        out.push_back(static_cast<char>(page[i]));
    }
}

// The bands (column bytes) or rows (row bytes), each after its graphics
// command; a band is followed by LF CR.
void addLines(std::string& out, PrinterPage& page) {
    const PrinterType& type = page.type();
    const std::size_t lines = static_cast<std::size_t>(type.pageLines());
    const std::size_t bytes = static_cast<std::size_t>(type.lineBytes());
    if (type.countedHeader.given()) out += type.countedHeader.bytes(lines * bytes);
    for (std::size_t n = 0; n < lines; ++n) {
        out += type.graphicsCommand;
        addData(out, page.bytes(), page.lineStart(n), bytes);
        if (type.columnBytes()) out += kLineFeedReturn;
    }
}
} // namespace

void sendPrinterPage(PrinterPage& page, PrinterPort& port) {
    const PrinterType& type = page.type();
    std::string out;
    out.reserve(kPageBytes + 4096);
    out += kLineFeedReturn;
    type.reset.appendTo(out);
    type.setUp.appendTo(out);
    addLines(out, page);
    type.finish.appendTo(out);
    for (int i = 0; i < type.finishLineEnds; ++i) out += kLineFeedReturn;
    // A page that does not reach the printer is a lost printout: it ends the
    // program with the run-time error, as a failed report line does.
    if (!port.open() || !port.write(out)) {
        const PrinterFault fault = port.fault();
        throw IoError(fault.none() ? 101 : fault.code, port.name(),
                      "diagram page not printed" + (fault.reason.empty() ? "" : ": " + fault.reason));
    }
}

} // namespace vaprix
