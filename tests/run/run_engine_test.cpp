// The run driver on the engine itself: the summary shows the engine's
// numbers, and a wet zone that needs a 31st sub-layer stops the run.
#include "engine/time_step.h"
#include "run_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace vaprix::test {
namespace {

// Open insulation inside a vapour-tight storing skin, a winter and a summer.
Project condensingWall() {
    // Two years of two periods with 10 steps each, 40 steps in all.
    Project project = smallProject(2, 2, 10);
    Construction& c = project.construction;
    // Columns are DI, LA, MU, CP and WA. Row 0 is a filler because layers count from 1. Layer 2
    // has an MD of 0.02 x 200 = 4 against 0.1 x 1 = 0.1 for layer 1, so vapour passes the first
    // easily and is held up at the second.
    const double values[3][5] = {{}, {0.1, 0.04, 1, 0, NOT_GIVEN}, {0.02, 1.0, 200, 1, NOT_GIVEN}};
    // smallProject has already summed its own layers; without this reset the new values would be
    // added on top.
    c.sumR = c.sumZ = c.sumD = 0;
    for (int i = 1; i <= 2; ++i) {
        Layer& l = c.layers[i];
        l.DI = values[i][0]; l.LA = values[i][1]; l.MU = values[i][2]; l.CP = values[i][3];
        l.WA = values[i][4];
        l.RE = l.DI / l.LA; l.MD = l.DI * l.MU; l.Z = kVapourFactor * l.MD;
        c.sumR += l.RE; c.sumZ += l.Z; c.sumD += l.DI;
    }
    // The totals include both surfaces and must follow the loop, which supplies the sums.
    c.RT = c.left.Rs + c.sumR + c.right.Rs;
    c.ZT = c.left.Z + c.sumZ + c.right.Z;
    // Vapour pressure falls from left to right in winter (1600 to 200) and rises in summer (1500
    // to 2200), so the flow turns round between the periods.
    project.boundary.periods[1] = {"Winter", 60, 20, 1600, -10, 200, 68, 77};
    project.boundary.periods[2] = {"Summer", 90, 22, 1500, 26, 2200, 57, 65};
    return project;
}

TEST(RunOnTheEngine, SummaryRowsAreTheEnginesStepsToFourDecimals) {
    RunFixture f(condensingWall());
    f.select(0, bit(3));
    auto driver = std::make_unique<RunDriver>(f.context);
    ASSERT_EQ(f.run(*driver).end, RunEnd::Completed);

    std::vector<std::string> rows;
    // Summary rows are recognised by their width of 47 and by holding only figures, signs, points
    // and blanks, which leaves headings out.
    for (const std::string& line : f.printerLines())
        if (line.size() == 47 && line.find_first_not_of(" 0123456789.-") == std::string::npos) rows.push_back(line);
    ASSERT_EQ(rows.size(), 40u);

    // the same steps computed here, straight on the engine
    auto state = std::make_unique<RunState>();
    initRunState(*state, f.project.construction);
    int k = 0;
    bool condensed = false;
    for (int y = 1; y <= 2; ++y)
        for (int p = 1; p <= 2; ++p) {
            // Conditions are set once at the start of each period, and the state runs on across
            // periods and years, as it must in the driver.
            setPeriod(*state, f.project.boundary.periods[p], f.project.boundary.NS);
            for (int s = 1; s <= 10; ++s) {
                runStep(*state, false);
                const std::string& row = rows[static_cast<std::size_t>(k++)];
                // The last three columns are 9 wide each: 20 + 3 x 9 = 47, the full row.
                const double cond = std::atof(row.substr(20, 9).c_str());
                const double W = std::atof(row.substr(29, 9).c_str());
                const double Wi = std::atof(row.substr(38, 9).c_str());
                // Printing four decimals can shift a value by half a unit of the last one,
                // 0.00005; the tiny extra absorbs floating-point error.
                EXPECT_NEAR(cond, state->totalNetCond, 0.5e-4 + 1e-12) << "step " << k;
                EXPECT_NEAR(W, state->totalW, 0.5e-4 + 1e-12) << "step " << k;
                EXPECT_NEAR(Wi, state->totalWi, 0.5e-4 + 1e-12) << "step " << k;
                condensed = condensed || state->totalNetCond > 1e-4;
            }
        }
    // Without condensate the comparison could pass on rows of zeros.
    EXPECT_TRUE(condensed) << "the wall is meant to condense";
}

TEST(RunOnTheEngine, AThirtyFirstSubLayerStopsTheRunWithItsText) {
    RunFixture f(thirtyStoringLayers());
    f.select(0, bit(3) | bit(4));
    auto driver = std::make_unique<RunDriver>(f.context);
    RunResult result = f.run(*driver);
    ASSERT_EQ(result.end, RunEnd::TooManyLayers);
    EXPECT_EQ(result.text, "too much layers - stop");
    // on the screen, on a line of its own, after the profile table of the
    // step; no summary was printed
    EXPECT_EQ(f.screenLines(), std::vector<std::string>{"too much layers - stop"});
    EXPECT_NE(f.printer.bytes.find("Vapour profile"), std::string::npos);
    EXPECT_EQ(f.printer.bytes.find("Moisture over the run"), std::string::npos);
    // Even a run that breaks off must hand output back to the screen.
    EXPECT_FALSE(f.channel.onPrinter());
}

TEST(RunOnTheEngine, ThePlainRunOfTheSameWallNeedsNoCut) {
    RunFixture f(thirtyStoringLayers());
    f.settings.RunKind = kPlainRun;
    f.select(0, bit(3));
    auto driver = std::make_unique<RunDriver>(f.context);
    EXPECT_EQ(f.run(*driver).end, RunEnd::Completed);
    // With storing switched off the wet zone is not cut, so the count stays at one sub-layer per
    // layer.
    EXPECT_EQ(driver->state().subLayerCount, 30);
    EXPECT_EQ(f.project.construction.layers[7].CP, 1);
    EXPECT_EQ(f.project.construction.layers[7].WA, NOT_GIVEN);
}

} // namespace
} // namespace vaprix::test
