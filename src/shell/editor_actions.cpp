#include "shell/editor_actions.h"
#include "forms/boundary_editor.h"
#include "forms/construction_editor.h"
#include "forms/editor_context.h"
#include "shell/program.h"

namespace vaprix {

namespace {

EditorContext editorContext(Program& program) {
    return EditorContext(program.console, program.messages, program.softKeys, program.settings,
                         program.fieldTables, program.catalogue, program.reportChannel);
}

} // namespace

// The editors join here as they arrive; until then the menu simply reappears.
// The title screen names the files the editors leave current.
void openConstructionEditor(Program& program) {
    EditorContext ctx = editorContext(program);
    editConstruction(ctx, program.project.construction);
    program.settings.constructionFile = program.project.construction.fileName;
}

void openBoundaryEditor(Program& program) {
    EditorContext ctx = editorContext(program);
    editBoundaryConditions(ctx, program.project.boundary);
    program.settings.boundaryFile = program.project.boundary.fileName;
}

void openHeadingEditor(Program&) {}
void openReportSelection(Program&) {}
void openClimateGenerator(Program&) {}

} // namespace vaprix
