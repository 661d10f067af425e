#pragma once
// vaprprn --printer N [--paper a4 | letter] [--page-numbers] [--png | --pdf] [--dpi D] INPUT OUTPUT
#include "vaprprn/paper_units.h"
#include <string>
#include <vector>

namespace vaprix::vaprprn {

enum class OutputFormat { Pdf, Png };

struct Options {
    int printer = 0;                       // PR, a row of the printer-type table
    OutputFormat format = OutputFormat::Pdf;
    int dotsPerInch = 0;                   // PNG pictures
    SheetSize sheet = kA4Sheet;            // the paper, and so the form length
    bool pageNumbers = false;              // "page N of M" in the top margin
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
