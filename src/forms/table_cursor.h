#pragma once
// Where the cursor of the two editor tables goes on a cursor key. Columns
// and rows are those of the tables (reports/construction_table.h and
// reports/boundary_table.h): the construction table has the file name and
// the comment in rows 1-2, then the left surface, the layers and the right
// surface; the boundary-conditions table has rows 1-4 of single values,
// then the periods.
namespace vaprix {

struct TableCursor {
    int column = 1;
    int row = 2;
    bool operator==(const TableCursor&) const = default;
};

// The construction table of N layers. Surface rows have columns 1-4, layer
// rows 1-10; moving between a surface and a layer row keeps the screen
// column where both rows have a cell there (Rs and R, the two mu*d), else
// the nearest column the row has.
// Any other key leaves the cursor where it is.
TableCursor moveConstructionCursor(TableCursor cursor, int scanCode, int layers);

// The boundary-conditions table of P periods: Left and Right only on period
// rows (columns 1-8); the column of a period row is kept through rows 1-4.
TableCursor moveBoundaryCursor(TableCursor cursor, int scanCode, int periods);

} // namespace vaprix
