#pragma once
// Where a run hands its results over besides the reports: the pass that keeps
// the history (pass 1) calls these for every step of the whole run, not only
// the first 2000 that the history holds. NoRecorder keeps nothing.
#include "run/run_diagrams.h"

namespace vaprix {

class RunRecorder {
public:
    virtual ~RunRecorder() = default;
    // before the first step
    virtual void startRecording(const RunView&) {}
    // every N-th step, as the profile table: the profile before condensation is booked
    virtual void recordProfile(const RunView&, int /*y*/, int /*p*/, int /*s*/) {}
    // every step, after the booking
    virtual void recordStep(const RunView&, int /*y*/, int /*p*/, int /*s*/) {}
    // after the last step of the pass
    virtual void finishRecording(const RunView&) {}
};

class NoRecorder : public RunRecorder {};

} // namespace vaprix
