#pragma once
// The parameter file as the installer reads it and writes it anew: nine
// lines AD, PR, FF, SI, PI, D1..D4, each ended by CR LF.
#include "installer/install_parameters.h"
#include "platform/console.h"
#include <string>
#include <vector>

namespace vaprix::installer {

// The defaults, then every line of the file: AD, PR, FF, SI and PI take the
// whole number after the key (blanks before it, the rest of the line
// skipped; a line without a number keeps the value), D1..D4 the rest of the
// line without its leading blanks, cut to 64 characters; other lines are
// skipped and the later of two lines with one key wins.
InstallParameters parseParameterLines(const std::vector<std::string>& lines);
// Throws IoError when the file cannot be opened or read.
InstallParameters readParameterFile(const std::string& path);

// The bytes of the file that writeParameterFile writes.
std::string parameterFileText(const InstallParameters& p);

// Shown when the file cannot be created / when a write or the close failed.
inline constexpr char kCannotCreateText[] =
    "installation impossible! please call up the VAPRIX issue tracker (README.md)";
inline constexpr char kWriteFailedText[] =
    "disk is full! copy file VAPRWORK.PRM from original diskette";

enum class WriteOutcome { Written, CannotCreate, WriteFailed };

// Writes the file so that the old one is replaced only by a complete new
// one. A failure is reported on its own line of the console.
WriteOutcome writeParameterFile(Console& console, const InstallParameters& p, const std::string& path);

} // namespace vaprix::installer
