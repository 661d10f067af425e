#pragma once
// vaprprn --printer N [--png | --pdf] [--dpi D] INPUT OUTPUT
#include <string>
#include <vector>

namespace vaprix::vaprprn {

enum class OutputFormat { Pdf, Png };

struct Options {
    int printer = 0;                       // PR, a row of the printer-type table
    OutputFormat format = OutputFormat::Pdf;
    int dotsPerInch = 0;                   // PNG pictures
    std::string input;                     // "-" = standard input
    std::string output;
};

struct CommandLine {
    enum class Action { Render, Help, Refuse } action = Action::Refuse;
    Options options;
    std::string problem;                   // why it was refused
};

// The arguments after the program name.
CommandLine parseCommandLine(const std::vector<std::string>& args);

// The synopsis line ("usage: ..."), for a refusal.
std::string usageText();
// What --help shows: options, paper, printer types and their resolutions.
std::string helpText();

} // namespace vaprix::vaprprn
