#pragma once
// Report 9, the history diagram: time across and, for every step of the
// run, the water held in the layers (W, solid) and on the interfaces (Wi,
// dashed) as bars on a logarithmic scale from 0.001 to 100 kg/m2, with the
// reference levels 0.05, 0.15 and 0.5 kg/m2. Drawn after the run from the
// history of its first pass; steps beyond those the history holds have no
// bars.
#include "diagrams/diagram_context.h"

namespace vaprix {

void drawMoistureBars(DiagramContext& context, const DiagramRun& run);

// The height of a bar of w kg/m2: log10 w, the top of the plot area (2)
// from 100 kg/m2 on.
double barHeight(double w);

} // namespace vaprix
