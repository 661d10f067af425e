// VAPRIX: the program's entry. All state lives in the Program made here;
// a fatal input/output error ends up here as IoError and becomes the
// run-time error report and the exit status. A graphics error (no font
// file, no graphics window) is shown on the program's screen, with its wait
// for Enter, and ends the program with status 1.
#include "graphics/graphics_error.h"
#include "platform/io_error.h"
#include "platform/terminal_console.h"
#include "shell/console_choice.h"
#include "shell/program.h"
#include "shell/usage.h"
#include "ui/command_options.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace {

// --help and --version: the text on standard output, status 0 once it is there.
int show(const std::string& text) {
    if (std::fputs(text.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "Runtime error 101: write error: standard output\n");
        return 101;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    using namespace vaprix;
    std::vector<std::string> args(argv + 1, argv + argc);
    const CommandOptions options = readCommandOptions(args);
    if (!options.refused.empty()) {
        std::fprintf(stderr, "vaprix: %s\n\n%s", options.refused.c_str(), usageText().c_str());
        return kStatusBadCommandLine;
    }
    if (options.help) return show(usageText());
    if (options.version) return show(versionText());
    try {
        std::unique_ptr<Console> console = makeConsole(args.empty());
        const bool fullScreen = dynamic_cast<TerminalConsole*>(console.get()) != nullptr;
        std::string graphicsError;
        int status = 0;
        {
            Program program(*console, args);
            try {
                status = runProgram(program);
            } catch (const GraphicsFatal& e) {
                status = reportGraphicsFatal(program.console, e);
                graphicsError = e.what();
            }
        }
        console.reset();
        // the full screen is gone with the terminal restored: the line again where it stays
        if (fullScreen && !graphicsError.empty()) std::fprintf(stderr, "%s\n", graphicsError.c_str());
        return status;
    } catch (const IoError& e) {
        // The console is gone by now, so the terminal is as it was.
        std::fprintf(stderr, "Runtime error %d: %s\n", e.code(), e.what());
        return e.code();
    } catch (const TerminalTooSmall& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "VAPRIX: %s\n", e.what());
        return 1;
    }
}
