#pragma once
// The vapour-pressure profile through the construction: p solid and ps
// dotted over the thickness, a pressure scale on the left and a temperature
// scale on the right whose ticks sit at the saturation pressure of each
// temperature. Report 5 draws one page at the run's periodic steps; report
// 6 a sheet of twelve small profiles, one for every step.
#include "diagrams/diagram_context.h"

namespace vaprix {

// Both reports, in the world coordinates 0..T by 0..Ptop:
// the outline (surfaces, interfaces solid between layers and dotted inside a
// layer cut into sub-layers, the lines at 0 and Ptop) ...
void drawProfileOutline(GraphicsLayer& g, const DiagramRun& run);
// ... and the two pressure lines, p in line style 1 and ps in style 2.
void drawPressureLines(GraphicsLayer& g, const DiagramRun& run);
void drawProfileBody(GraphicsLayer& g, const DiagramRun& run);

// Report 5: one full page for (year, period, step).
void drawProfileDiagram(DiagramContext& context, const DiagramRun& run, int year, int period, int step);

// Report 6: the panel of (year, period, step) in its place 1..12 of the
// sheet; place 1 opens a sheet, place 12 or the run's last step closes it.
void drawProfilePanel(DiagramContext& context, const DiagramRun& run, int year, int period, int step);
// Opening returns false when the sheet cannot be drawn.
bool openProfileSheet(DiagramContext& context, const DiagramRun& run);
void closeProfileSheet(DiagramContext& context);

// The place 1..12 of a step's panel on its sheet.
int panelPlace(const BoundaryConditions& boundary, int year, int period, int step);

} // namespace vaprix
