// VAPRINST: configures an installation of VAPRIX by writing its parameter
// file. The dialogues need a keyboard and a screen, so it runs in a terminal
// only. Ctrl+C ends it at once: the terminal is given back and the old
// parameter file stays as it was, for nothing is written before the end.
#include "installer/installer.h"
#include "platform/answerable.h"
#include "platform/terminal_console.h"

#include <cstdio>
#include <exception>

int main() {
    using namespace vaprix;
    using namespace vaprix::installer;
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
    // The console is gone by now and its screen with it: what went wrong is
    // said again where the user can still read it.
    if (!end.message.empty()) std::fprintf(stderr, "%s\n", end.message.c_str());
    return end.status;
}
