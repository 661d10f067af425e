// VAPRIX: the program's entry. All state lives in the Program made here;
// a fatal input/output error ends up here as IoError and becomes the
// run-time error report and the exit status. A graphics error (no font
// file, no graphics window) is shown on the program's screen, with its wait
// for Enter, and ends the program with status 1; standard error gets the
// line whole where the screen is gone or nobody sees it.
#include "graphics/graphics_error.h"
#include "platform/cp437.h"
#include "platform/io_error.h"
#include "platform/standard_streams.h"
#include "platform/terminal_console.h"
#include "shell/console_choice.h"
#include "shell/program.h"
#include "shell/usage.h"
#include "ui/command_options.h"
#include "ui/text_helpers.h"

#include <csignal>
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
    // before anything is opened, so no file takes a standard stream's number
    openClosedStandardStreams();
    // A file-size limit (a full disk by another name) must fail the write
    // that meets it, so that it is reported like any failed write, instead
    // of ending the program unseen.
    std::signal(SIGXFSZ, SIG_IGN);
    std::vector<std::string> args(argv + 1, argv + argc);
    const CommandOptions options = readCommandOptions(args);
    if (!options.refused.empty()) {
        std::fprintf(stderr, "vaprix: %s\n\n%s", options.refused.c_str(), usageText().c_str());
        return kStatusBadCommandLine;
    }
    if (options.help) return show(usageText());
    if (options.version) return show(versionText());
    int status = 0;
    std::string farewell;
    try {
        std::unique_ptr<Console> console = makeConsole(args.empty());
        // The menus run on a screen of their own, which goes with the console.
        const bool fullScreen = dynamic_cast<TerminalConsole*>(console.get()) != nullptr;
        std::string graphicsError;
        const bool seen = console->answerable();
        {
            Program program(*console, args);
            try {
                status = runProgram(program);
                if (fullScreen && !program.settings.BatchMode) farewell = program.messages[33];
            } catch (const GraphicsFatal& e) {
                status = reportGraphicsFatal(program.console, e);
                graphicsError = e.what();
            }
        }
        console.reset();
        // the full screen is gone with the terminal restored, and a report
        // going to a file is read later: the line again where it stays
        if ((fullScreen || !seen) && !graphicsError.empty()) std::fprintf(stderr, "%s\n", graphicsError.c_str());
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
    // The farewell line, once more where it stays: on the terminal's own screen.
    trimRight(farewell);
    if (!farewell.empty()) std::printf("%s\n", cp437ToUtf8(farewell).c_str());
    return status;
}
