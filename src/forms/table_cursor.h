#pragma once
// Where the cursor of the two editor tables goes on a cursor key. Columns
// and rows are those of the tables: the construction table has the file
// name and comment in rows 1-2, the left surface in row 5, layer i in row
// 5 + i and the right surface in row N + 6; the boundary-conditions table
// has rows 1-4 of single values and period p in row p + 6.
namespace vaprix {

struct TableCursor {
    int column = 1;
    int row = 2;
    bool operator==(const TableCursor&) const = default;
};

// The construction table of N layers. Surface rows have columns 1-4, layer
// rows 1-10; moving between a surface and a layer row maps Rs onto R and the
// surface's mu*d onto the layer's (they stand in the same screen columns).
// Any other key leaves the cursor where it is.
TableCursor moveConstructionCursor(TableCursor cursor, int scanCode, int layers);

// The boundary-conditions table of P periods: Left and Right only on period
// rows (columns 1-8); the column of a period row is kept through rows 1-4.
TableCursor moveBoundaryCursor(TableCursor cursor, int scanCode, int periods);

} // namespace vaprix
