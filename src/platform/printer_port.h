#pragma once
// LPT1 as a byte sink: VAPRIX_PRINTER names a file (bytes appended) or
// "|command" (bytes piped to it); unset, the file LPT1.PRN in the current
// directory. The report channel, the form-feed stream and a diagram page all
// write through one PrinterPort, opened on first use; every write is flushed.
#include <string>
#include <string_view>
#include <memory>

namespace vaprix {

class PrinterPort {
public:
    virtual ~PrinterPort() = default;
    // Opens the sink if it is not open yet; false when it cannot be opened.
    virtual bool open() = 0;
    // Bytes unchanged, flushed; false when the write failed.
    virtual bool write(std::string_view bytes) = 0;
    // The ready probe: open and a zero-length write with errors reported, never thrown.
    virtual bool ready() { return open() && write({}); }
};

// The sink named by VAPRIX_PRINTER (read once, when the port is made).
std::unique_ptr<PrinterPort> makePrinterPort();
// A sink on a given file path (appended), or "|command".
std::unique_ptr<PrinterPort> makePrinterPort(const std::string& target);

} // namespace vaprix
