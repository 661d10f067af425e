#pragma once
// The construction editor behind main-menu key F1: choose a construction
// file (or enter a new construction in a guided dialogue), change the table
// cell by cell with k following every change, take layers from the material
// catalogue, insert and delete layers, and on leaving save under a confirmed
// name and show the construction report.
#include "forms/editor_context.h"
#include "model/types.h"

namespace vaprix {

// Soft-key labels while the editor runs.
inline constexpr int kMsgInsertLayerBefore = 154, kMsgInsertLayerAfter = 155;
inline constexpr int kMsgDeleteLayerKey = 156;

void editConstruction(EditorContext& ctx, Construction& construction);

} // namespace vaprix
