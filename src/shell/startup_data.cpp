#include "shell/startup_data.h"
#include "model/project_start.h"
#include "shell/program.h"

namespace vaprix {

void loadProjectData(Program& program) {
    loadProjectAtStart(program.settings, program.messages, program.project);
}

// The material catalogue joins here as it arrives; until then start-up goes
// on without it.
void loadMaterialData(Program&) {}

} // namespace vaprix
