#include "reports/run_assessment.h"

#include "engine/working_state.h"

#include <algorithm>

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
    // against the least water held at the start or at an earlier year's end,
    // so that a slow gain each year counts once it adds up
    const double least = years_ == 0 ? initial_.total() : std::min(leastAtYearStart_, lastYearEnd_.total());
    if (held.total() > least + kWaterHeldLimit) accumulates_ = true;
    leastAtYearStart_ = least;
    if (++years_ == 1) firstYearEnd_ = held;
    lastYearEnd_ = held;
}

bool RunAssessment::driesOutEachYear() const { return !accumulates_; }

} // namespace vaprix
