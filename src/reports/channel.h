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
// In a run nobody can answer, a printer that only takes nothing for now (a
// command that has stopped reading) is probed this long before the run ends.
inline constexpr int kStalledPrinterPatience = 5000;   // ms
inline constexpr int kRuleLength = 79;
inline constexpr char kFormFeed = '\x0c';
// On the last line of a full screen of report lines.
inline constexpr std::string_view kNextPagePrompt = "Press any key for the next page.";

// Esc at the printer message: the printout is given up, and the run with it.
struct PrintoutAbandoned : std::runtime_error {
    PrintoutAbandoned() : std::runtime_error("the printout was given up") {}
};

// "Wait for one key press, the key is discarded": an extended key is taken
// with its scan code.
void waitForKey(Console& console);

// The fatal run-time error of a printer that failed: its fault's number, the
// sink's name, and what went wrong in words (after `what`).
[[noreturn]] void throwPrinterFault(const PrinterPort& printer, const std::string& what = {});

// The printer port as every printout uses it (the reports, the diagram
// pages, the form feeds). Until the printer accepts output, line 21 asks once
// a second and Esc gives the printout up (PrintoutAbandoned); on a console
// nobody can answer, the first failed probe is the fatal error, or for a
// printer that only takes nothing for now, the probe after some seconds. A
// write that the printer stops taking half-way is waited for in the same way.
class AttendedPrinter : public PrinterPort {
public:
    AttendedPrinter(Console& console, PrinterPort& port) : console_(console), port_(port) {}

    bool open() override { return port_.open(); }
    bool write(std::string_view bytes) override;
    bool ready() override { return port_.ready(); }
    std::string name() const override { return port_.name(); }
    PrinterFault fault() const override { return port_.fault(); }
    PrinterFault close() override { return port_.close(); }

    void waitUntilReady();

private:
    Console& console_;
    PrinterPort& port_;
};

class ReportChannel {
public:
    // Bound to the screen; the settings give PR, FF and the report selection.
    ReportChannel(Console& console, PrinterPort& printer, const Settings& settings);

    // 0: the screen; 1: the printer port.
    void selectReportOutput(int device);
    bool onPrinter() const { return device_ == kPrinterDevice; }

    // The channel on the printer once it accepts output, with the printer
    // type's initialisation sent. Until it does, it waits as AttendedPrinter
    // says; Esc there throws PrintoutAbandoned (the channel back on the
    // screen), and a printer that is not ready in a run nobody can answer is
    // the fatal error (IoError naming the printer and the reason).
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

    // The wait at the end of a report on the screen: one key, discarded.
    void waitForKey();

    // The printer for printouts that do not go through the channel (diagram
    // pages, form feeds), waited for as the channel's own.
    PrinterPort& printer() { return printer_; }

    // After every diagram of report n: with its printer flag and FF = 1,
    // every second printed diagram ends its page.
    void ejectDiagramPage(int n);
    int printedDiagramCount() const { return printedDiagramCount_; }

    Console& console() { return console_; }

private:
    void printerWrite(std::string_view bytes);
    void beforeScreenOutput();
    template <typename Step> void onPrinter(Step step);

    Console& console_;
    AttendedPrinter printer_;
    const Settings& settings_;
    int device_ = kScreenDevice;
    std::uint8_t printedDiagramCount_ = 0;   // never reset while the program runs
    // Screen lines ended since the user last pressed a key: when they fill
    // the screen above its last line, the next output would scroll one off
    // unseen, so the channel waits before it.
    int unseenLines_ = 0;
    bool screenFull_ = false;
};

} // namespace vaprix
