#pragma once
// The assessment that follows the summary table when water is held: the
// largest water held in the layers (W) and on the interfaces (Wi) with the
// step where it was reached, the one layer or interface that held the most,
// the water held at the start of the run and at the year ends, and the
// conclusion drawn from the last two year ends. Gathered step by step over
// the whole run, not only the steps the history holds.
namespace vaprix {

struct RunState;

struct StepPlace {
    int year = 0, period = 0, step = 0;   // 0: not reached yet
};

struct WaterHeld {
    double W = 0;    // in the layers [kg/m2]
    double Wi = 0;   // on the interfaces [kg/m2]
    double total() const { return W + Wi; }
};

// Where the most water was held in one place: a construction layer (all its
// sub-layers) or one interface, named as the tables name it at that step.
struct HeldPlace {
    double amount = 0;        // [kg/m2]; 0: nothing held yet
    int layer = 0;            // construction layer 1..N; 0 for an interface
    int interface = 0;        // interface 1..NI (1 = left surface); 0 for a layer
    int interfaceCount = 0;   // NI at that step, so that the right surface is known
};

// What the year ends say. A year that runs January to December ends in the
// condensation season, so the year end is not the driest point: only the
// change from one year end to the next tells whether water gathers.
enum class YearToYear {
    DriesOut,          // the last year ends with no more W and no more Wi than the year before
    Accumulates,       // it ends with more W or more Wi than the year before
    OneYearCannotTell, // a run of one year that ends with more than it started with
};

class RunAssessment {
public:
    // The water held before the first step.
    void start(const WaterHeld& initial);
    // The water held at the end of a step; yearEnds: the last step of a year.
    void record(int y, int p, int s, bool yearEnds, const WaterHeld& held);
    // The same from the run's state, which also names the place holding the most.
    void recordState(int y, int p, int s, bool yearEnds, const RunState& state);

    const WaterHeld& initial() const { return initial_; }
    double largestW() const { return largestW_; }
    double largestWi() const { return largestWi_; }
    const StepPlace& largestWAt() const { return largestWAt_; }
    const StepPlace& largestWiAt() const { return largestWiAt_; }
    const HeldPlace& mostInOnePlace() const { return mostInOnePlace_; }
    int years() const { return years_; }   // years ended so far
    const WaterHeld& endOfFirstYear() const { return firstYearEnd_; }
    const WaterHeld& endOfYearBeforeLast() const { return yearBeforeLastEnd_; }
    const WaterHeld& endOfLastYear() const { return lastYearEnd_; }
    // W or Wi more than the limit of the verdict above the year end before
    // (the start, for a run of one year).
    YearToYear yearToYear() const;

private:
    void notePlaces(const RunState& state);

    WaterHeld initial_, firstYearEnd_, yearBeforeLastEnd_, lastYearEnd_;
    double largestW_ = 0, largestWi_ = 0;
    StepPlace largestWAt_, largestWiAt_;
    HeldPlace mostInOnePlace_;
    int years_ = 0;
};

} // namespace vaprix
