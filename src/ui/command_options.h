#pragma once
// The options in front of the seven positional arguments of the command
// line: --csv DIR (or --csv=DIR), --help and --version; "--" ends them. The
// first argument that does not start with "--" and everything after it are
// positional, so a plain name is a project file as it always was.
#include <string>
#include <vector>

namespace vaprix {

struct CommandOptions {
    std::string csvDirectory;             // --csv: where the CSV results go; empty = none
    bool help = false;
    bool version = false;
    std::string refused;                  // what cannot be taken, for the user; empty = none
    std::vector<std::string> arguments;   // the positional arguments, as typed
};

CommandOptions readCommandOptions(const std::vector<std::string>& args);

} // namespace vaprix
