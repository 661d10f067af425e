#include "diagrams/profile_diagrams.h"

#include "diagrams/diagram_frame.h"
#include "model/saturation.h"
#include "reports/report_context.h"
#include "platform/cp437.h"
#include "reports/report_messages.h"

#include <algorithm>
#include <string>

namespace vaprix {

namespace {

constexpr int kInnerDots = 50;          // dots of a dotted interface line
constexpr int kPanelsPerSheet = 12, kPanelColumns = 4;
constexpr int kLowestTemperature = -20; // [C] first tick of a temperature scale
constexpr int kLowestLabel = -10;       // [C] the first labelled one
// A pressure scale of more ticks than a page has dots only blackens it (a
// period of some hundred degrees); the ticks stop there.
constexpr long long kMostTicks = 10000;
constexpr char kDegree = '\xF8';

std::string degreeCaption() { return std::string("[") + kDegree + "C]"; }

int subLayers(const RunState& state) { return std::clamp(state.subLayerCount, 0, kMaxSubLayers); }

bool lastStep(const BoundaryConditions& b, int year, int period, int step) {
    return year == b.NC && period == b.P && step == b.NS;
}

// Layer k's name at its left face, staggered over five rows below the
// construction, for rows `rowHeight` apart.
void drawLayerNames(GraphicsLayer& g, const Construction& c, double base, double rowHeight) {
    double x = 0;
    for (int k = 1; k <= std::min(c.N, kMaxLayers); ++k) {
        // Names 1 to 5 take rows 1 to 5 and name 6 starts again in row 1, so the names of thin
        // neighbouring layers do not run into each other.
        const int r = (k - 1) % 5 + 1;
        g.DrawText(x, base - r * rowHeight, c.layerNames[k]);
        x += c.layers[k].DI;
    }
}

} // namespace

void drawProfileOutline(GraphicsLayer& g, const DiagramRun& run) {
    const double T = thickness(run), P = run.pressureAxisMax;
    const RunState& st = run.state;
    // the surfaces
    g.DrawLine(0, 0, 0, P);
    g.DrawLine(T, 0, T, P);
    // the interfaces inside
    double x = 0;
    for (int j = 1; j <= subLayers(st) - 1; ++j) {
        x += st.subLayers[j].d;
        if (st.subLayers[j + 1].layer != st.subLayers[j].layer) {
            g.DrawLine(x, 0, x, P);
        } else {
            // Each dot is a line of no length. The dots are P / 50 apart, so with P = 2000 they
            // stand at 40, 80 and so on up to 2000.
            for (int k = 1; k <= kInnerDots; ++k) g.DrawLine(x, k * P / kInnerDots, x, k * P / kInnerDots);
        }
    }
    // the bottom and top of the scale
    g.DrawLine(0, 0, T, 0);
    g.DrawLine(0, P, T, P);
}

void drawPressureLines(GraphicsLayer& g, const DiagramRun& run) {
    const RunState& st = run.state;
    double x = 0;
    for (int j = 1; j <= subLayers(st); ++j) {
        const double d = st.subLayers[j].d;
        // Interfaces j and j + 1 are the left and right faces of sub-layer j, so n sub-layers read
        // interfaces 1 to n + 1. Style 2 stays selected after the last pass.
        g.SelectLineStyle(1);
        g.DrawLine(x, st.interfaces[j].p, x + d, st.interfaces[j + 1].p);
        g.SelectLineStyle(2);
        g.DrawLine(x, st.interfaces[j].ps, x + d, st.interfaces[j + 1].ps);
        x += d;
    }
}

void drawProfileBody(GraphicsLayer& g, const DiagramRun& run) {
    drawProfileOutline(g, run);
    drawPressureLines(g, run);
}

void drawProfileDiagram(DiagramContext& context, const DiagramRun& run, int year, int period, int step) {
    if (!diagramDrawable(context, kProfileDiagramReport, run)) return;
    const double T = thickness(run), P = run.pressureAxisMax;
    // device and frame
    if (!openDiagram(context, kProfileDiagramReport, {-T / 4, 5 * T / 4, -P / 3, 4 * P / 3})) return;
    GraphicsLayer& g = context.graphics;
    MessageTable& m = context.messages;
    const Project& project = run.project;

    // titles
    g.DrawText(0, 3.8 * P / 3, labelled(m, kMsgReportLabel, rightTrimMessage(m, kMsgProfileDiagramTitle)));
    g.DrawText(0, 3.6 * P / 3, labelled(m, kMsgConstructionFileLabel, nameToCp437(project.construction.fileName)));
    g.DrawText(0, 3.4 * P / 3, labelled(m, kMsgBoundaryFileLabel, nameToCp437(project.boundary.fileName)));
    const std::string& periodName =
        period >= 1 && period <= kMaxPeriods ? project.boundary.periods[period].name : std::string();
    std::string when = trimMessage(m, kMsgYear) + whole(year, 2) + " " + trimMessage(m, kMsgPeriod) + whole(period, 2) +
                       " (" + periodName + ")" + " " + trimMessage(m, kMsgStep) + whole(step, 2);
    g.DrawText(0, 3.2 * P / 3, when.substr(0, 60));

    drawPressureTemperatureScales(g, T, P, saturationPressure);

    // the construction, its layer names and the pressure lines
    drawProfileOutline(g, run);
    g.SetTextAlign(2);
    drawLayerNames(g, project.construction, P / 50, P / 16);
    drawPressureLines(g, run);

    // closed: on the screen after a key, on the printer by the page rule
    finishDiagram(context, kProfileDiagramReport);
}

int panelPlace(const BoundaryConditions& b, int year, int period, int step) {
    // Counts steps from the start of the run. With NS = 10 and P = 3, step 5 of period 1 in year 2
    // is 0 + 5 + 30 = 35, which gives place 11. A remainder of 0 is place 12. The long long
    // factors keep a long run from overflowing int.
    const long long k = ((period - 1) * static_cast<long long>(b.NS) + step +
                         (year - 1) * static_cast<long long>(b.P) * b.NS) % kPanelsPerSheet;
    return k == 0 ? kPanelsPerSheet : static_cast<int>(k);
}

bool openProfileSheet(DiagramContext& context, const DiagramRun& run) {
    const double T = thickness(run), P = run.pressureAxisMax;
    if (!openDiagram(context, kProfileSheetReport, {-T / 4, 5 * T / 4, -P / 3, 4 * P / 3})) return false;
    context.openReport = kProfileSheetReport;
    GraphicsLayer& g = context.graphics;
    MessageTable& m = context.messages;
    g.DrawText(0, 3.8 * P / 3, labelled(m, kMsgReportLabel, rightTrimMessage(m, kMsgProfileSheetTitle)));
    g.DrawText(0, 3.6 * P / 3, trimMessage(m, kMsgProfileSheetSubtitle));
    g.DrawText(0, 3.4 * P / 3, labelled(m, kMsgConstructionFileLabel, nameToCp437(run.project.construction.fileName)));
    g.DrawText(0, 3.2 * P / 3, labelled(m, kMsgBoundaryFileLabel, nameToCp437(run.project.boundary.fileName)));
    return true;
}

void closeProfileSheet(DiagramContext& context) {
    // Cleared so that a later panel cannot draw on the finished sheet before a new place 1 opens
    // the next.
    context.openReport = 0;
    finishDiagram(context, kProfileSheetReport);
}

void drawProfilePanel(DiagramContext& context, const DiagramRun& run, int year, int period, int step) {
    if (!diagramDrawable(context, kProfileSheetReport, run)) return;
    const BoundaryConditions& b = run.project.boundary;
    const double T = thickness(run), P = run.pressureAxisMax;
    GraphicsLayer& g = context.graphics;

    // the place on the sheet; the first opens it
    const int k = panelPlace(b, year, period, step);
    if (k == 1 && !openProfileSheet(context, run)) return;
    if (context.openReport != kProfileSheetReport) return;

    // the window that puts 0..T x 0..Ptop into its place
    const int c = (k - 1) % kPanelColumns, r = (k - 1) / kPanelColumns;
    // Each window is 7.58 T wide and 5 P high, so all panels share one scale; only the origin
    // moves, by 4T / 3 a column and 4P / 3 a row. Place 6 (c = 1, r = 1) gets x from -2.58 T to 5
    // T and y from -5P / 3 to 10P / 3. Moving the window left or up puts the panel further right
    // or down.
    g.SetWindow(-(5 * T / 4 + (4 * T / 3) * c), (4 * T / 3) * ((12 - k) % 4 + 1) + T,
                -P / 3 - (4 * P / 3) * ((12 - k) / 4), 2 * P + (4 * P / 3) * r);

    // the profile and its step
    g.SelectLineStyle(1);
    drawProfileBody(g, run);
    // drawPressureLines left style 2 selected, which would otherwise carry over to the scales
    // below.
    g.SelectLineStyle(1);
    g.SetTextAlign(3);
    g.DrawText(0, -P / 12, whole(year, 3) + "/" + whole(period, 3) + "/" + whole(step, 3));

    // the pressure scale on the first column
    if (k % kPanelColumns == 1) {
        g.DrawLine(-T / 3, 0, -T / 3, P);
        for (long long q = 0, n = 0; q <= P && n <= kMostTicks; q += 500, ++n) {
            if (q % 1000 == 0) {
                g.DrawLine(-T / 3, q, -T / 3 + T / 12, q);
                g.SetTextAlign(8);
                g.DrawText(-4 * T / 9, q, whole(q, 5));
            } else {
                g.DrawLine(-T / 3, q, -T / 3 + T / 24, q);
            }
        }
    }
    // Place 1 has just drawn the scale, so alignment 8 from its labels still holds here.
    if (k == 1) g.DrawText(-4 * T / 9, 5 * P / 4, " [Pa]");

    // the temperature scale on the last column and on the run's last step
    const bool last = lastStep(b, year, period, step);
    // A run can end before its row reaches column 4, so the last step's panel carries the scale
    // itself.
    if (k % kPanelColumns == 0 || last) {
        g.DrawLine(4 * T / 3, 0, 4 * T / 3, P);
        for (int theta = kLowestTemperature; saturationPressure(theta) <= P; theta += 5) {
            const double h = saturationPressure(theta);
            if (theta % 10 == 0) {
                g.DrawLine(4 * T / 3 - T / 12, h, 4 * T / 3, h);
                if (theta >= kLowestLabel) {
                    g.SetTextAlign(2);
                    g.DrawText(13 * T / 9, h, whole(theta, 5));
                }
            } else if (theta >= 0) {
                g.DrawLine(4 * T / 3 - T / 24, h, 4 * T / 3, h);
            }
        }
    }
    if (k == 4) {
        g.SetTextAlign(2);
        g.DrawText(13 * T / 9, 5 * P / 4, " " + degreeCaption());
    }

    // a full sheet, or the run's last step, closes it
    if (k == kPanelsPerSheet || last) closeProfileSheet(context);
}

} // namespace vaprix
