#pragma once
// What vaprix --help and --version print, and what a command line that
// cannot be taken is answered with (on standard error, exit status 2).
#include "platform/version.h"

#include <string>

namespace vaprix {

inline constexpr int kStatusBadCommandLine = 2;

std::string usageText();
std::string versionText();   // "VAPRIX 3.0" and a line end

} // namespace vaprix
