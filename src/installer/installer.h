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

// How the program ends: its exit status, and a line to show once the
// terminal is given back (the screen the dialogues were on goes with it):
// which file was written, or what went wrong.
struct InstallerEnd {
    int status;            // 0 written, 1 not written, 130 Ctrl+C, else the I/O error number
    std::string message;
};
inline constexpr char kWrittenText[] = "VAPRINST has written ";

// "VAPRINST has written " and the file's whole path.
std::string writtenLine(const std::string& path);
inline constexpr int kStatusNotWritten = 1;
inline constexpr int kStatusStopped = 130;   // as a shell reports an interrupted program
inline constexpr int kStatusUsage = 2;       // an argument it does not take

// runInstaller with every way out turned into an InstallerEnd.
InstallerEnd runInstallerProgram(Console& console, const InstallerFiles& files);

// The parameter file of the current directory, or the delivered one when the
// current directory has none; the new file goes to the current directory.
InstallerFiles defaultInstallerFiles();

} // namespace vaprix::installer
