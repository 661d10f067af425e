#pragma once
// The boundary-conditions editor behind main-menu key F2: choose a file (or
// enter new conditions in a guided dialogue), change the table cell by cell,
// insert and delete periods, and save under a confirmed name on leaving.
#include "forms/editor_context.h"
#include "model/types.h"

namespace vaprix {

// Soft-key labels while the editor runs.
inline constexpr int kMsgInsertPeriodBefore = 157, kMsgInsertPeriodAfter = 158;
inline constexpr int kMsgDeletePeriodKey = 159;

void editBoundaryConditions(EditorContext& ctx, BoundaryConditions& boundary);

} // namespace vaprix
