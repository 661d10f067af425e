#pragma once
// The boundary-conditions table as report 2 writes it and the
// boundary-conditions editor draws and edits it: which row holds what,
// where each cell stands, how its value is written and which value of a
// period it holds. The list writer and the editor's cells both read it.
//
// To add a column: a row in kPeriodColumns, its heading in messages
// 108-111, its bounds in model/value_bounds.h and its file field in
// model/boundary_file.cpp.
#include "model/types.h"
#include "reports/construction_table.h"

#include <array>
#include <string>

namespace vaprix::boundary_table {

using construction_table::CellFormat;

// Rows: the file name, the comment, the years, the steps per period, two
// heading rows, period p in row 6 + p.
inline constexpr int kFileNameRow = 1, kCommentRow = 2, kYearsRow = 3, kStepsRow = 4;
inline constexpr int kLastSingleRow = kStepsRow;   // rows 1-4 hold one value each
inline constexpr int kFirstPeriodRow = 7;
constexpr int periodRow(int period) { return kFirstPeriodRow - 1 + period; }
constexpr int periodOfRow(int row) { return row - (kFirstPeriodRow - 1); }

inline constexpr int kHeadingMessages[2][2] = {{108, 109}, {110, 111}};

// The single values of rows 1-4 from column 21; the years and the steps
// right-aligned in 4.
inline constexpr int kLabelWidth = 20;
inline constexpr int kValueColumn = kLabelWidth + 1;
inline constexpr int kCountWidth = 4;

// The columns of a period row: the name, the duration, then side 1 and
// side 2 each with temperature, relative humidity and vapour pressure.
namespace period_col {
inline constexpr int Name = 1, D = 2, T1 = 3, Phi1 = 4, P1 = 5, T2 = 6, Phi2 = 7, P2 = 8;
inline constexpr int Last = P2;
} // namespace period_col

struct PeriodColumn {
    double Period::*value = nullptr;   // none for the name
    CellFormat format;
    int question = 0;                  // message of the editor's question
    bool keepOnEmpty = false;          // an empty answer leaves the value missing
};

// Indexed by column; [0] unused. The number cells stand side by side from
// column 21, 8 columns each.
inline constexpr std::array<PeriodColumn, period_col::Last + 1> kPeriodColumns{{
    {},
    {nullptr, {6, static_cast<int>(kNameLength), 0}, 36},
    {&Period::D, {21, 8, 2}, 47},
    {&Period::t1, {29, 8, 1}, 37},
    {&Period::phi1, {37, 8, 1}, 38, true},
    {&Period::p1, {45, 8, 0}, 39},
    {&Period::t2, {53, 8, 1}, 40},
    {&Period::phi2, {61, 8, 1}, 41, true},
    {&Period::p2, {69, 8, 0}, 42},
}};

// The text of a cell as both the list and the editor show it.
std::string periodCellText(const Period& period, int column);
// Rows 3 and 4: the years or the steps per period in their width.
std::string countText(const BoundaryConditions& b, int row);

} // namespace vaprix::boundary_table
