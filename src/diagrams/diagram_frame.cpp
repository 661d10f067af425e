/*
 * Opens, ends and refuses the diagrams of a run, leaving a diagram only its own drawing. A diagram
 * asks diagramDrawable, then calls openDiagram, draws, and closes with finishDiagram; false from
 * either of the first two means it draws nothing and skips the ending. Both failures go through
 * noteOnce, whose refusalShown flags live in the context for one run and keep a report from
 * repeating its note or its key wait.
 */
#include "diagrams/diagram_frame.h"

#include "reports/report_context.h"

#include <cmath>
#include <cstdio>

namespace vaprix {

namespace {

constexpr int kLabelledMessageLength = 20;

// The printer flag wins when both are set, as in openDiagram, so then no picture on the screen
// needs a wait.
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
        // The empty text writes no line but still marks the report as refused and makes its key
        // wait.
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
    // The wait has to come before the device is closed and the screen cleared, or the picture
    // would vanish unseen.
    if (screenOnly(context.settings, report)) waitForKey(console);
    context.graphics.CloseGraphics();
    console.clearScreen();
    context.channel.ejectDiagramPage(report);
}

bool diagramDrawable(DiagramContext& context, int report, const DiagramRun& run) {
    const bool overThickness = report != kHistoryDiagramReport;
    const bool overTime = report == kTimeDiagramReport || report == kHistoryDiagramReport;
    const double T = thickness(run), D = runDays(run);
    // An infinite thickness would pass the test against 0 alone and give a window without usable
    // limits.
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
        if (console.whereX() != 1) console.write("\n");
        console.writeLine(text);
    }
    if (screenOnly(context.settings, report)) waitForKey(console);
}

std::string labelled(MessageTable& messages, int n, std::string_view text) {
    return cutMessage(messages, n, kLabelledMessageLength) + std::string(text);
}

std::string whole(long long value, int width) { return rightAligned(std::to_string(value), width); }

double thickness(const DiagramRun& run) { return run.project.construction.sumD; }

double runDays(const DiagramRun& run) { return run.state.history.netCond[0]; }

double dayTickSpacing(double days) {
    // For 365 days log10 is 2.56, truncated to 2, so the spacing is 1000 / 50 = 20 days. The
    // logarithm needs days above 0, which diagramDrawable ensures for the time diagrams.
    return std::pow(10.0, std::trunc(std::log10(days)) + 1) / 50;
}

} // namespace vaprix
