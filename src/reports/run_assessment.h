#pragma once
// The assessment that follows the summary table when water is held: the
// largest water held in the layers (W) and on the interfaces (Wi) with the
// step where it was reached, the water held at the start of the run and at
// the end of the first and of the last year, and whether the construction
// dries out each year or water accumulates from year to year. Gathered step
// by step over the whole run, not only the steps the history holds.
namespace vaprix {

struct StepPlace {
    int year = 0, period = 0, step = 0;   // 0: not reached yet
};

struct WaterHeld {
    double W = 0;    // in the layers [kg/m2]
    double Wi = 0;   // on the interfaces [kg/m2]
    double total() const { return W + Wi; }
};

class RunAssessment {
public:
    // The water held before the first step.
    void start(const WaterHeld& initial);
    // The water held at the end of a step; yearEnds: the last step of a year.
    void record(int y, int p, int s, bool yearEnds, const WaterHeld& held);

    const WaterHeld& initial() const { return initial_; }
    double largestW() const { return largestW_; }
    double largestWi() const { return largestWi_; }
    const StepPlace& largestWAt() const { return largestWAt_; }
    const StepPlace& largestWiAt() const { return largestWiAt_; }
    int years() const { return years_; }   // years ended so far
    const WaterHeld& endOfFirstYear() const { return firstYearEnd_; }
    const WaterHeld& endOfLastYear() const { return lastYearEnd_; }
    // No year ends with more water held than the start of the run or an
    // earlier year's end held (beyond the limit of the verdict); otherwise
    // water accumulates. Built-in moisture that dries in the first year does
    // not hide water that gathers from year to year after it.
    bool driesOutEachYear() const;

private:
    WaterHeld initial_, firstYearEnd_, lastYearEnd_;
    double largestW_ = 0, largestWi_ = 0;
    StepPlace largestWAt_, largestWiAt_;
    int years_ = 0;
    double leastAtYearStart_ = 0;   // the least of the start and the year ends before the last
    bool accumulates_ = false;      // a year ended wetter than that
};

} // namespace vaprix
