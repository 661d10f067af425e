#include "shell/editor_actions.h"
#include "shell/program.h"

namespace vaprix {

// The editors join here as they arrive; until then the menu simply reappears.
void openConstructionEditor(Program&) {}
void openBoundaryEditor(Program&) {}
void openHeadingEditor(Program&) {}
void openReportSelection(Program&) {}
void openClimateGenerator(Program&) {}

} // namespace vaprix
