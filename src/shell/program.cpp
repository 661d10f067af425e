#include "shell/program.h"
#include "graphics/presenter_choice.h"
#include "platform/files.h"
#include "shell/menu_loop.h"
#include "shell/run_action.h"
#include "shell/startup.h"
#include "platform/io_error.h"

#include <cstdio>

namespace vaprix {

namespace {

std::unique_ptr<ScreenPresenter> presenterFor(DiagramKeyConsole& console, std::unique_ptr<ScreenPresenter> given) {
    return given ? std::move(given) : makeScreenPresenter(console.text());
}

// The printout ends with the program: a printer command is given the end of
// its input and waited for, and one that failed is the fatal write error
// (the command and how it ended), so no lost printout passes for success.
void closePrinter(Program& program) {
    const PrinterFault fault = program.printerPort->close();
    if (!fault.none()) throw IoError(fault.code, program.printerPort->name(), fault.reason);
}

} // namespace

Program::Program(Console& c, std::vector<std::string> a, std::unique_ptr<PrinterPort> printer,
                 std::unique_ptr<ScreenPresenter> presenter)
    : diagramConsole(c), console(diagramConsole), printerPort(printer ? std::move(printer) : makePrinterPort()),
      args(std::move(a)), softKeys(diagramConsole), reportChannel(diagramConsole, *printerPort, settings),
      graphics(settings, diagramConsole, reportChannel.printer(), findProgramFile(kFontFileName),
               presenterFor(diagramConsole, std::move(presenter))) {}

int runProgram(Program& program) {
    startUp(program);
    if (program.settings.BatchMode) {
        // The report is standard output; what could not be read goes beside it.
        for (const auto& note : program.notes) std::fprintf(stderr, "VAPRIX: %s\n", note.c_str());
        program.notes.clear();
        int status = runBatch(program);
        program.console.flush();
        closePrinter(program);
        return status;
    }
    runMainLoop(program);
    program.console.flush();
    closePrinter(program);
    return 0;
}

} // namespace vaprix
