#pragma once
// The tables of a run: the profile of a step (report 4), the moisture held
// after a step (report 7) and the summary of every step with the verdict
// (report 3). Each goes to the printer when its printer flag is set, else to
// the screen.
#include "engine/working_state.h"
#include "model/types.h"
#include "reports/report_context.h"
#include "reports/run_assessment.h"

namespace vaprix {

// What the tables read of a run.
struct RunTableData {
    const Construction& construction;
    const BoundaryConditions& boundary;
    const RunState& state;
    const RunAssessment* assessment = nullptr;   // the summary's assessment; none without
};

// y, p, s: year, period and step of the step shown.
void writeProfileTable(ReportContext& out, const RunTableData& run, int y, int p, int s);
void writeMoistureTable(ReportContext& out, const RunTableData& run, int y, int p, int s);
// With water held (verdict 2) the assessment follows the step rows.
void writeSummaryTable(ReportContext& out, const RunTableData& run);

// Steps of a whole run: years x periods x steps per period.
inline long long runStepCount(const BoundaryConditions& b) {
    return static_cast<long long>(b.NC) * b.P * b.NS;
}

// The line that stands for the steps the history does not hold.
std::string unlistedStepsLine(long long count);

} // namespace vaprix
