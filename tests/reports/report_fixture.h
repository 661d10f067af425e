#pragma once
// A report channel on an in-memory screen and a printer that keeps its bytes,
// with a message table whose texts are longer than their cuts.
#include "platform/printer_port.h"
#include "platform/virtual_console.h"
#include "reports/report_context.h"

#include <string>
#include <vector>

namespace vaprix::test {

class CapturePrinter : public PrinterPort {
public:
    // Opening and writing report success whatever they are given, so tests built on this printer
    // cover no printer failure.
    bool open() override { return true; }
    bool write(std::string_view b) override { bytes += b; return true; }
    std::string bytes;
};

// Messages used by the reports; each label is longer than its cut so that a
// missing cut shows in the expected lines.
inline MessageTable reportMessages() {
    std::vector<std::string> lines(200);
    auto set = [&](int n, std::string text) { lines[static_cast<std::size_t>(n - 1)] = std::move(text); };
    set(53, "Most held in one place .....:");
    set(80, " One year cannot tell.  ");
    set(88, "No moisture in the construction");
    set(98, "Construction file ...:");
    set(99, "Description .........:");
    set(100, "Left side");
    set(101, "Right side");
    set(102, "Layers total ........:");
    set(103, "Construction total ..:");
    set(104, "Climate file ........:");
    set(105, "Description .........:");
    set(106, "Years ...............:");
    set(107, "Steps per period ....:");
    set(108, "    days   t1[");
    set(109, "C] phi1[%]  p1[Pa]   ");
    set(110, "  period   left          ");
    set(111, "right   ");
    set(117, "  No condensation.  ");
    set(118, " Condensation, dries out. ");
    set(121, "Year Period Step days");
    set(122, "  year ");
    set(123, " period");
    set(124, " step  ");
    set(125, "Surface interface .......:");
    set(126, "Total condensation ......:");
    set(127, "Left surface ............:");
    set(128, "Right surface ...........:");
    set(129, "Totals ..................:");
    set(130, "Report ...............:");
    set(139, "  Vapour profile  ");
    set(140, "Moisture ");
    set(141, " in the construction ");
    set(142, "Moisture ");
    set(143, " over the run  ");
    set(185, "[d]   ");
    set(186, "Left air ...");
    set(187, "Right air ..");
    set(190, "       d  lambda       R");
    set(191, "       mu       sd  CP  WC   WM  WA   ");
    set(192, "     [m]  [W/mK] [m2K/W]");
    set(193, "      [-]      [m]   [kg/m3]    ");
    set(194, "Largest W .................:");
    set(195, "Largest Wi ................:");
    set(196, "At the start ..............:");
    set(197, "At the end of year ......");
    set(198, " Dries out.  ");
    set(199, " Accumulates.  ");
    MessageTable table;
    table.loadLines(lines);
    return table;
}

struct ReportFixture {
    VirtualConsole console;
    CapturePrinter printer;
    Settings settings;
    MessageTable messages = reportMessages();
    // Members are built in the order written, so console, printer, settings and messages have to
    // stay above the channel and the context that are built from them.
    ReportChannel channel{console, printer, settings};
    ReportContext out{channel, messages, settings};

    // bit i-1 of a mask selects report i
    void select(int screenMask, int printerMask) {
        settings.SI = screenMask;
        settings.PI = printerMask;
        // The flags are derived from the masks, so this call must follow both assignments.
        flagsFromMasks(settings);
    }

    // What the screen received since the last call, line by line, without
    // the waits for the next page (counted in pagesWaited).
    std::vector<std::string> screenLines() {
        std::string text = console.takeWritten();
        const std::string prompt = std::string(kNextPagePrompt) + "\r";
        pagesWaited = 0;
        for (std::size_t at; (at = text.find(prompt)) != std::string::npos; ++pagesWaited) text.erase(at, prompt.size());
        return split(text, "\n");
    }
    int pagesWaited = 0;
    std::vector<std::string> printerLines() {
        std::string b;
        b.swap(printer.bytes);
        return split(b, "\r\n");
    }
    static std::vector<std::string> split(const std::string& text, const std::string& end) {
        std::vector<std::string> lines;
        std::size_t from = 0;
        for (std::size_t at; (at = text.find(end, from)) != std::string::npos; from = at + end.size())
            lines.push_back(text.substr(from, at - from));
        if (from < text.size()) lines.push_back(text.substr(from));
        return lines;
    }
};

// Reports count from 1: report 3 gives 1 << 2, that is 4.
constexpr int bit(int report) { return 1 << (report - 1); }

inline const std::string kRule(79, '_');

} // namespace vaprix::test
