/*
 * Runs the driver on small two-layer projects and compares what it asks of recording diagrams, and
 * what reaches the captured printer and screen, with counts worked out by hand. Settings and the
 * report selection go into the fixture before the start; in a selection the first mask is the
 * screen, the second the printer. Expected step counts come from years x periods x steps per
 * period. A driver is made anew for a run, while channel, printer and diagrams keep their state,
 * so cases that must count from zero build a new fixture. The last test calls the pressure axis
 * function without a run.
 */
#include "model/saturation.h"
#include "run_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

namespace vaprix::test {
namespace {

// The search resumes one character after a hit, not after its end, so overlapping matches count:
// "aa" occurs twice in "aaa".
long long count(const std::string& text, const std::string& what) {
    long long n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(RunDriver, EachReportRunsOnlyThePassesItNeeds) {
    struct Case { int report; bool pass1, pass2, pass3, bars, pass4; };
    // Reports 9 and 8 both need the step history, but by different passes: 9 has it stored in the
    // driver for the bar chart, 8 has it drawn step by step.
    const Case cases[] = {
        {6, false, false, true, false, false},
        {9, true, false, false, true, false},
        {8, false, true, false, false, false},
        {10, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        RunFixture f(smallProject(1, 2, 3));
        f.select(0, bit(c.report));
        auto driver = std::make_unique<RunDriver>(f.context);
        ASSERT_EQ(f.run(*driver).end, RunEnd::Completed) << "report " << c.report;
        EXPECT_EQ(driver->historySteps(), c.pass1 ? 6 : 0) << "report " << c.report;
        EXPECT_EQ(f.diagrams.historyStarts, c.pass2 ? 1 : 0);
        EXPECT_EQ(f.diagrams.historySteps, c.pass2 ? 6 : 0);
        EXPECT_EQ(f.diagrams.historyEnds, c.pass2 ? 1 : 0);
        EXPECT_EQ(f.diagrams.panels, c.pass3 ? 6 : 0);
        // The bar chart must come after pass 1 is complete: it is asked for once and already sees
        // all 1 x 2 x 3 = 6 stored steps.
        EXPECT_EQ(f.diagrams.barsHistory, c.bars ? std::vector<long long>{6} : std::vector<long long>{});
        EXPECT_EQ(f.diagrams.stripLines, c.pass4 ? 7 : 0) << "heading line and one per step";
    }
}

TEST(RunDriver, PeriodicOutputsEveryNthStepAcrossPeriods) {
    RunFixture f(smallProject(1, 2, 10));
    f.settings.OutputInterval = 12;
    f.select(0, bit(4) | bit(5) | bit(7));
    auto driver = std::make_unique<RunDriver>(f.context);
    ASSERT_EQ(f.run(*driver).end, RunEnd::Completed);
    using Step = std::tuple<int, int, int>;
    // Output falls on steps 1, 13, 25 and so on, counted through the whole run and not anew in a
    // period. With 10 steps per period, step 13 is step 3 of period 2, and 25 lies beyond the 20
    // steps.
    EXPECT_EQ(f.diagrams.profiles, (std::vector<Step>{{1, 1, 1}, {1, 2, 3}}));
    // one profile and one moisture table at each of those steps
    const std::string printed = f.printer.bytes;
    EXPECT_EQ(count(printed, "Vapour profile"), 2);
    EXPECT_EQ(count(printed, "Moisture in the construction"), 2);
}

TEST(RunDriver, EveryNthStepHoldsBeyondSixteenBitStepNumbers) {
    // 3 x 12 x 999 = 35964 steps
    RunFixture f(smallProject(3, 12, 999));
    f.settings.OutputInterval = 1000;
    f.select(0, bit(5));
    auto driver = std::make_unique<RunDriver>(f.context);
    ASSERT_EQ(f.run(*driver).end, RunEnd::Completed);
    // Outputs are at 1, 1001, up to 35001, thus 35 x 1000 + 1, which makes 36. The last ones lie
    // above 32767, where a signed 16-bit step number would have wrapped.
    ASSERT_EQ(f.diagrams.profiles.size(), 36u);
    // step 35001 = year 3, period 12, step 35001 - 2 * 11988 - 11 * 999 = 36
    EXPECT_EQ(f.diagrams.profiles.back(), std::make_tuple(3, 12, 36));
}

TEST(RunDriver, HistoryHoldsTheFirstTwoThousandSteps) {
    struct Case { int years, periods, steps; long long recorded; };
    // The first case has 720 steps and stays under the limit; the second has 3 x 12 x 60 = 2160,
    // of which 2000 are kept.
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
    // The recorder notes CP of layer 1 at the moment a profile is drawn, which is how the
    // temporary 0 becomes visible.
    EXPECT_EQ(f.diagrams.storingFlagsSeen, std::vector<double>{0});
    // Layer 1 stores and layer 2 does not, so putting back one common flag for both would fail
    // here; each layer must get its own value again.
    EXPECT_EQ(f.project.construction.layers[1].CP, 1);
    EXPECT_EQ(f.project.construction.layers[1].WA, 5);
    EXPECT_EQ(f.project.construction.layers[2].CP, 0);
    EXPECT_EQ(f.project.construction.layers[2].WA, 5);
}

TEST(RunDriver, ClosingFormFeedEjectsAHalfFilledLastPage) {
    // three printed profile diagrams, FF 1: the second ejects its page, the
    // end of the run the third's
    struct Case { int ff; int stripChart; long long formFeeds; };
    for (const Case& c : {Case{1, 0, 2}, Case{0, 0, 0}}) {
        RunFixture f(smallProject(1, 3, 1));
        f.settings.FF = c.ff;
        f.settings.OutputInterval = 1;
        f.select(0, bit(5));
        // The recorder prints nothing itself. Without this link the channel would not learn of the
        // diagrams, and no page would be counted or ejected.
        f.diagrams.ejectOn = &f.channel;
        auto driver = std::make_unique<RunDriver>(f.context);
        ASSERT_EQ(f.run(*driver).end, RunEnd::Completed);
        EXPECT_EQ(f.diagrams.profiles.size(), 3u);
        EXPECT_EQ(count(f.printer.bytes, "\x0c"), c.formFeeds) << "FF " << c.ff;
        EXPECT_EQ(f.printer.bytes.back() == '\x0c', c.ff == 1);
    }
}

TEST(RunDriver, TheDiagramCountGoesOnFromOneRunToTheNext) {
    // diagrams 4, 5 and 6 of the program: 4 and 6 end their pages, and the
    // run ends on an even count, so no closing form feed
    RunFixture f(smallProject(1, 3, 1));
    f.settings.FF = 1;
    f.settings.OutputInterval = 1;
    f.select(0, bit(5));
    f.diagrams.ejectOn = &f.channel;
    for (int run = 1; run <= 2; ++run) {
        auto driver = std::make_unique<RunDriver>(f.context);
        ASSERT_EQ(f.run(*driver).end, RunEnd::Completed);
    }
    // This is the check that notices a count restarting with the second run: diagrams 1 to 3 again
    // would also give two form feeds, one after the second and one at the end, but the count would
    // stop at 3.
    EXPECT_EQ(f.channel.printedDiagramCount(), 6);
    EXPECT_EQ(count(f.printer.bytes, "\x0c"), 2 + 2);
}

TEST(RunDriver, EscBetweenStagesEndsTheRunQuietly) {
    RunFixture f(smallProject(1, 1, 2));
    f.select(bit(1) | bit(4), 0);
    f.console.key(kKeyEsc);   // waiting before the run: seen after the heading
    auto driver = std::make_unique<RunDriver>(f.context);
    EXPECT_EQ(f.run(*driver).end, RunEnd::Stopped);
    const std::string screen = f.console.takeWritten();
    // The heading accounts for two rules, so a third would mean that a report had started after
    // the Esc.
    EXPECT_EQ(count(screen, kRule), 2) << "the heading only";
    EXPECT_EQ(driver->historySteps(), 0);
}


TEST(RunDriver, EscWithinALongPassEndsTheRunAsBetweenStages) {
    struct LateEsc : VirtualConsole {
        int looks = 0, escAt = 0;
        // The look is counted before the comparison, so the count stays right while no key is
        // reported. From look number escAt on a key is always waiting; with escAt 0 there never is
        // one.
        bool keyPressed() override { return ++looks >= escAt && escAt > 0; }
        int readKey() override { return kKeyEsc; }
    };
    // 2 years of 5 periods of 999 steps; only the printed time diagram, so
    // pass 2 alone runs and no report waits for a key
    for (int escAt : {0, 5, 6}) {
        RunFixture f(smallProject(2, 5, 999));
        LateEsc console;
        console.escAt = escAt;
        ReportChannel channel(console, f.printer, f.settings);
        ReportContext out{channel, f.messages, f.settings};
        RunContext context{out, f.project, f.printer, f.diagrams};
        f.select(0, bit(8));
        auto driver = std::make_unique<RunDriver>(context);
        const RunEnd end = driver->startRun().end;
        SCOPED_TRACE(escAt);
        if (escAt == 0) {
            EXPECT_EQ(end, RunEnd::Completed);
            EXPECT_EQ(f.diagrams.historySteps, 2 * 5 * 999);
            EXPECT_EQ(f.diagrams.historyEnds, 1);
        } else {
            // looks 1 to 4 are between the stages before pass 2, then one
            // every 4096 steps within it
            EXPECT_EQ(end, RunEnd::Stopped);
            EXPECT_EQ(f.diagrams.historySteps, 4096 * (escAt - 4));
            // A stopped pass leaves its diagram unfinished; the closing call belongs to a
            // completed pass.
            EXPECT_EQ(f.diagrams.historyEnds, 0);
        }
    }
}

TEST(RunDriver, EscAtThePrinterMessageEndsTheRunAsBetweenStages) {
    struct NeverReady : CapturePrinter {
        bool ready() override { return false; }
    };
    RunFixture f(smallProject(1, 1, 2));
    NeverReady printer;
    ReportChannel channel(f.console, printer, f.settings);
    ReportContext out{channel, f.messages, f.settings};
    RunContext context{out, f.project, printer, f.diagrams};
    f.settings.FF = 1;
    f.select(0, bit(1) | bit(5));
    f.console.key(kKeyEsc);
    auto driver = std::make_unique<RunDriver>(context);
    EXPECT_EQ(driver->startRun().end, RunEnd::Stopped);
    // The Esc was consumed at the printer message, so it cannot act a second time on whatever
    // reads the keyboard next.
    EXPECT_EQ(f.console.keysLeft(), 0u);
    EXPECT_TRUE(printer.bytes.empty());   // not even the closing form feed
    EXPECT_TRUE(f.diagrams.profiles.empty());
    EXPECT_FALSE(channel.onPrinter());
}

TEST(RunDriver, KeysOtherThanEscAreSwallowedAndTheRunGoesOn) {
    RunFixture f(smallProject(1, 1, 1));
    f.select(bit(1), 0);
    f.console.type("x");   // taken by the check after the heading
    f.console.type("p");   // the next page: heading and report fill more than a screen
    f.console.type("y");   // the key that ends the construction report
    auto driver = std::make_unique<RunDriver>(f.context);
    EXPECT_EQ(f.run(*driver).end, RunEnd::Completed);
    // A key left over would mean that one of the three waits did not take place.
    EXPECT_EQ(f.console.keysLeft(), 0u);
}

TEST(RunDriver, PressureAxisIsTheNextMultipleOf500AboveTheWarmestAir) {
    struct Case { double warm, cold, axis; };
    // Saturation is about 2340 Pa at 20 degrees, giving 2500, and about 611 Pa at 0, giving 1000.
    // At -3 it is below 500 Pa, yet 1000 is still expected. An axis of 0 marks the case checked by
    // range instead of by value.
    for (const Case& c : {Case{20, -5, 2500}, Case{0, -5, 1000}, Case{-3, -10, 1000}, Case{300, 0, 0}}) {
        BoundaryConditions b = smallProject(1, 2, 1).boundary;
        b.periods[2].t1 = c.warm;
        b.periods[2].t2 = c.cold;
        // Period 1 is made colder than any case on both sides, so the maximum has to be found in
        // period 2.
        b.periods[1].t1 = b.periods[1].t2 = -20;
        double axis = computePressureAxis(b);
        if (c.axis > 0) {
            EXPECT_EQ(axis, c.axis) << c.warm;
        } else {   // far beyond any climate the scale still ends above saturation
            EXPECT_GT(axis, saturationPressure(c.warm));
            EXPECT_LE(axis, saturationPressure(c.warm) + 500);
        }
    }
}

} // namespace
} // namespace vaprix::test
