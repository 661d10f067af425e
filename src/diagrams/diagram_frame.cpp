/*
 * Sets up and closes the device for a report's diagram, turns down runs that give an axis no
 * length, and draws the pressure and temperature scales. openDiagram and finishDiagram enclose the
 * drawing and decide by the same report flags. A refusal and a failed opening both go through
 * noteOnce, which shares one flag per report in the context, so a report explains itself at most
 * once.
 */
#include "diagrams/diagram_frame.h"

#include "reports/report_context.h"

#include <cmath>
#include <cstdio>

namespace vaprix {

namespace {

constexpr int kLabelledMessageLength = 20;

// With both flags set openDiagram takes the printer, so there is no picture on the screen to wait
// for.
bool screenOnly(const Settings& settings, int report) {
    return settings.reports.screen[report] && !settings.reports.printer[report];
}

std::string refusal(int report, const char* why) {
    char text[96];
    std::snprintf(text, sizeof text, "Report %d is not %s: %s.", report,
                  report == kStripChartReport ? "printed" : "drawn", why);
    return text;
}

} // namespace

bool openDiagram(DiagramContext& context, int report, const WorldWindow& window) {
    GraphicsLayer& g = context.graphics;
    g.SelectDevice(context.settings.reports.printer[report] ? kGraphicsPrinter : kGraphicsScreen);
    if (!g.OpenGraphics()) {
        // The empty text writes nothing: the call waits for a key if the report goes to the screen
        // alone, and uses up the report's one note.
        noteOnce(context, report, {});
        return false;
    }
    g.SetPen(1);
    g.SetWindow(window.x1, window.x2, window.y1, window.y2);
    g.DrawRect(window.x1, window.y1, window.x2, window.y2);
    g.SetTextAlign(2);
    g.SetTextSize(1);
    return true;
}

void finishDiagram(DiagramContext& context, int report) {
    Console& console = context.channel.console();
    // The wait comes while the device is still open, before closing it and clearing the console
    // end the view.
    if (screenOnly(context.settings, report)) context.channel.waitForKey();
    context.graphics.CloseGraphics();
    console.clearScreen();
    context.channel.ejectDiagramPage(report);
}

bool diagramDrawable(DiagramContext& context, int report, const DiagramRun& run) {
    // The history diagram needs only a duration, the time diagram both, the others only a
    // thickness. Thickness is tested first, so a time diagram lacking both names that alone.
    const bool overThickness = report != kHistoryDiagramReport;
    const bool overTime = report == kTimeDiagramReport || report == kHistoryDiagramReport;
    const double T = thickness(run), D = runDays(run);
    if (overThickness && !(std::isfinite(T) && T > 0)) {
        noteOnce(context, report, refusal(report, "the layers have no thickness"));
        return false;
    }
    if (overTime && !(std::isfinite(D) && D > 0)) {
        noteOnce(context, report, refusal(report, "the run lasts no time"));
        return false;
    }
    return true;
}

void noteOnce(DiagramContext& context, int report, std::string_view text) {
    if (context.refusalShown[report]) return;
    context.refusalShown[report] = true;
    Console& console = context.channel.console();
    if (!text.empty()) {
        // Ends a half-written line, so that the note starts in column 1.
        if (console.whereX() != 1) console.write("\n");
        console.writeLine(text);
    }
    if (screenOnly(context.settings, report)) context.channel.waitForKey();
}

std::string labelled(MessageTable& messages, int n, std::string_view text) {
    return cutMessage(messages, n, kLabelledMessageLength) + std::string(text);
}

std::string whole(long long value, int width) { return rightAligned(std::to_string(value), width); }

double thickness(const DiagramRun& run) { return run.project.construction.sumD; }

double runDays(const DiagramRun& run) { return run.state.history.netCond[0]; }

double dayTickSpacing(double days) {
    // A fiftieth of the next power of ten: 365 days give 1000 / 50 = 20, 30 days give 2. Below one
    // day trunc rounds towards zero, so 0.5 gets 0.2, as 5 does. days must be above 0.
    return std::pow(10.0, std::trunc(std::log10(days)) + 1) / 50;
}

void drawPressureTemperatureScales(GraphicsLayer& g, double width, double P,
                                   const std::function<double(double)>& psat) {
    // A scale of more ticks than a page has dots only blackens it (a period
    // of some hundred degrees); the ticks stop there.
    constexpr long long kMostTicks = 10000;
    constexpr int kLowestTemperature = -20; // [C] first tick of the temperature scale
    constexpr int kLowestLabel = -10;       // [C] the first labelled one
    constexpr char kDegree = '\xF8';
    const double left = -width / 13;
    g.DrawLine(left, 0, left, P);
    // For P = 1200 the ticks run from 0 to 1200, with long, labelled ones at 0, 500 and 1000.
    for (long long q = 0, n = 0; q <= P && n <= kMostTicks; q += 100, ++n) {
        if (q % 500 == 0) {
            g.DrawLine(left, q, left + width / 24, q);
            g.SetTextAlign(8);
            g.DrawText(-width / 11, q, whole(q, 5));
        } else {
            g.DrawLine(left, q, left + width / 48, q);
        }
    }
    const double right = 14 * width / 13;
    g.DrawLine(right, 0, right, P);
    // Each degree stands at the height of its saturation pressure, so the ticks spread as psat
    // steepens. Only psat passing P ends the loop, so it must rise that far. The ticks at -20 and
    // -15 carry no label, and single degrees start at -9.
    for (int theta = kLowestTemperature; psat(theta) <= P; ++theta) {
        const double h = psat(theta);
        if (theta % 5 == 0) {
            g.DrawLine(right - width / 24, h, right, h);
            if (theta >= kLowestLabel) {
                g.SetTextAlign(2);
                g.DrawText(12 * width / 11, h, whole(theta, 4));
            }
        } else if (theta >= kLowestLabel) {
            g.DrawLine(right - width / 48, h, right, h);
        }
    }
    g.SetTextAlign(8);
    g.DrawText(-width / 11, 3.2 * P / 3, "[Pa]");
    g.SetTextAlign(2);
    g.DrawText(12 * width / 11, 3.2 * P / 3, std::string("[") + kDegree + "C]");
}

} // namespace vaprix
