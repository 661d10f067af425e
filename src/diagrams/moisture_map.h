#pragma once
// Report 8, the moisture map: the construction's thickness across and the
// run's time upward. After every step the wet sub-layers of that step are
// drawn as a hatched band (solid above the critical content WC, dotted up
// to it) and the interfaces holding condensate as small marks, so the
// finished page shows where and when the construction was wet.
#include "diagrams/diagram_context.h"

namespace vaprix {

// Before the first step of the pass: frame, titles, the step and day
// scales, the layer boundaries and names.
void startHistoryDiagram(DiagramContext& context, const DiagramRun& run);
// After every step, t0 and t1 its start and end [days].
void drawHistoryStep(DiagramContext& context, const DiagramRun& run, double t0, double t1);
// After the last step: the verdict when nothing was held, and the ending.
void finishHistoryDiagram(DiagramContext& context, const DiagramRun& run);

// The step scale's label of (year, period, step): each in 2 columns, cut to 6.
std::string stepLabel(int year, int period, int step);

} // namespace vaprix
