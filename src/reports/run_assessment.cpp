/*
 * Follows the water held through a run and draws the year-to-year conclusion. start wipes earlier
 * results, so it comes before the first step; recordState then updates the place holding the most
 * and passes the totals to record, which keeps the largest values and, when a year ends, moves on
 * the two year ends that yearToYear compares.
 */
#include "reports/run_assessment.h"

#include "engine/working_state.h"

#include <algorithm>
#include <array>

namespace vaprix {

namespace {

// W and Wi are judged apart, so a gain in one counts even when the other falls; a gain within
// kWaterHeldLimit does not.
bool holdsMore(const WaterHeld& later, const WaterHeld& earlier) {
    return later.W > earlier.W + kWaterHeldLimit || later.Wi > earlier.Wi + kWaterHeldLimit;
}

} // namespace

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
    // Has to take the old lastYearEnd_ before the next line overwrites it; the first year is
    // compared with the start instead.
    yearBeforeLastEnd_ = years_ == 1 ? initial_ : lastYearEnd_;
    lastYearEnd_ = held;
}

void RunAssessment::recordState(int y, int p, int s, bool yearEnds, const RunState& state) {
    const WaterHeld held{state.totalW, state.totalWi};
    // one place never holds more than all layers or all interfaces together
    if (std::max(held.W, held.Wi) > mostInOnePlace_.amount) notePlaces(state);
    record(y, p, s, yearEnds, held);
}

void RunAssessment::notePlaces(const RunState& state) {
    std::array<double, kMaxLayers + 1> inLayer{};
    for (int j = 1; j <= std::min(state.subLayerCount, kMaxSubLayers); ++j) {
        const SubLayer& sub = state.subLayers[j];
        if (sub.layer >= 1 && sub.layer <= kMaxLayers) inLayer[sub.layer] += sub.d * sub.w;
    }
    // Strict comparisons below keep the earlier place when a later one only equals its amount.
    HeldPlace& most = mostInOnePlace_;
    for (int layer = 1; layer <= kMaxLayers; ++layer)
        if (inLayer[layer] > most.amount) most = {inLayer[layer], layer, 0, 0};
    const int NI = std::min(state.interfaceCount, kMaxInterfaceSlots);
    for (int i = 1; i <= NI; ++i)
        if (state.interfaces[i].stored > most.amount) most = {state.interfaces[i].stored, 0, i, NI};
}

YearToYear RunAssessment::yearToYear() const {
    if (!holdsMore(lastYearEnd_, yearBeforeLastEnd_)) return YearToYear::DriesOut;
    return years_ == 1 ? YearToYear::OneYearCannotTell : YearToYear::Accumulates;
}

} // namespace vaprix
