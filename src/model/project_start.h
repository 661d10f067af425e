#pragma once
// The project as the program starts with it: the current construction,
// boundary-conditions and report-heading files read from their directories
// and their derived values recomputed.
#include "model/project.h"

#include <string>
#include <vector>

namespace vaprix {

class MessageTable;
struct Settings;

// Reads the construction file (directory D4), the boundary-conditions file
// (D2) and the report-heading file (D3) named by the settings into the
// project. Heading lines 1 and 2 are left as they are. Throws IoError (2 for
// a missing file, 106 for a bad number), which ends the program; only at an
// interactive start does a file that is not there start as a new, empty one
// of that name (a construction of one empty layer between the default
// surfaces, conditions of one empty period, empty heading lines), so that
// the editors can make it. Returns the names of the files so started.
std::vector<std::string> loadProjectAtStart(const Settings& settings, const MessageTable& messages,
                                            Project& project);

} // namespace vaprix
