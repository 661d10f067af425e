#pragma once
// What the menu keys F7 and F8 and a batch run share of starting a run: the
// report context over the program's channel, messages and settings, and the
// driver with the project, the printer's form-feed stream and the diagrams.
#include "model/project.h"
#include "platform/printer_port.h"
#include "reports/channel.h"
#include "run/run_diagrams.h"
#include "run/run_driver.h"
#include "ui/messages.h"
#include "ui/settings.h"

namespace vaprix {

struct RunInputs {
    ReportChannel& channel;
    MessageTable& messages;     // some reports shorten messages for the program run
    const Settings& settings;   // masks, N, RunKind, FF
    Project& project;
    PrinterPort& printer;
    RunDiagrams& diagrams;
    RunRecorder* recorder = nullptr;   // the results of every step, besides the reports
};

// One complete run as the settings' RunKind says.
RunResult performRun(const RunInputs& inputs);

} // namespace vaprix
