#pragma once
// The reports of the input data: the report heading, the construction with its
// layers, surfaces, totals and k, and the boundary conditions with every
// period. The two lists are also the tables the editors draw.
#include "model/types.h"
#include "reports/report_context.h"

namespace vaprix {

// Columns of the layer values, as the construction editor shows them.
struct ColumnFormat { int width; int decimals; };
namespace layer_columns {
inline constexpr ColumnFormat DI{8, 4}, LA{8, 3}, RE{8, 3}, MU{9, 1}, MD{9, 4};
inline constexpr ColumnFormat CP{4, 0}, WC{4, 0}, WM{5, 0}, WA{4, 0};
} // namespace layer_columns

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
