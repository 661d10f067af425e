// VAPRINST: configures an installation of VAPRIX by writing its parameter
// file. The dialogues need a keyboard and a screen, so it runs in a terminal
// only. Ctrl+C ends it at once: the terminal is given back and the old
// parameter file stays as it was, for nothing is written before the end.
#include "installer/command_line.h"
#include "installer/installer.h"
#include "platform/answerable.h"
#include "platform/standard_streams.h"
#include "platform/terminal_console.h"

#include <csignal>
#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    // before anything is opened, so no file takes a standard stream's number
    vaprix::openClosedStandardStreams();
    // A file-size limit fails the save that meets it (the old parameter
    // file stays and the user is told) instead of ending the program unseen.
    std::signal(SIGXFSZ, SIG_IGN);
    using namespace vaprix;
    using namespace vaprix::installer;
    // answered before the terminal is looked at: --help needs none
    const ArgumentsAnswer answer = answerArguments({argv + 1, argv + argc});
    if (answer.answered) {
        std::fputs(answer.text.c_str(), answer.onStandardError ? stderr : stdout);
        return std::fflush(answer.onStandardError ? stderr : stdout) == 0 ? answer.status : kStatusNotWritten;
    }
    if (!answerableFromTerminal()) {
        std::fprintf(stderr, "VAPRINST: the installation dialogues need a terminal\n");
        return 1;
    }
    InstallerEnd end{0, {}};
    try {
        InstallerFiles files = defaultInstallerFiles();
        TerminalConsole console;
        end = runInstallerProgram(console, files);
    } catch (const TerminalTooSmall& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "VAPRINST: %s\n", e.what());
        return 1;
    }
    // The console is gone by now and its screen with it: which file was
    // written, or what went wrong, is said where the user can still read it.
    if (!end.message.empty()) std::fprintf(end.status == 0 ? stdout : stderr, "%s\n", end.message.c_str());
    return end.status;
}
