#pragma once
// The report selection (main-menu key F4): the screen and printer flags of
// the ten reports, the two masks they pack into and the output interval,
// on one screen. The changes hold for the rest of the program run; the
// parameter file is never written.
#include "forms/input_kit.h"
#include "ui/settings.h"
#include "ui/soft_key_bar.h"

namespace vaprix {

// Cursor rows: 1-10 the reports' flags (row 10 has only the printer flag),
// 11 the masks, 12 the output interval; column 1 screen, column 2 printer.
inline constexpr int kSelectionMaskRow = 11;
inline constexpr int kSelectionIntervalRow = 12;
inline constexpr int kScreenMaskHighest = 511;    // nine bits: report 10 has no screen cell
inline constexpr int kPrinterMaskHighest = 1023;
inline constexpr int kIntervalHighest = 32767;

struct SelectionCursor {
    int row = kSelectionMaskRow;
    int column = 1;
    bool operator==(const SelectionCursor&) const = default;
};

// The cursor after an extended key (scan code); unknown keys leave it.
SelectionCursor moveSelectionCursor(SelectionCursor cursor, int scanCode);

// One value at its place: a flag as 0 or 1, a mask or the interval in four
// columns. Highlighted is black on light grey; normal colours afterwards.
void drawSelectionCell(Console& console, const Settings& settings, int row, int column, bool highlighted);

// The whole editor, on settings.SI, PI, the flags and OutputInterval.
void editReportSelection(InputKit& kit, SoftKeyBar& softKeys, Settings& settings);

} // namespace vaprix
