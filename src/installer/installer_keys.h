#pragma once
// Keys as the installer reads them. Ctrl+C stops the installation at once,
// wherever it is asked for; nothing has been written by then, so the old
// parameter file stays as it was.
#include "platform/console.h"
#include <stdexcept>

namespace vaprix::installer {

inline constexpr int kKeyCtrlC = 3;

struct InstallationStopped : std::runtime_error {
    InstallationStopped() : std::runtime_error("installation stopped by Ctrl+C") {}
};

// One key as Console::readKey gives it; throws InstallationStopped on Ctrl+C.
int readInstallerKey(Console& console);

} // namespace vaprix::installer
