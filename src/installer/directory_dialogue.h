#pragma once
// Dialogues 6 to 9: the directory of each data file, asked for until the
// data file is found in it.
#include "installer/install_parameters.h"
#include "platform/console.h"
#include <string>

namespace vaprix::installer {

// The directory text ends in a separator so that a file name can be put
// right after it: "/" is added unless it ends in "/" or "\" already. An
// empty text (the current directory) stays empty. Letters keep their case.
std::string withSeparator(const std::string& directory);

// True when directory + dataFile is an ordinary file that can be opened for reading.
bool dataFilePresent(const std::string& directory, const std::string& dataFile);

// Directory k = 1..4 (dialogue k + 5).
void runDirectoryDialogue(Console& console, int k, InstallParameters& p);

} // namespace vaprix::installer
