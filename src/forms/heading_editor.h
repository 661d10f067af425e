#pragma once
// The report-heading editor (main-menu key F3): heading lines 3 to 8, the
// user's own lines under the program's two, shown on screen rows 5 to 10
// between the rules of the printed heading, edited line by line and saved
// as a report-heading file.
#include "forms/editor_context.h"
#include "forms/input_kit.h"
#include "model/types.h"

#include <string>

namespace vaprix {

inline constexpr int kHeadingFirstRow = 5;    // heading line 3
inline constexpr int kHeadingLastRow = 10;    // heading line 8
inline constexpr int kMsgHeadingLine = 83;
inline constexpr int kMsgNewHeadingFile = 89;

// Row r (5-10) cleared and heading line r - 2 written at column 1. The
// cursor row is highlighted across the whole row, so that it shows on an
// empty line too; the colours are normal again afterwards.
void drawHeadingLine(Console& console, const ReportHeading& heading, int row, bool highlighted);

// Asks heading line r - 2 (message 83, at most 80 characters), prefilled
// with the line in the loop; in the dialogue of a new file the row is
// highlighted first and left normal after the answer.
void editHeadingLine(InputKit& kit, ReportHeading& heading, int row, bool prefill);

// The whole editor. fileName is the current report-heading file (directory
// D3 of the settings); it names the file chosen or saved when the editor
// ends, and stays as it was when the user declines a new file.
void editReportHeading(EditorContext& ctx, ReportHeading& heading, std::string& fileName);

} // namespace vaprix
