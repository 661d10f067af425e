#pragma once
// The cells of the boundary-conditions table, as writeBoundaryList lays them
// out: rows 1-4 hold the file name, the comment, the years and the steps per
// period; period p stands in row p + 6 with its name (column 1) and the
// seven values D, t1, phi1, p1, t2, phi2, p2 (columns 2-8). Editing a cell
// keeps relative humidity and vapour pressure of its side consistent.
#include "forms/input_kit.h"
#include "model/types.h"

namespace vaprix {

inline constexpr int kBoundaryFirstPeriodRow = 7;   // period p in row p + 6
inline constexpr int kBoundaryColumns = 8;

// Messages of the boundary-conditions questions.
inline constexpr int kMsgBoundaryFileName = 34, kMsgBoundaryComment = 35;
inline constexpr int kMsgPeriodName = 36, kMsgDuration = 47;
inline constexpr int kMsgYears = 48, kMsgStepsPerPeriod = 49;
inline constexpr int kMsgSide1Temperature = 37;   // 37-39 side 1 t, phi, p; 40-42 side 2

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
