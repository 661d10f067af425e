#pragma once
// The editors behind main-menu keys F1 to F5. Each returns to the menu, which
// sets its own soft-key labels again.
#include "forms/editor_context.h"

namespace vaprix {

struct Program;

// What an editor works with, over the program's state.
EditorContext editorContext(Program& program);
// The note of a save the user gave up in ctx, for the next title screen.
void noteUnsaved(Program& program, const EditorContext& ctx);

void openConstructionEditor(Program& program);   // F1
void openBoundaryEditor(Program& program);       // F2
void openHeadingEditor(Program& program);        // F3
void openReportSelection(Program& program);      // F4
void openClimateGenerator(Program& program);     // F5

} // namespace vaprix
