/*
 * Runs complete calculations on a small two-layer project and checks what reaches the diagrams,
 * the printer and the console. A test builds the project with smallProject, puts it in a
 * RunFixture, chooses reports and settings, and then starts a RunDriver on the fixture's context.
 * RecordingDiagrams stands in for the drawing code and notes the calls, so the tests can count
 * passes and steps without looking at pictures. The last two tests concern the pressure axis and
 * the refusal of unusable input.
 */
#include "engine/run_check.h"
#include "engine/run_driver.h"
#include "reports/report_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

namespace vaprix::test {
namespace {

// A wall of two layers between a warm humid left side and a cold right side.
Project smallProject(int years, int periods, int steps) {
    Project project;
    Construction& c = project.construction;
    c.fileName = "WALL.WAL";
    c.N = 2;
    c.interfaceCount = 3;
    // Row 0 is empty because layers count from 1. Layer 1 has CP 1 and stores moisture, layer 2
    // has CP 0, so both kinds occur in one wall.
    const double values[3][4] = {{}, {0.1, 0.5, 10, 1}, {0.2, 0.04, 2, 0}};
    for (int i = 1; i <= 2; ++i) {
        Layer& l = c.layers[i];
        l.DI = values[i][0]; l.LA = values[i][1]; l.MU = values[i][2]; l.CP = values[i][3];
        l.WC = 20; l.WM = 100; l.WA = 5;
        // Derived values are filled in here because the project is built directly in memory: layer
        // 1 gets RE 0.1 / 0.5 = 0.2 and MD 0.1 * 10 = 1, layer 2 gets 5 and 0.4. A test that
        // changes DI, LA or MU afterwards leaves them as they were.
        l.RE = l.DI / l.LA; l.MD = l.DI * l.MU; l.Z = kVapourFactor * l.MD;
        c.layerNames[i] = "Layer " + std::to_string(i);
        c.sumR += l.RE; c.sumZ += l.Z; c.sumD += l.DI;
    }
    c.left = {"Inside", kVapourFactor * 0.0014, 8, 1.0 / 8, 0.0014};
    c.right = {"Outside", kVapourFactor * 0.0084, 23, 1.0 / 23, 0.0084};
    c.RT = c.left.Rs + c.sumR + c.right.Rs;
    c.ZT = c.left.Z + c.sumZ + c.right.Z;

    BoundaryConditions& b = project.boundary;
    b.fileName = "WINTER.BOC";
    b.NC = years;
    b.P = periods;
    b.NS = steps;
    // The periods are identical and last 30 days, so the length of a run is simply years * periods
    // * 30 days.
    for (int p = 1; p <= periods; ++p) b.periods[p] = {"Month", 30, 20, 1400, -5, 350, 60, 87};
    return project;
}

// Records what the run asks of its diagrams.
struct RecordingDiagrams : RunDiagrams {
    // Year, period and step of the requested profile diagrams, in the order of the calls.
    std::vector<std::tuple<int, int, int>> profiles;
    long long panels = 0, historySteps = 0, stripLines = 0;
    int historyStarts = 0, historyEnds = 0;
    std::vector<long long> barsHistory;        // history length seen by each bar chart
    std::vector<double> storingFlagsSeen;      // CP of layer 1 while a pass runs
    ReportChannel* ejectOn = nullptr;          // printed diagrams eject through the channel

    void drawProfileDiagram(const RunView& run, int y, int p, int s) override {
        profiles.emplace_back(y, p, s);
        // Read through the run's view at the moment of drawing, which shows a value that the run
        // changes temporarily and restores before it returns.
        storingFlagsSeen.push_back(run.project.construction.layers[1].CP);
        // Imitates a diagram that is really printed, so that its page ejection shows up among the
        // printer bytes.
        if (ejectOn) ejectOn->ejectDiagramPage(5);
    }
    void drawProfilePanel(const RunView&, int, int, int) override { ++panels; }
    void startHistoryDiagram(const RunView&) override { ++historyStarts; }
    void drawHistoryStep(const RunView&, double, double) override { ++historySteps; }
    void finishHistoryDiagram(const RunView&) override { ++historyEnds; }
    void drawMoistureBars(const RunView& run) override { barsHistory.push_back(run.historySteps); }
    void printStripLine(const RunView&, int, int, int, double) override { ++stripLines; }
};

// Tests change project after the context has been built and expect the driver to see it, so the
// context has to refer to this member and not to a copy. The fixture must therefore outlive the
// driver.
struct RunFixture : ReportFixture {
    Project project;
    RecordingDiagrams diagrams;
    RunContext context{out, project, printer, diagrams};

    explicit RunFixture(Project p) : project(std::move(p)) {}
    RunResult run(RunDriver& driver) { return driver.startRun(); }
};

long long count(const std::string& text, const std::string& what) {
    long long n = 0;
    // The search resumes one character after a hit, so overlapping matches count separately: "aa"
    // is found twice in "aaa".
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(RunDriver, EachReportRunsOnlyThePassesItNeeds) {
    // The flags tell which passes the report needs; bars stands for the moisture bar chart, which
    // is drawn from the history recorded in pass 1.
    struct Case { int report; bool pass1, pass2, pass3, bars, pass4; };
    const Case cases[] = {
        {6, false, false, true, false, false},
        {9, true, false, false, true, false},
        {8, false, true, false, false, false},
        {10, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        // One year of 2 periods with 3 steps gives the 6 steps expected below. A new fixture for
        // each case starts the recorded counts at zero again.
        RunFixture f(smallProject(1, 2, 3));
        f.select(0, bit(c.report));
        auto driver = std::make_unique<RunDriver>(f.context);
        ASSERT_EQ(f.run(*driver).end, RunEnd::Completed) << "report " << c.report;
        EXPECT_EQ(driver->historySteps(), c.pass1 ? 6 : 0) << "report " << c.report;
        EXPECT_EQ(f.diagrams.historyStarts, c.pass2 ? 1 : 0);
        EXPECT_EQ(f.diagrams.historySteps, c.pass2 ? 6 : 0);
        EXPECT_EQ(f.diagrams.historyEnds, c.pass2 ? 1 : 0);
        EXPECT_EQ(f.diagrams.panels, c.pass3 ? 6 : 0);
        // The vector holds one entry per chart, so this checks both that a single chart is drawn
        // and that the history was already complete with 6 steps by then.
        EXPECT_EQ(f.diagrams.barsHistory, c.bars ? std::vector<long long>{6} : std::vector<long long>{});
        EXPECT_EQ(f.diagrams.stripLines, c.pass4 ? 7 : 0) << "heading line and one per step";
    }
}

TEST(RunDriver, PeriodicOutputsEveryNthStepAcrossPeriods) {
    RunFixture f(smallProject(1, 2, 10));
    // The interval is longer than a period on purpose. Output falls on steps 1 and 13 of 20, and
    // step 13 is step 3 of period 2; a count that began again with each period would give other
    // steps.
    f.settings.OutputInterval = 12;
    f.select(0, bit(4) | bit(5) | bit(7));
    auto driver = std::make_unique<RunDriver>(f.context);
    ASSERT_EQ(f.run(*driver).end, RunEnd::Completed);
    using Step = std::tuple<int, int, int>;
    EXPECT_EQ(f.diagrams.profiles, (std::vector<Step>{{1, 1, 1}, {1, 2, 3}}));
    // one profile and one moisture table at each of those steps
    const std::string printed = f.printer.bytes;
    EXPECT_EQ(count(printed, "Vapour profile"), 2);
    EXPECT_EQ(count(printed, "Moisture in the construction"), 2);
}

TEST(RunDriver, EveryNthStepHoldsBeyondSixteenBitStepNumbers) {
    // 3 x 12 x 999 = 35964 steps
    RunFixture f(smallProject(3, 12, 999));
    // Output falls on steps 1, 1001 and so on up to 35001, which makes 36 diagrams. The last ones
    // lie above 32767, the largest signed 16-bit number.
    f.settings.OutputInterval = 1000;
    f.select(0, bit(5));
    auto driver = std::make_unique<RunDriver>(f.context);
    ASSERT_EQ(f.run(*driver).end, RunEnd::Completed);
    ASSERT_EQ(f.diagrams.profiles.size(), 36u);
    // step 35001 = year 3, period 12, step 35001 - 2 * 11988 - 11 * 999 = 36
    EXPECT_EQ(f.diagrams.profiles.back(), std::make_tuple(3, 12, 36));
}

TEST(RunDriver, HistoryHoldsTheFirstTwoThousandSteps) {
    struct Case { int years, periods, steps; long long recorded; };
    // The first run has 2 * 12 * 30 = 720 steps and is recorded whole; the second has 2160 and
    // stops recording at 2000. The length in element 0 still covers the whole run, 1080 days in
    // the second case.
    for (const Case& c : {Case{2, 12, 30, 720}, Case{3, 12, 60, 2000}}) {
        RunFixture f(smallProject(c.years, c.periods, c.steps));
        f.select(0, bit(9));
        auto driver = std::make_unique<RunDriver>(f.context);
        ASSERT_EQ(f.run(*driver).end, RunEnd::Completed);
        EXPECT_EQ(driver->historySteps(), c.recorded);
        // element 0 holds the length of the run in days
        EXPECT_NEAR(driver->state().history.netCond[0], c.years * c.periods * 30.0, 1e-6);
    }
}

TEST(RunDriver, PlainRunClearsStoringAndInitialMoistureOnlyWhileItRuns) {
    RunFixture f(smallProject(1, 1, 2));
    f.settings.RunKind = kPlainRun;
    f.select(0, bit(5));
    auto driver = std::make_unique<RunDriver>(f.context);
    ASSERT_EQ(f.run(*driver).end, RunEnd::Completed);
    // The single entry 0 means that one diagram was drawn and that layer 1 did not store while it
    // was.
    EXPECT_EQ(f.diagrams.storingFlagsSeen, std::vector<double>{0});
    EXPECT_EQ(f.project.construction.layers[1].CP, 1);
    EXPECT_EQ(f.project.construction.layers[1].WA, 5);
    // Layer 2 had CP 0 from the start, so restoring must bring back each layer's own value and not
    // switch storing on everywhere.
    EXPECT_EQ(f.project.construction.layers[2].CP, 0);
    EXPECT_EQ(f.project.construction.layers[2].WA, 5);
}

TEST(RunDriver, ClosingFormFeedEjectsAHalfFilledLastPage) {
    // three printed profile diagrams, FF 1: the second ejects its page, the
    // end of the run the third's
    struct Case { int ff; int stripChart; long long formFeeds; };
    // The same three diagrams are drawn in both cases. With FF 0 no form feed may appear, neither
    // between the diagrams nor at the end.
    for (const Case& c : {Case{1, 0, 2}, Case{0, 0, 0}}) {
        RunFixture f(smallProject(1, 3, 1));
        f.settings.FF = c.ff;
        f.settings.OutputInterval = 1;
        f.select(0, bit(5));
        f.diagrams.ejectOn = &f.channel;
        auto driver = std::make_unique<RunDriver>(f.context);
        ASSERT_EQ(f.run(*driver).end, RunEnd::Completed);
        EXPECT_EQ(f.diagrams.profiles.size(), 3u);
        EXPECT_EQ(count(f.printer.bytes, "\x0c"), c.formFeeds) << "FF " << c.ff;
        // The closing form feed has to be the very last byte: with FF 1 nothing may be printed
        // after it.
        EXPECT_EQ(f.printer.bytes.back() == '\x0c', c.ff == 1);
    }
}

TEST(RunDriver, EscBetweenStagesEndsTheRunQuietly) {
    RunFixture f(smallProject(1, 1, 2));
    // Both reports go to the screen, so output of a stage that ran in spite of Esc would show up
    // in the console text.
    f.select(bit(1) | bit(4), 0);
    f.console.key(kKeyEsc);   // waiting before the run: seen after the heading
    auto driver = std::make_unique<RunDriver>(f.context);
    EXPECT_EQ(f.run(*driver).end, RunEnd::Stopped);
    const std::string screen = f.console.takeWritten();
    // The heading accounts for two rules; a higher count would mean that something else was
    // written after it.
    EXPECT_EQ(count(screen, kRule), 2) << "the heading only";
    EXPECT_EQ(driver->historySteps(), 0);
}

TEST(RunDriver, KeysOtherThanEscAreSwallowedAndTheRunGoesOn) {
    RunFixture f(smallProject(1, 1, 1));
    f.select(bit(1), 0);
    f.console.type("x");   // taken by the check after the heading
    f.console.type("y");   // the key that ends the construction report
    auto driver = std::make_unique<RunDriver>(f.context);
    EXPECT_EQ(f.run(*driver).end, RunEnd::Completed);
    // An empty queue proves that both keys were consumed. If the check between the stages left x
    // waiting, x would end the report and y would remain.
    EXPECT_EQ(f.console.keysLeft(), 0u);
}

TEST(RunDriver, PressureAxisIsTheNextMultipleOf500AboveTheWarmestAir) {
    struct Case { double warm, cold, axis; };
    // Air at -3 expects the same 1000 as air at 0. An axis of 0 marks a case without an exact
    // value, which is checked against a range instead.
    for (const Case& c : {Case{20, -5, 2500}, Case{0, -5, 1000}, Case{-3, -10, 1000}, Case{300, 0, 0}}) {
        BoundaryConditions b = smallProject(1, 2, 1).boundary;
        // The warm air is in the second period and the first is set to -20, so a search that
        // looked at the first period alone would give too low an axis.
        b.periods[2].t1 = c.warm;
        b.periods[2].t2 = c.cold;
        b.periods[1].t1 = b.periods[1].t2 = -20;
        double axis = computePressureAxis(b);
        if (c.axis > 0) {
            EXPECT_EQ(axis, c.axis) << c.warm;
        } else {   // far beyond any climate the scale still ends above saturation
            EXPECT_GT(axis, saturationPressure(c.warm));
            // The scale may exceed saturation by one step of 500 at most, which also rules out a
            // needlessly long axis.
            EXPECT_LE(axis, saturationPressure(c.warm) + 500);
        }
    }
}

TEST(RunCheck, RefusesDataThatCannotBeComputed) {
    // Each spoil function damages one value of an otherwise valid project, so the expected text
    // can be tied to that value. The lambdas capture nothing, which lets them convert to plain
    // function pointers.
    struct Case { const char* expected; void (*spoil)(Project&); };
    const Case cases[] = {
        {"Layer 2 (Layer 2): thickness d is not given.", [](Project& p) { p.construction.layers[2].DI = NOT_GIVEN; }},
        {"Layer 1 (Layer 1): thermal conductivity lambda is not given.", [](Project& p) { p.construction.layers[1].LA = NOT_GIVEN; }},
        {"Layer 1 (Layer 1): thermal conductivity lambda is 0.", [](Project& p) { p.construction.layers[1].LA = 0; }},
        {"Layer 2 (Layer 2): vapour resistance factor mu is not given.", [](Project& p) { p.construction.layers[2].MU = NOT_GIVEN; }},
        {"Right surface (Outside): heat transfer coefficient alpha is 0.", [](Project& p) { p.construction.right.alpha = 0; }},
        {"The construction has no layers.", [](Project& p) { p.construction.N = 0; }},
        {"The boundary conditions have no periods.", [](Project& p) { p.boundary.P = 0; }},
        {"The number of years must be at least 1.", [](Project& p) { p.boundary.NC = 0; }},
        {"The number of steps per period must be at least 1.", [](Project& p) { p.boundary.NS = 0; }},
        {"Period 2 (Month): duration D is not given.", [](Project& p) { p.boundary.periods[2].D = NOT_GIVEN; }},
        {"Period 1 (Month): right vapour pressure is not given.", [](Project& p) { p.boundary.periods[1].p2 = NOT_GIVEN; }},
        {"A period temperature of 5000.0 C is beyond any saturation pressure.", [](Project& p) { p.boundary.periods[1].t2 = 5000; }},
    };
    for (const Case& c : cases) {
        RunFixture f(smallProject(1, 2, 2));
        c.spoil(f.project);
        // 1023 sets the ten lowest bits in both selections, so there would be plenty of output if
        // the run went ahead.
        f.select(1023, 1023);
        auto driver = std::make_unique<RunDriver>(f.context);
        RunResult result = f.run(*driver);
        EXPECT_EQ(result.end, RunEnd::Refused) << c.expected;
        EXPECT_EQ(result.text, c.expected);
        // The refusal must come before any output: neither the printer nor the screen may have
        // received a heading.
        EXPECT_TRUE(f.printer.bytes.empty());
        EXPECT_TRUE(f.console.takeWritten().empty());
    }
    // The control case: the undamaged project gives no refusal, so the refusals above come from
    // the spoiled values and not from the project itself.
    EXPECT_EQ(runRefusal(smallProject(1, 2, 2)), "");
}

} // namespace
} // namespace vaprix::test
