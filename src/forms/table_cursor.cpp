/*
 * Computes where a cursor key leads in two tables whose rows differ in width and which have rows
 * without cells. Each function changes its own copy of the cursor and returns it, drawing nothing.
 * A vertical move first wraps, then jumps the empty rows, and in the construction table then fits
 * the column to the row reached, so that order matters.
 */
#include "forms/table_cursor.h"

#include "platform/console.h"

namespace vaprix {

namespace {

constexpr int kSurfaceColumns = 4, kLayerColumns = 10, kPeriodColumns = 8;

// one step left or right, wrapping within 1..last
int stepColumn(int column, int scanCode, int last) {
    // Any code but Left steps right. With last = 4, Left from 1 gives 4 and Right from 4 gives 1.
    if (scanCode == scan::Left) return column > 1 ? column - 1 : last;
    return column < last ? column + 1 : 1;
}

} // namespace

TableCursor moveConstructionCursor(TableCursor c, int scanCode, int layers) {
    // With three layers the left surface is row 5, the layers are rows 6 to 8 and the right
    // surface is row 9.
    const int leftSurface = 5, lastLayer = layers + 5, rightSurface = layers + 6;
    auto isSurface = [&](int row) { return row == leftSurface || row == rightSurface; };
    switch (scanCode) {
    case scan::Left:
    case scan::Right:
        if (c.row <= 2) break;
        c.column = stepColumn(c.column, scanCode, isSurface(c.row) ? kSurfaceColumns : kLayerColumns);
        break;
    case scan::Up:
    case scan::Down: {
        bool up = scanCode == scan::Up;
        if (up) c.row = c.row > 1 ? c.row - 1 : rightSurface;
        else c.row = c.row < rightSurface ? c.row + 1 : 1;
        // Rows 3 and 4 hold no cells: Up from 5 reaches 4 and goes on to 2, Down from 2 reaches 3
        // and goes on to 5.
        if (c.row == 3 || c.row == 4) c.row = up ? 2 : leftSurface;
        if (c.row <= 2) {
            c.column = 1;
        } else if (isSurface(c.row)) {
            // From a layer row, column 4 becomes 3 and columns 5 to 10 become 4, the last one a
            // surface row has; columns 1 to 3 stay.
            if (c.column == 4) c.column = 3;
            else if (c.column > 4) c.column = 4;
        } else if ((up && c.row == lastLayer) || (!up && c.row == 6)) {
            // arrived from a surface row: Rs onto R, mu*d onto mu*d
            if (c.column == 4) c.column = 6;
            else if (c.column == 3) c.column = 4;
        }
        break;
    }
    case scan::Home: c = {1, 1}; break;
    case scan::End: c = {kSurfaceColumns, rightSurface}; break;
    default: break;
    }
    return c;
}

TableCursor moveBoundaryCursor(TableCursor c, int scanCode, int periods) {
    const int lastRow = periods + 6;
    switch (scanCode) {
    case scan::Left:
    case scan::Right:
        if (c.row > 6) c.column = stepColumn(c.column, scanCode, kPeriodColumns);
        break;
    case scan::Up:
        c.row = c.row > 1 ? c.row - 1 : lastRow;
        // Up from the first period, row 7, reaches the empty row 6 and goes on to 4; Down from 4
        // goes on to 7 in the same way.
        if (c.row == 5 || c.row == 6) c.row = 4;
        break;
    case scan::Down:
        c.row = c.row < lastRow ? c.row + 1 : 1;
        if (c.row == 5 || c.row == 6) c.row = 7;
        break;
    // Only the row changes, so the column is still there when the cursor returns to a period row.
    case scan::Home: c.row = 1; break;
    case scan::End: c = {kPeriodColumns, lastRow}; break;
    default: break;
    }
    return c;
}

} // namespace vaprix
