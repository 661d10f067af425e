/*
 * Computes where a cursor key takes the cursor in the two tables, from its position, the scan code
 * and the number of layers or periods. The cursor comes in by value and nothing is stored or
 * drawn, so the caller must keep the returned one. Up and Down wrap between the first and last row
 * and jump the gap above the table body; Left and Right wrap inside a row through stepColumn.
 */
#include "forms/table_cursor.h"

#include "platform/console.h"
#include "reports/boundary_table.h"
#include "reports/construction_table.h"

namespace vaprix {

namespace {

// one step left or right, wrapping within 1..last
int stepColumn(int column, int scanCode, int last) {
    // With last 4, Left from 1 gives 4 and Right from 4 gives 1; any code but Left counts as
    // Right.
    if (scanCode == scan::Left) return column > 1 ? column - 1 : last;
    return column < last ? column + 1 : 1;
}

} // namespace

TableCursor moveConstructionCursor(TableCursor c, int scanCode, int layers) {
    using namespace construction_table;
    const int lastLayer = layerRow(layers), rightSurface = rightSurfaceRow(layers);
    auto isSurface = [&](int row) { return row == kLeftSurfaceRow || row == rightSurface; };
    switch (scanCode) {
    case scan::Left:
    case scan::Right:
        if (c.row <= kCommentRow) break;
        c.column = stepColumn(c.column, scanCode, isSurface(c.row) ? surface_col::Last : layer_col::Last);
        break;
    case scan::Up:
    case scan::Down: {
        bool up = scanCode == scan::Up;
        if (up) c.row = c.row > kFileNameRow ? c.row - 1 : rightSurface;
        else c.row = c.row < rightSurface ? c.row + 1 : kFileNameRow;
        // the heading rows are passed over
        if (c.row > kCommentRow && c.row < kLeftSurfaceRow) c.row = up ? kCommentRow : kLeftSurfaceRow;
        // The column depends on the row finally reached, so this follows the wrap and the jump.
        // Between two layer rows no branch applies and the column stays.
        if (c.row <= kCommentRow) c.column = 1;
        else if (isSurface(c.row)) c.column = surfaceColumnAboveLayer(c.column);
        else if ((up && c.row == lastLayer) || (!up && c.row == kFirstLayerRow))
            c.column = layerColumnBelowSurface(c.column);   // arrived from a surface row
        break;
    }
    case scan::Home: c = {1, kFileNameRow}; break;
    case scan::End: c = {surface_col::Last, rightSurface}; break;
    default: break;
    }
    return c;
}

TableCursor moveBoundaryCursor(TableCursor c, int scanCode, int periods) {
    using namespace boundary_table;
    const int lastRow = periodRow(periods);
    switch (scanCode) {
    case scan::Left:
    case scan::Right:
        if (c.row >= kFirstPeriodRow) c.column = stepColumn(c.column, scanCode, period_col::Last);
        break;
    case scan::Up:
        c.row = c.row > kFileNameRow ? c.row - 1 : lastRow;
        if (c.row > kLastSingleRow && c.row < kFirstPeriodRow) c.row = kLastSingleRow;
        break;
    case scan::Down:
        c.row = c.row < lastRow ? c.row + 1 : kFileNameRow;
        if (c.row > kLastSingleRow && c.row < kFirstPeriodRow) c.row = kFirstPeriodRow;
        break;
    // Home changes the row only, so moving back down to the periods returns to the old column.
    case scan::Home: c.row = kFileNameRow; break;
    case scan::End: c = {period_col::Last, lastRow}; break;
    default: break;
    }
    return c;
}

} // namespace vaprix
