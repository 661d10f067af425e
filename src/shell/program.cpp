#include "shell/program.h"
#include "shell/menu_loop.h"
#include "shell/run_action.h"
#include "shell/startup.h"

#include <cstdio>

namespace vaprix {

Program::Program(Console& c, std::vector<std::string> a, std::unique_ptr<PrinterPort> printer)
    : console(c), printerPort(printer ? std::move(printer) : makePrinterPort()), args(std::move(a)),
      softKeys(c), reportChannel(c, *printerPort, settings) {}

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
