#include "reports/run_assessment.h"

#include "engine/working_state.h"

namespace vaprix {

void RunAssessment::start(const WaterHeld& initial) { *this = RunAssessment{}; initial_ = initial; }

void RunAssessment::record(int y, int p, int s, bool yearEnds, const WaterHeld& held) {
    // the first step that reaches the largest value names it
    if (held.W > largestW_) {
        largestW_ = held.W;
        largestWAt_ = {y, p, s};
    }
    if (held.Wi > largestWi_) {
        largestWi_ = held.Wi;
        largestWiAt_ = {y, p, s};
    }
    if (!yearEnds) return;
    if (++years_ == 1) firstYearEnd_ = held;
    lastYearEnd_ = held;
}

bool RunAssessment::driesOutEachYear() const {
    const double limit = initial_.total() + kWaterHeldLimit;
    return firstYearEnd_.total() <= limit && lastYearEnd_.total() <= limit;
}

} // namespace vaprix
