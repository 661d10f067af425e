/*
 * Runs the editors on the program's one project and settings. Those that can leave a save undone
 * follow one path: a fresh context, the edit on the project's own data, then the note of that save
 * carried back to the program before the context goes. The title screen shows it once and clears
 * it.
 */
#include "shell/editor_actions.h"
#include "forms/boundary_editor.h"
#include "forms/climate_generator.h"
#include "forms/construction_editor.h"
#include "forms/editor_context.h"
#include "forms/heading_editor.h"
#include "forms/report_selection.h"
#include "shell/program.h"

namespace vaprix {

EditorContext editorContext(Program& program) {
    return EditorContext(program.console, program.messages, program.softKeys, program.settings,
                         program.fieldTables, program.catalogue, program.reportChannel);
}

void noteUnsaved(Program& program, const EditorContext& ctx) {
    // Assigned even when empty, so the program holds the outcome of the latest editor.
    program.unsavedFile = ctx.unsavedFile;
}

// The title screen names the files the editors leave current.
void openConstructionEditor(Program& program) {
    EditorContext ctx = editorContext(program);
    editConstruction(ctx, program.project.construction);
    // The status block reads the settings, not the project, so without this copy it would show the
    // previous name.
    program.settings.constructionFile = program.project.construction.fileName;
    noteUnsaved(program, ctx);
}

void openBoundaryEditor(Program& program) {
    EditorContext ctx = editorContext(program);
    editBoundaryConditions(ctx, program.project.boundary);
    program.settings.boundaryFile = program.project.boundary.fileName;
    noteUnsaved(program, ctx);
}

void openHeadingEditor(Program& program) {
    EditorContext ctx = editorContext(program);
    // The name comes straight from the settings, so no copy follows.
    editReportHeading(ctx, program.project.heading, program.settings.headingFile);
    noteUnsaved(program, ctx);
}

// Changes the selection and the interval for the rest of the program run.
void openReportSelection(Program& program) {
    // No editor context here, hence no unsaved note to pass on.
    InputKit kit(program.console, program.messages);
    editReportSelection(kit, program.softKeys, program.settings);
}

// The generated year becomes the current boundary conditions.
void openClimateGenerator(Program& program) {
    EditorContext ctx = editorContext(program);
    generateClimate(ctx, program.project.boundary);
    program.settings.boundaryFile = program.project.boundary.fileName;
    noteUnsaved(program, ctx);
}

} // namespace vaprix
