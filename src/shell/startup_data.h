#pragma once
// The start-up steps that fill the program's data from the project's own
// files. Each is called once, in this order, by startUp.
namespace vaprix {

struct Program;

// The current construction, boundary-conditions and report-heading files, with their derived values recomputed. A file that
// cannot be read raises IoError, which ends the program; at an interactive
// start a file that is not there starts new and empty, and one note on the
// title screen names the files so started.
void loadProjectData(Program& program);
// Interactive mode only, after the project files: the material catalogue.
void loadMaterialData(Program& program);

} // namespace vaprix
