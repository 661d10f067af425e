#include "shell/editor_actions.h"
#include "forms/heading_editor.h"
#include "forms/report_selection.h"
#include "shell/program.h"

namespace vaprix {

// The editors join here as they arrive; until then the menu simply reappears.
void openConstructionEditor(Program&) {}
void openBoundaryEditor(Program&) {}

void openHeadingEditor(Program& program) {
    InputKit kit(program.console, program.messages);
    editReportHeading(kit, program.softKeys, program.settings, program.project.heading,
                      program.settings.headingFile);
}

void openReportSelection(Program& program) {
    InputKit kit(program.console, program.messages);
    editReportSelection(kit, program.softKeys, program.settings);
}

void openClimateGenerator(Program&) {}

} // namespace vaprix
