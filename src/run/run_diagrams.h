#pragma once
// Where a run hands over to its diagrams: the profile diagram and the sheet of
// profiles, the moisture map over time, the bars of the stored water and the
// printed strip chart. The run calls these at fixed points of its passes;
// NoDiagrams draws nothing, for runs before the diagrams exist and for tests.
#include "engine/working_state.h"
#include "model/project.h"

namespace vaprix {

// What a diagram may read of the run at the moment it is called.
struct RunView {
    const Project& project;
    const RunState& state;
    long long stepCount;        // steps of the whole run (years x periods x NS)
    long long historySteps;     // steps recorded in the history by pass 1 (at most 2000)
    double pressureAxisMax;     // top of the pressure scale [Pa]
};

class RunDiagrams {
public:
    virtual ~RunDiagrams() = default;
    // report 5, pass 1, every N-th step: the profile before condensation is booked
    virtual void drawProfileDiagram(const RunView&, int /*y*/, int /*p*/, int /*s*/) {}
    // report 6, pass 3, every step
    virtual void drawProfilePanel(const RunView&, int /*y*/, int /*p*/, int /*s*/) {}
    // report 8, pass 2
    virtual void startHistoryDiagram(const RunView&) {}
    virtual void drawHistoryStep(const RunView&, double /*startDays*/, double /*endDays*/) {}
    virtual void finishHistoryDiagram(const RunView&) {}
    // report 9, after pass 3, from the history of pass 1
    virtual void drawMoistureBars(const RunView&) {}
    // report 10, pass 4: step 0 is the heading and the initial state
    virtual void printStripLine(const RunView&, int /*y*/, int /*p*/, int /*s*/, double /*elapsedDays*/) {}
};

class NoDiagrams : public RunDiagrams {};

} // namespace vaprix
