#pragma once
// The editors behind main-menu keys F1 to F5. Each returns to the menu, which
// sets its own soft-key labels again.
namespace vaprix {

struct Program;

void openConstructionEditor(Program& program);   // F1
void openBoundaryEditor(Program& program);       // F2
void openHeadingEditor(Program& program);        // F3
void openReportSelection(Program& program);      // F4
void openClimateGenerator(Program& program);     // F5

} // namespace vaprix
