#pragma once
// The installer from start to end: read the parameter file, the five value
// dialogues, the four directory dialogues, write the parameter file.
#include "installer/parameter_file.h"
#include "platform/console.h"
#include <string>

namespace vaprix::installer {

struct InstallerFiles {
    std::string readFrom;   // the parameter file the values start from
    std::string writeTo;    // where the new one goes
};

// Throws IoError when the parameter file cannot be read, and
// InstallationStopped on Ctrl+C; in both cases nothing has been written.
WriteOutcome runInstaller(Console& console, const InstallerFiles& files);

} // namespace vaprix::installer
