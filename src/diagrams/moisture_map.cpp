/*
 * Draws one page step by step while a simulation runs, with thickness across and days upward. The
 * start call opens the device, draws titles, scales and layer boundaries, and sets the context's
 * open report. Each step then adds its band between its start and end time, straight from the
 * current run state, and the finish call adds a verdict text if needed and closes the device. The
 * step and finish calls return at once unless that open report is this one, so a page that could
 * not be opened stays undrawn. Thickness and run length are computed afresh in each call and must
 * not change in between, or the bands leave their scales.
 */
#include "diagrams/moisture_map.h"

#include "diagrams/diagram_frame.h"
#include "model/number_text.h"
#include "reports/report_context.h"
#include "platform/cp437.h"
#include "reports/report_messages.h"

#include <algorithm>

namespace vaprix {

namespace {

// The margin keeps a content equal to WC but for rounding on the dotted side.
constexpr double kWetter = 1e-9;       // [kg/m3] above WC: hatched solid
constexpr double kHatchParts = 240;    // hatch lines D/240 apart
constexpr double kMarkWidth = 128;     // an interface mark is T/64 wide
constexpr double kLabelGap = 30;       // step labels at least D/30 apart

int subLayers(const RunState& state) { return std::clamp(state.subLayerCount, 0, kMaxSubLayers); }

// The mark fills the middle third of the step, centred on x: for t0 = 3 and t1 = 6 it reaches from
// 4 to 5, so marks of successive steps stay apart.
void drawMark(GraphicsLayer& g, double x, double T, double t0, double t1) {
    g.DrawRect(x - T / kMarkWidth, (2 * t0 + t1) / 3, x + T / kMarkWidth, (2 * t1 + t0) / 3);
}

// The step scale: a tick at the end of every step, long at the end of a
// period; a label where D/30 days have passed since the last one.
void drawStepScale(GraphicsLayer& g, const BoundaryConditions& b, double T, double D) {
    const double axis = -T / 13;
    g.DrawLine(axis, 0, axis + T / 24, 0);
    // Far enough below zero that the first step always gets its label.
    double t = 0, last = -1e10;
    for (int y = 1; y <= b.NC; ++y)
        for (int p = 1; p <= std::min(b.P, kMaxPeriods); ++p)
            for (int s = 1; s <= b.NS; ++s) {
                // Tested before t advances, so a label stands at its step's start. With D = 60 the
                // gap is 2 days, and steps of one day are labelled at 0, 2, 4.
                if (t - last >= D / kLabelGap) {
                    g.SetTextAlign(7);
                    g.DrawText(axis, t, stepLabel(y, p, s));
                    last = t;
                }
                t += b.periods[p].D / b.NS;
                g.DrawLine(axis, t, axis + (s == b.NS ? T / 24 : T / 48), t);
            }
}

// The day scale: ticks u apart, every fifth long and labelled.
void drawDayScale(GraphicsLayer& g, double T, double D) {
    // For D = 365 u is 20 days, which puts labels at 0, 100, 200 and 300.
    const double axis = 14 * T / 13, u = dayTickSpacing(D);
    for (int i = 0; i * u <= D; ++i) {
        const double v = i * u;
        if (i % 5 == 0) {
            g.DrawLine(axis, v, axis - T / 24, v);
            g.SetTextAlign(2);
            g.DrawText(axis, v, formatFixed(v, 5, 0));
        } else {
            g.DrawLine(axis, v, axis - T / 48, v);
        }
    }
}

} // namespace

// Step (1, 2, 3) gives " 1 2 3"; a year of 100 takes three columns, and the cut then drops the
// step's last digit.
std::string stepLabel(int year, int period, int step) {
    return (whole(year, 2) + whole(period, 2) + whole(step, 2)).substr(0, 6);
}

void startHistoryDiagram(DiagramContext& context, const DiagramRun& run) {
    if (!diagramDrawable(context, kTimeDiagramReport, run)) return;
    const double T = thickness(run), D = runDays(run);
    // device, frame and window: the thickness across, the days upwards
    if (!openDiagram(context, kTimeDiagramReport, {-T / 4, 5 * T / 4, -D / 3, 4 * D / 3})) return;
    context.openReport = kTimeDiagramReport;
    GraphicsLayer& g = context.graphics;
    MessageTable& m = context.messages;
    const Construction& c = run.project.construction;
    const RunState& st = run.state;

    // titles
    g.DrawText(0, 3.8 * D / 3, labelled(m, kMsgReportLabel, rightTrimMessage(m, kMsgMoistureMapTitle)));
    g.DrawText(0, 3.6 * D / 3, blanks(20) + rightTrimMessage(m, kMsgMoistureMapSubtitle));
    g.DrawText(0, 3.4 * D / 3, labelled(m, kMsgConstructionFileLabel, nameToCp437(c.fileName)));
    g.DrawText(0, 3.2 * D / 3, labelled(m, kMsgBoundaryFileLabel, nameToCp437(run.project.boundary.fileName)));

    // the scales
    g.DrawLine(-T / 13, 0, -T / 13, D);
    g.DrawLine(14 * T / 13, 0, 14 * T / 13, D);
    drawStepScale(g, run.project.boundary, T, D);
    drawDayScale(g, T, D);

    // captions
    g.SetTextAlign(8);
    g.DrawText(-T / 13, 3.2 * D / 3, trimMessage(m, kMsgStepAxisCaption));
    g.SetTextAlign(2);
    g.DrawText(14 * T / 13, 3.2 * D / 3, trimMessage(m, kMsgDayCaption));

    // the surfaces and the layer boundaries, no lines inside a layer
    g.DrawLine(0, 0, 0, D);
    g.DrawLine(T, 0, T, D);
    double x = 0;
    // Stops one short because each sub-layer is compared with the next; x is the right face of
    // sub-layer j.
    for (int j = 1; j <= subLayers(st) - 1; ++j) {
        x += st.subLayers[j].d;
        if (st.subLayers[j + 1].layer != st.subLayers[j].layer) g.DrawLine(x, 0, x, D);
    }
    g.DrawLine(0, 0, T, 0);
    g.DrawLine(0, D, T, D);

    // layer names, staggered below as in the profile diagram
    g.SetTextAlign(2);
    double left = 0;
    for (int k = 1; k <= std::min(c.N, kMaxLayers); ++k) {
        // Rows run 1 to 5 and start over, so layer 6 shares row 1 with layer 1. Row 5 lies at
        // about -0.29 D, still inside the window's bottom of -D/3.
        const int r = (k - 1) % 5 + 1;
        g.DrawText(left, D / 50 - r * D / 16, c.layerNames[k]);
        left += c.layers[k].DI;
    }
}

void drawHistoryStep(DiagramContext& context, const DiagramRun& run, double t0, double t1) {
    if (context.openReport != kTimeDiagramReport) return;
    GraphicsLayer& g = context.graphics;
    const RunState& st = run.state;
    const double T = thickness(run), D = runDays(run);
    double x = 0;
    for (int j = 1; j <= subLayers(st); ++j) {
        const SubLayer& sub = st.subLayers[j];
        if (sub.w > 0) {
            g.SelectLineStyle(1);
            g.DrawRect(x, t0, x + sub.d, t1);
            const int layer = std::clamp(sub.layer, 0, kMaxLayers);
            g.SelectLineStyle(sub.w - st.materials[layer].WC > kWetter ? 1 : 2);
            // The first line lies on t0, so even a step shorter than the spacing shows one. With D
            // = 360 the lines are 1.5 days apart, and a 5-day step gets four.
            for (int i = 0; t0 + i * (D / kHatchParts) <= t1; ++i) {
                const double y = t0 + i * (D / kHatchParts);
                g.DrawLine(x, y, x + sub.d, y);
            }
        }
        // Interface j is at the left face of sub-layer j, so its mark must come before x advances.
        if (st.interfaces[j].stored > 0) drawMark(g, x, T, t0, t1);
        x += sub.d;
    }
    const int NI = std::clamp(st.interfaceCount, 0, kMaxInterfaceSlots);
    // After the loop x is the right face of the last sub-layer, where the last interface is
    // marked.
    if (NI > 0 && st.interfaces[NI].stored > 0) drawMark(g, x, T, t0, t1);
}

void finishHistoryDiagram(DiagramContext& context, const DiagramRun& run) {
    if (context.openReport != kTimeDiagramReport) return;
    GraphicsLayer& g = context.graphics;
    MessageTable& m = context.messages;
    const double T = thickness(run), D = runDays(run);
    if (run.state.verdict == kCondensationOnly || run.state.verdict == kNoCondensation) {
        g.SetTextAlign(5);
        g.DrawText(T / 2, D / 2, trimMessage(m, run.state.verdict == kCondensationOnly ? kMsgCondensationBelowLimit : kMsgNoCondensation));
    }
    // Once this is cleared, a further step or finish call does nothing until a new page is
    // started.
    context.openReport = 0;
    finishDiagram(context, kTimeDiagramReport);
}

} // namespace vaprix
