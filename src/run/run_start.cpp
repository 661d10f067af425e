/*
 * Bundles the caller's references into a report context and a run context, then runs one driver to
 * its result.
 */
#include "run/run_start.h"

#include <memory>

namespace vaprix {

RunResult performRun(const RunInputs& in) {
    ReportContext out{in.channel, in.messages, in.settings};
    RunContext context{out, in.project, in.printer, in.diagrams, in.recorder};
    auto driver = std::make_unique<RunDriver>(context);   // the history is large
    return driver->startRun();
}

} // namespace vaprix
