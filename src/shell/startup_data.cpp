#include "shell/startup_data.h"
#include "model/material_catalogue.h"
#include "model/project_start.h"
#include "platform/files.h"
#include "shell/program.h"

namespace vaprix {

void loadProjectData(Program& program) {
    std::vector<std::string> started = loadProjectAtStart(program.settings, program.messages, program.project);
    if (started.empty()) return;
    std::string note = "Not found, started new and empty:";
    for (std::size_t i = 0; i < started.size(); ++i) note += (i == 0 ? " " : ", ") + started[i];
    program.notes.push_back(note);
}

// The material database lives in D1. With D1 empty it is the one in the
// current directory or, failing that, the database delivered with the program.
void loadMaterialData(Program& program) {
    std::string directory = program.settings.D1;
    if (directory.empty()) {
        std::string found = findProgramFile(kMaterialFileName);
        std::size_t slash = found.find_last_of('/');
        if (slash != std::string::npos) directory = found.substr(0, slash + 1);
    }
    loadMaterialCatalogue(directory, program.catalogue);
    completeMaterials(program.catalogue);
}

} // namespace vaprix
