#include "reports/channel.h"

#include "model/number_text.h"
#include "platform/io_error.h"
#include "platform/printer_table.h"

#include <algorithm>
#include <string>

namespace vaprix {

namespace {

// Esc waiting on the console; any other key is consumed all the same. An
// extended key is taken whole, so its scan code cannot reach the next
// question as a typed character.
bool escapeWaiting(Console& console) {
    if (!console.keyPressed()) return false;
    int key = console.readKey();
    if (key == 0 && console.keyPressed()) console.readKey();
    return key == kKeyEsc;
}

} // namespace

// The console shows what was written before it waits; a console nobody can
// answer neither waits nor writes here.
void waitForKey(Console& console) {
    if (console.readKey() == 0 && console.keyPressed()) console.readKey();
}

bool AttendedPrinter::write(std::string_view bytes) {
    if (port_.write(bytes)) return true;
    if (!port_.fault().stalled) return false;
    waitUntilReady();   // what the printer did not take goes out with the probe that finds it ready
    return true;
}

void AttendedPrinter::waitUntilReady() {
    // The only way on is a printer that accepts output, or the user giving up.
    int waited = 0;
    while (!port_.ready()) {
        if (!console_.answerable()) {
            // Nobody sees the message of a run whose output goes to a file
            // or a pipe: it ends saying why.
            if (!port_.fault().stalled || waited >= kStalledPrinterPatience)
                throwPrinterFault(port_, "printer not ready: ");
        } else {
            console_.gotoXY(1, kPrinterMessageLine);
            console_.writeLine(kPrinterNotActive);
            console_.flush();
        }
        console_.delay(kPrinterProbeDelay);
        waited += kPrinterProbeDelay;
        if (escapeWaiting(console_)) throw PrintoutAbandoned();
    }
}

ReportChannel::ReportChannel(Console& console, PrinterPort& printer, const Settings& settings)
    : console_(console), printer_(console, printer), settings_(settings) {}

// Esc at the printer message: what follows the given-up printout goes to the screen.
template <typename Step> void ReportChannel::onPrinter(Step step) {
    try {
        step();
    } catch (const PrintoutAbandoned&) {
        selectReportOutput(kScreenDevice);
        throw;
    }
}

void ReportChannel::selectReportOutput(int device) {
    device_ = device == kPrinterDevice ? kPrinterDevice : kScreenDevice;
}

void ReportChannel::printerWrite(std::string_view bytes) {
    onPrinter([&] {
        if (!printer_.open() || !printer_.write(bytes)) throwPrinterFault(printer_);
    });
}

void throwPrinterFault(const PrinterPort& printer, const std::string& what) {
    const PrinterFault fault = printer.fault();
    throw IoError(fault.none() ? 101 : fault.code, printer.name(), what + fault.reason);
}

void ReportChannel::openPrinter() {
    selectReportOutput(kPrinterDevice);
    onPrinter([&] { printer_.waitUntilReady(); });
    // the type's initialisation, each sequence written and checked on its own
    if (const PrinterType* type = printerType(settings_.PR))
        for (std::string_view sequence : type->initialisation.parts)
            if (!sequence.empty()) printerWrite(sequence);
}

void ReportChannel::write(std::string_view text) {
    if (onPrinter()) {
        printerWrite(text);
        return;
    }
    if (!text.empty()) beforeScreenOutput();
    console_.write(text);
}

void ReportChannel::writeName(std::string_view name) {
    if (onPrinter()) {
        printerWrite(name);
        return;
    }
    if (!name.empty()) beforeScreenOutput();
    console_.writeName(name);
}

void ReportChannel::lineEnd() {
    if (onPrinter()) {
        printerWrite("\r\n");
        return;
    }
    beforeScreenOutput();
    // Only lines above the cursor can be unseen: after the screen was
    // cleared the count starts afresh.
    unseenLines_ = std::min(unseenLines_, console_.whereY() - 1);
    console_.write("\n");
    ++unseenLines_;
    screenFull_ = unseenLines_ >= kScreenLines - 1 && console_.whereY() == kScreenLines;
}

// The screen is full of lines not seen yet and more is coming: the last line
// says a key goes on, and the report goes on there once the key came. A
// report that ends here waits for its key as ever, without the prompt.
void ReportChannel::beforeScreenOutput() {
    if (!screenFull_) return;
    screenFull_ = false;
    if (console_.whereY() != kScreenLines || console_.whereX() != 1 || !console_.answerable()) return;
    console_.write(kNextPagePrompt);
    ::vaprix::waitForKey(console_);
    console_.write("\r");
    console_.clearToEndOfLine();
    unseenLines_ = 0;
}

void ReportChannel::waitForKey() {
    ::vaprix::waitForKey(console_);
    unseenLines_ = 0;
    screenFull_ = false;
}

void ReportChannel::writeRule() {
    write(std::string(kRuleLength, '_'));
    lineEnd();
}

void ReportChannel::writeNumber(double x, int width, int decimals) {
    write(formatNumber(x, width, decimals));
}

bool ReportChannel::escapePressed() { return escapeWaiting(console_); }

void ReportChannel::ejectDiagramPage(int n) {
    if (!settings_.reports.printer.at(static_cast<std::size_t>(n)) || settings_.FF != 1) return;
    ++printedDiagramCount_;
    // two printed diagrams share a page
    if (printedDiagramCount_ % 2 == 0) printerWrite(std::string_view(&kFormFeed, 1));
}

} // namespace vaprix
