/*
 * Formats single cells of the boundary-conditions table, with width, decimals and the Period
 * member looked up in kPeriodColumns.
 */
#include "reports/boundary_table.h"

#include "model/number_text.h"
#include "reports/report_context.h"

namespace vaprix::boundary_table {

std::string periodCellText(const Period& period, int column) {
    const PeriodColumn& col = kPeriodColumns[static_cast<std::size_t>(column)];
    // The name has a null member pointer in the table, so it must return before value is used.
    if (column == period_col::Name) return rightAligned(period.name, col.format.width);
    return formatNumber(period.*col.value, col.format.width, col.format.decimals);
}

std::string countText(const BoundaryConditions& b, int row) {
    return rightAligned(row == kYearsRow ? b.NC : b.NS, kCountWidth);
}

} // namespace vaprix::boundary_table
