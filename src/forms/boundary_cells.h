#pragma once
// The cells of the boundary-conditions table, at the places
// writeBoundaryList lays them out (reports/boundary_table.h describes the
// rows and the columns): rows 1-4 hold the file name, the comment, the
// years and the steps per period; a period row its name and the seven
// values D, t1, phi1, p1, t2, phi2, p2. Editing a cell keeps relative
// humidity and vapour pressure of its side consistent.
#include "forms/input_kit.h"
#include "model/types.h"

namespace vaprix {

// Messages of the questions of rows 1-4; a period cell's is its column's.
inline constexpr int kMsgBoundaryFileName = 34, kMsgBoundaryComment = 35;
inline constexpr int kMsgYears = 48, kMsgStepsPerPeriod = 49;

// Redraws one cell at its place; rows 1-4 have one cell whatever the column.
void drawBoundaryCell(Console& console, const BoundaryConditions& b, int column, int row,
                      bool highlighted);

// Asks the value of one cell (prefilled from the table, or empty in the
// dialogues, where the cell is highlighted first), applies the humidity rules
// and redraws what changed; the cell itself is left highlighted when
// prefilled. Years and steps per period are always prefilled. A vapour
// pressure may not exceed the saturation pressure at the side's temperature.
void editBoundaryCell(InputKit& kit, BoundaryConditions& b, int column, int row, bool prefill);

// Asks every value of a new period p: name, duration, t1, phi1 (p1 only when
// phi1 was left empty), t2, phi2 (p2 likewise).
void askPeriod(InputKit& kit, BoundaryConditions& b, int p);

} // namespace vaprix
