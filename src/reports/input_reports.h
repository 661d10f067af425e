#pragma once
// The reports of the input data: the report heading, the construction with its
// layers, surfaces, totals and k, and the boundary conditions with every
// period. The two lists are also the tables the editors draw; their rows
// and cells are described in construction_table.h and boundary_table.h.
#include "model/types.h"
#include "reports/report_context.h"

namespace vaprix {

// The construction block: titles, heads, the two surfaces and every layer.
void writeConstructionList(ReportContext& out, const Construction& construction);
// Report 1, framed, with the totals and k (dest 0 screen, 1 printer).
void writeConstructionReport(ReportContext& out, const Construction& construction, int dest);
// The boundary block; its last row has no line end.
void writeBoundaryList(ReportContext& out, const BoundaryConditions& boundary);
// Report 2.
void writeBoundaryReport(ReportContext& out, const BoundaryConditions& boundary, int dest);
// The eight heading lines between rules.
void printReportHeading(ReportContext& out, const ReportHeading& heading, int dest);

} // namespace vaprix
