#include "diagrams/moisture_bars.h"

#include "diagrams/diagram_frame.h"
#include "model/number_text.h"
#include "reports/report_context.h"
#include "reports/report_messages.h"
#include "ui/text_helpers.h"
#include "platform/cp437.h"

#include <algorithm>
#include <cmath>

namespace vaprix {

namespace {

constexpr double kBottom = -3, kTop = 2;   // log10 of 0.001 and 100 kg/m2
// At this content log10 is -3, the bottom of the plot, so a bar would have no height; the test
// against it also keeps zero away from the logarithm.
constexpr double kLeast = 0.001;           // [kg/m2] no bar up to this
constexpr double kTimeAxis = -3.5;

struct ReferenceLevel {
    double value;   // [kg/m2]
    int style;
    const char* label;
};
constexpr ReferenceLevel kReferenceLevels[] = {{0.05, 3, "A:0.05"}, {0.15, 4, "B:0.15"}, {0.5, 5, "C:0.50"}};

// Both scales with their decade ticks, the left one labelled.
void drawLogScales(GraphicsLayer& g, double D) {
    // Both scales stand D/13 outside the plot, and their ticks point inward.
    const double left = -D / 13, right = 14 * D / 13;
    g.DrawLine(left, kBottom, left, kTop);
    g.DrawLine(right, kBottom, right, kTop);
    // Five decades start at 0.001, 0.01, 0.1, 1 and 10. The last tick of the loop is 9 * 10 = 90,
    // so the tops at 100 are drawn after it.
    for (int decade = -3; decade <= 1; ++decade) {
        const double v = std::pow(10.0, decade);
        for (int m = 1; m <= 9; ++m) {
            const double h = std::log10(m * v);
            const double L = m == 1 ? 24 : 48;
            g.DrawLine(left, h, left + D / L, h);
            g.DrawLine(right, h, right - D / L, h);
            // the bottom decade is captioned separately
            if (m == 1 && decade > -3) {
                // Two decimals suit 0.01 to 10.00, but 0.001 would come out as 0.00.
                g.SetTextAlign(8);
                g.DrawText(-D / 11, std::log10(v), formatFixed(v, 5, 2));
            }
        }
    }
    g.DrawLine(left, kTop, left + D / 24, kTop);
    g.DrawLine(right, kTop, right - D / 24, kTop);
}

// The time axis below the plot, ticks u apart, every fifth labelled.
void drawTimeAxis(GraphicsLayer& g, double D) {
    g.DrawLine(0, kTimeAxis, D, kTimeAxis);
    const double u = dayTickSpacing(D);
    // Each position is i * u rather than a running sum, so rounding does not build up. With D =
    // 365 and u = 20 the last tick is i = 18 at 360 days, and labels stand at 0, 100, 200 and 300.
    for (int i = 0; i * u <= D; ++i) {
        const double t = i * u;
        if (i % 5 == 0) {
            g.DrawLine(t, kTimeAxis, t, -3.2);
            g.SetTextAlign(6);
            std::string label = formatFixed(t, 5, 0);
            trimBoth(label);
            g.DrawText(t, -3.7, label);
        } else {
            g.DrawLine(t, kTimeAxis, t, -3.35);
        }
    }
}

// A bar per step for W, then the dashed one for Wi over it.
void drawBars(GraphicsLayer& g, const DiagramRun& run) {
    const BoundaryConditions& b = run.project.boundary;
    const History& h = run.state.history;
    // The history is indexed from 1, so step k is drawn only up to this bound; a longer run has an
    // empty stretch on the right.
    const long long recorded = std::min<long long>(run.historySteps, kHistoryLength);
    double x = 0;
    long long k = 0;
    for (int y = 1; y <= b.NC; ++y)
        for (int p = 1; p <= std::min(b.P, kMaxPeriods); ++p)
            for (int s = 1; s <= b.NS; ++s) {
                ++k;
                const double x0 = x;
                // Steps within a period are equally long, but periods differ: 31 days in 300 steps
                // give bars 0.103 days wide.
                x += b.periods[p].D / b.NS;
                if (k > recorded) continue;
                if (h.W[k] > kLeast) {
                    g.SelectLineStyle(1);
                    g.DrawRect(x0, kBottom, x, barHeight(h.W[k]));
                }
                if (h.Wi[k] > kLeast) {
                    g.SelectLineStyle(2);
                    g.DrawRect(x0, kBottom, x, barHeight(h.Wi[k]));
                }
            }
}

} // namespace

// Below the cap the result is log10 w, so 0.1 gives -1 and 250 gives 2. There is no lower limit
// here: the caller must pass w above 0, as drawBars does with kLeast.
double barHeight(double w) { return w >= 100 ? kTop : std::log10(w); }

void drawMoistureBars(DiagramContext& context, const DiagramRun& run) {
    if (!diagramDrawable(context, kHistoryDiagramReport, run)) return;
    const double D = runDays(run);
    // device, frame and the plot area
    if (!openDiagram(context, kHistoryDiagramReport, {-D / 4, 5 * D / 4, -14.0 / 3, 11.0 / 3})) return;
    GraphicsLayer& g = context.graphics;
    MessageTable& m = context.messages;
    g.DrawRect(0, kBottom, D, kTop);

    // titles
    g.SetTextAlign(2);
    g.SetTextSize(1);
    g.DrawText(0, 3.33, labelled(m, kMsgReportLabel, rightTrimMessage(m, kMsgHistoryTitle)));
    g.DrawText(0, 3, blanks(20) + trimMessage(m, kMsgHistorySubtitle));
    g.DrawText(0, 2.67, labelled(m, kMsgConstructionFileLabel, nameToCp437(run.project.construction.fileName)));
    g.DrawText(0, 2.33, labelled(m, kMsgBoundaryFileLabel, nameToCp437(run.project.boundary.fileName)));

    // legend
    g.DrawText(0.9 * D, 2.67, "W :");
    g.SelectLineStyle(1);
    g.DrawLine(D, 2.67, 1.2 * D, 2.67);
    g.DrawText(0.9 * D, 2.33, "Wi:");
    g.SelectLineStyle(2);
    g.DrawLine(D, 2.33, 1.2 * D, 2.33);
    g.SelectLineStyle(1);

    // the two logarithmic scales
    drawLogScales(g, D);

    // captions of the scale
    g.SetTextAlign(8);
    g.DrawText(-D / 13, 2.33, "[kg/m2]");
    g.DrawText(-D / 11, kTop, ">=100");
    g.DrawText(-D / 11, kBottom, "<=.001");

    // reference levels
    g.SetTextAlign(2);
    for (const ReferenceLevel& level : kReferenceLevels) {
        const double h = std::log10(level.value);
        g.SelectLineStyle(level.style);
        g.DrawLine(0, h, D, h);
        g.DrawText(1.1 * D, h, level.label);
    }
    g.SelectLineStyle(1);

    // the time axis and its caption
    drawTimeAxis(g, D);
    g.SetTextAlign(7);
    g.DrawText(D, -4.2, trimMessage(m, kMsgDayCaption));

    // the bars, or what the verdict says instead
    const CondensationVerdict verdict = run.state.verdict;
    if (verdict == kMoistureHeld) {
        drawBars(g, run);
    } else {
        g.SetTextAlign(5);
        g.DrawText(D / 2, 1, trimMessage(m, verdict == kCondensationOnly ? kMsgCondensationBelowLimit : kMsgNoCondensation));
    }

    // closed: on the screen after a key, on the printer by the page rule
    finishDiagram(context, kHistoryDiagramReport);
}

} // namespace vaprix
