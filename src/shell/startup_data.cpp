#include "shell/startup_data.h"
#include "shell/program.h"

namespace vaprix {

// The project file readers and the material catalogue join here as they
// arrive; until then start-up goes on with the empty project.
void loadProjectData(Program&) {}
void loadMaterialData(Program&) {}

} // namespace vaprix
