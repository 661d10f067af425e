/*
 * Decides from the arguments alone whether the program ends before the dialogues. No argument
 * gives the default answer, which lets them start; a lone help option gives the usage text with
 * status 0, and anything else a refusal followed by the same usage text. Nothing is printed here:
 * the caller shows the text and returns the status.
 */
#include "installer/command_line.h"
#include "installer/installer.h"
#include "platform/visible_text.h"

namespace vaprix::installer {

namespace {

constexpr char kUsage[] =
    "Usage: vaprinst\n"
    "       vaprinst --help\n"
    "\n"
    "Configures an installation of VAPRIX in a terminal: nine questions (graphics\n"
    "adapter, printer type PR, automatic form feeds FF, the default report masks SI\n"
    "and PI, and the folders D1 to D4 of VAPRMADB.TXT, VAPRWORK.BOC, VAPRWORK.PRT\n"
    "and VAPRWORK.WAL), then VAPRWORK.PRM is written into the current directory.\n"
    "It starts from the VAPRWORK.PRM there, or from the delivered one. Each folder\n"
    "must hold its file; an empty one is the current directory. Ctrl+C stops it\n"
    "and leaves the old file as it was.\n"
    "\n"
    "Exit status:\n"
    "  0    VAPRWORK.PRM written\n"
    "  1    not written: no terminal (or too small), or the file cannot be made\n"
    "       or written\n"
    "  2    an argument other than --help\n"
    "  130  stopped with Ctrl+C\n"
    "  N    run-time error N reading the parameter file it starts from\n";

} // namespace

ArgumentsAnswer answerArguments(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return {};
    if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h"))
        return {true, 0, kUsage, false};
    const bool help = arguments[0] == "--help" || arguments[0] == "-h";
    // With help first there must be a second argument, since a lone help option has returned
    // above; for "--help x" the refusal names x.
    const std::string& odd = help ? arguments[1] : arguments[0];
    return {true, kStatusUsage, "vaprinst: takes no arguments, not " + visibleText(odd) + "\n\n" + kUsage, true};
}

} // namespace vaprix::installer
