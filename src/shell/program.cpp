/*
 * Builds the Program object and runs it: start-up comes first, because the choice between batch
 * and menus is read from the settings it fills. A batch run hands back its own status, the menu
 * loop ends with 0, and both paths flush the console before returning.
 */
#include "shell/program.h"
#include "graphics/presenter_choice.h"
#include "platform/files.h"
#include "shell/menu_loop.h"
#include "shell/run_action.h"
#include "shell/startup.h"

#include <cstdio>

namespace vaprix {

namespace {

std::unique_ptr<ScreenPresenter> presenterFor(DiagramKeyConsole& console, std::unique_ptr<ScreenPresenter> given) {
    return given ? std::move(given) : makeScreenPresenter(console.text());
}

} // namespace

// Members are initialised in the order the struct declares them: diagramConsole, printerPort and
// settings must stay ahead of reportChannel and graphics, which are built from them.
Program::Program(Console& c, std::vector<std::string> a, std::unique_ptr<PrinterPort> printer,
                 std::unique_ptr<ScreenPresenter> presenter)
    : diagramConsole(c), console(diagramConsole), printerPort(printer ? std::move(printer) : makePrinterPort()),
      args(std::move(a)), softKeys(diagramConsole), reportChannel(diagramConsole, *printerPort, settings),
      graphics(settings, diagramConsole, *printerPort, findProgramFile(kFontFileName),
               presenterFor(diagramConsole, std::move(presenter))) {}

int runProgram(Program& program) {
    startUp(program);
    if (program.settings.BatchMode) {
        // The report is standard output; what could not be read goes beside it.
        for (const auto& note : program.notes) std::fprintf(stderr, "VAPRIX: %s\n", note.c_str());
        program.notes.clear();
        int status = runBatch(program);
        program.console.flush();
        return status;
    }
    runMainLoop(program);
    program.console.flush();
    return 0;
}

} // namespace vaprix
