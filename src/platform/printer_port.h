#pragma once
// LPT1 as a byte sink: VAPRIX_PRINTER names a file (bytes appended) or
// "|command" (bytes piped to it); unset, the file LPT1.PRN in the current
// directory. The report channel, the form-feed stream and a diagram page all
// write through one PrinterPort, opened on first use; every write is flushed.
#include <string>
#include <string_view>
#include <memory>

namespace vaprix {

// Why the printer cannot take the printout: the run-time error number it is
// reported with (3 path not found, 5 access denied, 101 write error) and the
// reason in words.
struct PrinterFault {
    int code = 0;
    std::string reason;
    // The printer takes nothing for now but may again (a command that has
    // stopped reading its input): not ready, rather than broken.
    bool stalled = false;
    bool none() const { return code == 0; }
};

class PrinterPort {
public:
    virtual ~PrinterPort() = default;
    // Opens the sink if it is not open yet; false when it cannot be opened.
    virtual bool open() = 0;
    // Bytes unchanged, flushed; false when the write failed. With a stalled
    // fault the bytes not taken yet wait in the port, and go out first once
    // the printer takes output again (a later write or ready probe).
    virtual bool write(std::string_view bytes) = 0;
    // The ready probe: open and a zero-length write with errors reported,
    // never thrown; a command must also be taking what waits for it.
    virtual bool ready() { return open() && write({}); }
    // The sink as the user named it (the path, or "|command").
    virtual std::string name() const { return "LPT1"; }
    // Why the last open or write failed.
    virtual PrinterFault fault() const { return {101, "printer write failed"}; }
    // Ends the printout: a command is given the end of its input and waited
    // for, as long as it goes on taking it. Its fault when the command failed
    // (a status other than 0, a signal, input left unread, or none taken for
    // some seconds), none otherwise or for a file.
    virtual PrinterFault close() { return {}; }
};

// The sink named by VAPRIX_PRINTER (read once, when the port is made).
std::unique_ptr<PrinterPort> makePrinterPort();
// A sink on a given file path (appended), or "|command".
std::unique_ptr<PrinterPort> makePrinterPort(const std::string& target);

} // namespace vaprix
