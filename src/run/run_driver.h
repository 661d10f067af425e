#pragma once
// One complete run: the report heading and the input-data reports, then up to
// four passes over all years, periods and steps, each feeding its own outputs,
// with Esc looked at between the stages and every few thousand steps.
#include "run/run_diagrams.h"
#include "run/run_recorder.h"
#include "engine/time_step.h"
#include "model/project.h"
#include "platform/printer_port.h"
#include "reports/report_context.h"
#include "reports/run_assessment.h"

#include <string>

namespace vaprix {

inline constexpr int kPlainRun = 1;   // RunKind of menu key F7

// The top of the pressure scale: the smallest multiple of 500 Pa above the
// saturation pressure of the warmest air (0 C at least). The run is refused
// before this when that pressure is not finite.
double computePressureAxis(const BoundaryConditions& boundary);

enum class RunEnd {
    Completed,       // every stage ran
    Stopped,         // Esc between stages, within a long pass or at the printer message
    Refused,         // the project data cannot be run; nothing was output
    TooManyLayers,   // a cut needed a 31st sub-layer; the text is on the screen
};

struct RunResult {
    RunEnd end = RunEnd::Completed;
    std::string text;   // the refusal or the stop text
};

struct RunContext {
    ReportContext& out;          // channel, messages, settings (masks, N, RunKind, FF)
    Project& project;            // F7 clears and restores the layers' CP and WA
    PrinterPort& printerDevice;  // the printer's form-feed stream
    RunDiagrams& diagrams;
    RunRecorder* recorder = nullptr;   // results besides the reports; pass 1 runs for it
};

class RunDriver {
public:
    explicit RunDriver(RunContext& context) : context_(context) {}

    // The entry of the menu keys and the batch run.
    RunResult startRun();
    // F7: no layer stores moisture and every layer starts dry; the
    // construction is as before afterwards.
    RunResult runPlainDiffusion();
    // F8: the run with the values as entered.
    RunResult runReports();
    // One pass, mode 1..4. False when Esc, looked at every few thousand
    // steps, stopped it; the pass's closing output is then not made.
    bool runSimulation(int mode);

    const RunState& state() const { return state_; }
    double pressureAxisMax() const { return pressureAxisMax_; }
    long long historySteps() const { return historySteps_; }

private:
    bool wanted(int report) const;   // screen or printer flag
    bool firstPassWanted() const;
    RunView view() const;
    void closingFormFeed();

    RunContext& context_;
    RunState state_{};
    double pressureAxisMax_ = 0;
    long long historySteps_ = 0;
    // Of pass 1, for the summary. Another assessment of a run is fed as this
    // one is, in runSimulation's pass 1 (start, then every step); its text
    // follows the summary (writeSummaryTable) or is a report of its own
    // (ui/settings.h says what a report needs), and results for scripts go
    // through the RunRecorder (run/csv_results.cpp).
    RunAssessment assessment_;
};

// The text a run ends with when a cut needs a 31st sub-layer: written on the
// screen on a line of its own.
void writeStopText(ReportChannel& channel, const std::string& text);

} // namespace vaprix
