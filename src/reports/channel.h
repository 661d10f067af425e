#pragma once
// The one text output channel of all reports: on the screen (written at the
// cursor like any console output) or, while a report is printed, on the
// printer port. A failed printer write is the fatal run-time error (IoError);
// only the ready probe of openPrinter may fail.
#include "platform/console.h"
#include "platform/printer_port.h"
#include "ui/settings.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vaprix {

inline constexpr int kScreenDevice = 0;
inline constexpr int kPrinterDevice = 1;

inline constexpr std::string_view kPrinterNotActive = "Printer not active! Please Correct";
inline constexpr int kPrinterMessageLine = 21;
inline constexpr int kPrinterProbeDelay = 1000;   // ms between ready probes
inline constexpr int kRuleLength = 79;
inline constexpr char kFormFeed = '\x0c';

// Esc at the printer message: the printout is given up, and the run with it.
struct PrintoutAbandoned : std::runtime_error {
    PrintoutAbandoned() : std::runtime_error("the printout was given up") {}
};

// The fatal run-time error of a printer that failed: its fault's number, the
// sink's name, and what went wrong in words (after `what`).
[[noreturn]] void throwPrinterFault(const PrinterPort& printer, const std::string& what = {});

class ReportChannel {
public:
    // Bound to the screen; the settings give PR, FF and the report selection.
    ReportChannel(Console& console, PrinterPort& printer, const Settings& settings);

    // 0: the screen; 1: the printer port.
    void selectReportOutput(int device);
    bool onPrinter() const { return device_ == kPrinterDevice; }

    // The channel on the printer once it accepts output, with the printer
    // type's initialisation sent. Until it does, line 21 asks once a second; Esc there
    // throws PrintoutAbandoned (the channel back on the screen). On a console
    // nobody can answer, the first failed probe is the fatal error (IoError
    // naming the printer and the reason).
    void openPrinter();

    // Bytes unchanged; a line end is CR LF on the printer.
    void write(std::string_view text);
    // A directory or file name, the file system's bytes: on the screen shown
    // as typed, to the printer unchanged.
    void writeName(std::string_view name);
    void lineEnd();
    void writeLine(std::string_view text = {}) { write(text); lineEnd(); }
    // 79 underscores and a line end: the frame of every report.
    void writeRule();
    // x in exactly width columns where it fits, no line end.
    void writeNumber(double x, int width, int decimals);

    // True when the key waiting is Esc; any other key is consumed all the same.
    bool escapePressed();

    // After every diagram of report n: with its printer flag and FF = 1,
    // every second printed diagram ends its page.
    void ejectDiagramPage(int n);
    int printedDiagramCount() const { return printedDiagramCount_; }

    Console& console() { return console_; }

private:
    void printerWrite(std::string_view bytes);

    Console& console_;
    PrinterPort& printer_;
    const Settings& settings_;
    int device_ = kScreenDevice;
    std::uint8_t printedDiagramCount_ = 0;   // never reset while the program runs
};

} // namespace vaprix
