/*
 * Checks the profile, moisture and summary tables against rows typed out in full, with run states
 * set by hand so that a printed figure can be traced to its source. A test picks the report and
 * its device through the flag masks before it calls the writer, because those flags decide where
 * the table goes. The writer then gets the construction, climate and state together, and for the
 * summary sometimes an assessment of the run as well. Captured output is emptied on reading, so
 * two tables can follow each other in one test. Screen tables also take keys, which have to be put
 * in beforehand.
 */
#include "reports/result_tables.h"
#include "report_fixture.h"

#include <gtest/gtest.h>

namespace vaprix::test {
namespace {

Construction threeLayerWall() {
    Construction c;
    c.fileName = "WALL1.WAL";
    c.N = 3;
    c.interfaceCount = 4;
    // The empty first name keeps the list in step with layers counted from 1.
    const char* names[] = {"", "Plaster", "Brick", "Insulation"};
    for (int i = 1; i <= 3; ++i) {
        c.layerNames[i] = names[i];
        // With CP 0 no layer stores water, so the moisture content shows as a dash although WC and
        // WM are given. Tests that need a storing layer set CP to 1 themselves.
        c.layers[i].CP = 0;
        c.layers[i].WC = 20;
        c.layers[i].WM = 100;
    }
    c.left.name = "Inside";
    c.right.name = "Outside";
    return c;
}

BoundaryConditions winter() {
    BoundaryConditions b;
    b.fileName = "WINTER.BOC";
    b.NC = 1;
    b.P = 2;
    b.NS = 3;
    // Fields run as days, left temperature and pressure, right temperature and pressure, then the
    // two humidities. One year of two periods with three steps makes six steps unless a test
    // changes the counts.
    b.periods[1] = {"January", 31, 20, 1169, -5, 350, 50, 87};
    b.periods[2] = {"February", 28, 20, 1169, -5, 350, 50, 87};
    return b;
}

// The profile of one step as the engine leaves it, set by hand.
RunState profileState() {
    // Clearing the whole state matters: condensation, stored water and totals left at zero are
    // what the tables show as dashes.
    RunState s{};
    s.subLayerCount = 3;
    s.interfaceCount = 4;
    for (int j = 1; j <= 3; ++j) {
        // Each layer is one sublayer here, so both numbers agree. The tables find the name through
        // this link, which matters once a layer is cut in two.
        s.subLayers[j].layer = j;
        s.stepFlux[j] = -0.0012;
    }
    s.subLayers[1].d = 0.015;
    s.subLayers[2].d = 0.24;
    s.subLayers[3].d = 0.1;
    // Only temperature and pressure of the air are set. The saturation pressures in the air rows,
    // 2338 at 20 degrees and 402 at -5, are worked out while the table is written.
    s.period.theta1 = 20;
    s.period.theta2 = -5;
    s.period.p1 = 1169;
    s.period.p2 = 350;
    s.period.duration = 28;
    s.stepFluxLeft = -0.0012;
    s.stepFluxRight = -0.0012;
    // Columns are temperature, saturation pressure and vapour pressure, with row 0 unused. The
    // vapour pressure stays below saturation at all four interfaces, 1100 against 2130 at the
    // second, which fits a state without condensation.
    const double faces[5][3] = {{}, {19.0, 2197, 1160}, {18.5, 2130, 1100}, {0.5, 634, 600}, {-4.5, 421, 360}};
    for (int i = 1; i <= 4; ++i) {
        s.interfaces[i].theta = faces[i][0];
        s.interfaces[i].ps = faces[i][1];
        s.interfaces[i].p = faces[i][2];
    }
    return s;
}

// Eight lines, the rule and the empty one included, so the first table row has index 8. The unit
// literal is split before the C because C is a hex digit and would otherwise be read as part of
// the escape.
const std::vector<std::string> kProfileHead = {
    kRule,
    "",
    "Report .............Vapour profile",
    "Construction file ..WALL1.WAL",
    "Climate file .......WINTER.BOC",
    "                    year  1   period  2 (February)   step  3",
    "                                t       ps        p     cond        Q",
    "                             [\xF8""C]     [Pa]     [Pa]  [kg/m2]  [kg/m2]",
};

TEST(ProfileTable, ThreeLayersWithoutCondensationShowDashes) {
    ReportFixture f;
    f.select(0, bit(kProfileReport));
    Construction c = threeLayerWall();
    BoundaryConditions b = winter();
    RunState s = profileState();
    writeProfileTable(f.out, {c, b, s}, 1, 2, 3);
    std::vector<std::string> expected = kProfileHead;
    for (const char* row : {
             "Left air          Inside     20.0     2338     1169           -0.0012",
             "Surface interface ......     19.0     2197     1160      -",
             "LA 1 SL 1        Plaster                                      -0.0012",
             "IF  1 - 2                    18.5     2130     1100      -",
             "LA 2 SL 2          Brick                                      -0.0012",
             "IF  2 - 3                     0.5      634      600      -",
             "LA 3 SL 3     Insulation                                      -0.0012",
             "Surface interface ......     -4.5      421      360      -",
             "Right air        Outside     -5.0      402      350           -0.0012",
             "Total condensation .....                                 -",
         })
        expected.push_back(row);
    expected.push_back(kRule);
    EXPECT_EQ(f.printerLines(), expected);
    // Two air rows, four interfaces, three sublayers and the total make ten; the 1 taken off is
    // the closing rule.
    EXPECT_EQ(expected.size() - kProfileHead.size() - 1, 10u);
}

TEST(ProfileTable, CondensationPlaneIsMarkedOnItsInterfaceRow) {
    ReportFixture f;
    f.select(0, bit(kProfileReport));
    Construction c = threeLayerWall();
    BoundaryConditions b = winter();
    RunState s = profileState();
    // Interface i lies between sublayers i - 1 and i, so the third one prints as IF 2 - 3. Its
    // vapour pressure is raised to the saturation value of 634 to match the condensation.
    s.interfaces[3].netCond = 0.0123;
    s.interfaces[3].p = 634;
    // The total is a field of its own and has to be set along with the interface, or the last row
    // would not match.
    s.totalNetCond = 0.0123;
    writeProfileTable(f.out, {c, b, s}, 1, 2, 3);
    std::vector<std::string> lines = f.printerLines();
    ASSERT_EQ(lines.size(), kProfileHead.size() + 11);
    // Rows alternate between interfaces and sublayers after the air row at index 8, which puts
    // interface 3 at index 13.
    EXPECT_EQ(lines[13], "IF  2 - 3                     0.5      634      634   0.0123            !!!!!");
    EXPECT_EQ(lines[17], "Total condensation .....                              0.0123");
    EXPECT_EQ(lines[11], "IF  1 - 2                    18.5     2130     1100      -");
}

TEST(ProfileTable, BothFlagsPrintOnlyAndFormFeedWithFF) {
    ReportFixture f;
    f.settings.FF = 1;
    // With both flags set the printer wins. No key is put in, so a wait for the screen would also
    // fail this test.
    f.select(bit(kProfileReport), bit(kProfileReport));
    Construction c = threeLayerWall();
    BoundaryConditions b = winter();
    RunState s = profileState();
    writeProfileTable(f.out, {c, b, s}, 1, 2, 3);
    EXPECT_TRUE(f.console.takeWritten().empty());
    EXPECT_EQ(f.printerLines().back(), "\x0c");
    EXPECT_FALSE(f.channel.onPrinter());
}

TEST(MoistureTable, NothingStoredIsTitleMessageAndRules) {
    ReportFixture f;
    f.select(bit(kMoistureReport), 0);
    f.console.key(13);   // the key the screen table waits for
    Construction c = threeLayerWall();
    BoundaryConditions b = winter();
    RunState s = profileState();
    writeMoistureTable(f.out, {c, b, s}, 1, 1, 2);
    // Without stored water the column heads are left out as well, and the message follows the
    // heading directly.
    EXPECT_EQ(f.screenLines(), (std::vector<std::string>{
                                   kRule,
                                   "",
                                   "Report .............Moisture in the construction",
                                   "Construction file ..WALL1.WAL",
                                   "Climate file .......WINTER.BOC",
                                   "                    year  1   period  1 (January)   step  2",
                                   "                    No moisture in the construction",
                                   kRule,
                               }));
    EXPECT_EQ(f.console.keysLeft(), 0u);
}

TEST(MoistureTable, WetZoneAndStoredWaterWithTheMaximumMarker) {
    ReportFixture f;
    f.select(0, bit(kMoistureReport));
    Construction c = threeLayerWall();
    c.layers[2].CP = 1;   // brick stores, cut into a wet and a dry part
    c.layers[3].CP = 1;
    c.layers[3].WM = NOT_GIVEN;   // no maximum: nothing to exceed
    BoundaryConditions b = winter();
    RunState s = profileState();
    s.subLayerCount = 4;
    s.interfaceCount = 5;
    // The second value is the thickness and the last the moisture content. Cutting the brick
    // shifts the insulation to sublayer 4 and adds an interface, so both counts above grow by one.
    s.subLayers[2] = {2, 0.2, 0, 0, 0};
    s.subLayers[3] = {2, 0.04, 0, 0, 120};
    s.subLayers[4] = {3, 0.1, 0, 0, 25};
    s.interfaces[2].stored = 0.0315;
    s.totalWi = 0.0315;
    // 0.04 * 120 = 4.8 and 0.1 * 25 = 2.5 give the 7.3 of the totals row. The brick part is marked
    // because its 120 exceeds the WM of 100.
    s.totalW = 0.04 * 120 + 0.1 * 25;
    writeMoistureTable(f.out, {c, b, s}, 1, 1, 2);
    std::vector<std::string> lines = f.printerLines();
    // Six heading lines, down to the one with year and period, are skipped because the test before
    // this one covers them.
    const std::vector<std::string> body(lines.begin() + 6, lines.end());
    EXPECT_EQ(body, (std::vector<std::string>{
                        "                               Wi        d        w        W",
                        "                          [kg/m2]      [m]  [kg/m3]  [kg/m2]",
                        "Left surface ...........      -",
                        "LA 1 SL 1        Plaster            0.0150      -        -",
                        "IF  1 - 2                  0.0315",
                        "LA 2 SL 2          Brick            0.2000      -        -",
                        "IF  2 - 3                     -",
                        "LA 2 SL 3          Brick            0.0400 120.0000   4.8000  ! w > wmax !",
                        "IF  3 - 4                     -",
                        "LA 3 SL 4     Insulation            0.1000  25.0000   2.5000",
                        "Right surface ..........      -",
                        "Totals .................   0.0315                     7.3000",
                        kRule,
                    }));
}

RunState historyState(int verdict, int steps) {
    RunState s{};
    s.verdict = verdict;
    // The history arrays end at kHistoryLength, so a longer run fills just that many entries and
    // the rest is left to the table to report.
    for (int k = 1; k <= std::min(steps, kHistoryLength); ++k) {
        // Values at the edge of four decimals: 0.00125 must print as 0.0013, and the -0.00004 of
        // Wi as -0.0000 with its sign kept.
        s.history.netCond[k] = k == 2 ? 0.00125 : 0;
        s.history.W[k] = 0.5 * k;
        s.history.Wi[k] = k == 2 ? -0.00004 : 0.0001;
    }
    return s;
}

// Water held as historyState writes it: W 0.5 k, Wi 0.0001 (step 2 a trace below zero).
RunAssessment historyAssessment(const BoundaryConditions& b) {
    RunAssessment a;
    // start takes the water held before the first step and comes ahead of any record. Its W of
    // 0.25 returns in the row for the start of the run.
    a.start({0.25, 0});
    int k = 0;
    for (int y = 1; y <= b.NC; ++y)
        for (int p = 1; p <= b.P; ++p)
            for (int s = 1; s <= b.NS; ++s) {
                ++k;
                // The flag is true just for the last step of a year's last period; the rows for
                // the year ends come from those steps. k runs on across years, so W keeps rising.
                a.record(y, p, s, p == b.P && s == b.NS, {0.5 * k, k == 2 ? -0.00004 : 0.0001});
            }
    return a;
}

TEST(SummaryTable, RowsPerStepThenTheVerdict) {
    ReportFixture f;
    f.select(0, bit(kSummaryReport));
    Construction c = threeLayerWall();
    BoundaryConditions b = winter();
    // One period of 31 days in three steps puts the step ends at 10.3, 20.7 and 31.0 days.
    b.P = 1;
    RunState s = historyState(1, 3);
    // no water held to speak of: the verdict line, no assessment
    const RunAssessment a = historyAssessment(b);
    writeSummaryTable(f.out, {c, b, s, &a});
    EXPECT_EQ(f.printerLines(), (std::vector<std::string>{
                                    kRule,
                                    "",
                                    "Report .............Moisture over the run",
                                    "Construction file ..WALL1.WAL",
                                    "Climate file .......WINTER.BOC",
                                    "Year Period Step day     cond        W       Wi",
                                    "             [d]      [kg/m2]  [kg/m2]  [kg/m2]",
                                    "  1  1  1   10.3       0.0000   0.5000   0.0001",
                                    "  1  1  2   20.7       0.0013   1.0000  -0.0000",
                                    "  1  1  3   31.0       0.0000   1.5000   0.0001",
                                    "Condensation, dries out.",
                                    kRule,
                                }));
}

TEST(SummaryTable, WaterHeldIsFollowedByTheAssessment) {
    ReportFixture f;
    f.select(0, bit(kSummaryReport));
    Construction c = threeLayerWall();
    BoundaryConditions b = winter();
    b.NC = 2;
    b.P = 1;
    b.NS = 2;
    RunState s = historyState(2, 4);
    const RunAssessment a = historyAssessment(b);
    writeSummaryTable(f.out, {c, b, s, &a});
    const std::vector<std::string> lines = f.printerLines();
    // Five heading lines, two of column heads, four steps, seven for the assessment with its empty
    // line and verdict, and the closing rule. Days run on over the years: two years of one 31-day
    // period end at 62.0.
    ASSERT_EQ(lines.size(), 5u + 2 + 4 + 7 + 1);
    // the step rows as before, then W and Wi under their columns
    EXPECT_EQ(lines[10], "  2  1  2   62.0       0.0000   2.0000   0.0001");
    // Wi reaches 0.0001 at steps 1, 3 and 4 of the run, and the first of them is named. W is
    // largest at the last step, 0.5 * 4 = 2.0.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 11, lines.end()), (std::vector<std::string>{
                  "",
                  "Largest W .................:    2.0000            year 2  period 1  step 2",
                  "Largest Wi ................:             0.0001   year 1  period 1  step 1",
                  "At the start ..............:    0.2500   0.0000",
                  "At the end of year ...... 1     1.0000  -0.0000",
                  "At the end of year ...... 2     2.0000   0.0001",
                  "Accumulates.",
                  kRule,
              }));
}

// The place row names a surface as the moisture table does, and the labels
// of that table keep their 24 columns in the tables after it.
TEST(SummaryTable, ThePlaceThatHeldTheMostIsNamedAsTheMoistureTableNamesIt) {
    ReportFixture f;
    f.select(0, bit(kSummaryReport) | bit(kMoistureReport));
    // 13 letters and 11 spaces fill the 24 columns. The summary must drop the spaces at the end of
    // its row without changing the message, or the moisture table written next would lose its
    // alignment.
    f.messages.at(128) = "Right surface" + std::string(11, ' ');   // filled out as in the message file
    Construction c = threeLayerWall();
    BoundaryConditions b = winter();
    b.P = 1;
    RunState s = profileState();
    s.verdict = kMoistureHeld;
    // With three sublayers the fourth interface is the outer face on the right.
    s.interfaces[4].stored = 0.25;   // on the right surface
    s.totalWi = 0.25;
    RunAssessment a;
    a.start({0, 0});
    // The same state is recorded three times, so the water held goes from 0 at the start to 0.25
    // at the only year end.
    for (int step = 1; step <= 3; ++step) a.recordState(1, 1, step, step == 3, s);
    writeSummaryTable(f.out, {c, b, s, &a});
    const std::vector<std::string> summary = f.printerLines();
    ASSERT_GE(summary.size(), 8u);
    // Counted from the end: rule, verdict, year end, start, and then the place.
    EXPECT_EQ(summary[summary.size() - 5], "Most held in one place .....:            0.2500   Right surface");
    EXPECT_EQ(summary[summary.size() - 2], "One year cannot tell.") << "a year that ends wetter than it began";

    writeMoistureTable(f.out, {c, b, s}, 1, 1, 3);
    const std::vector<std::string> moisture = f.printerLines();
    ASSERT_GE(moisture.size(), 3u);
    EXPECT_EQ(moisture[moisture.size() - 3], "Right surface              0.2500");
}

TEST(SummaryTable, WithoutCondensationOnlyTheVerdict) {
    ReportFixture f;
    f.select(0, bit(kSummaryReport));
    Construction c = threeLayerWall();
    BoundaryConditions b = winter();
    RunState s = historyState(0, 6);
    const RunAssessment a = historyAssessment(b);
    writeSummaryTable(f.out, {c, b, s, &a});
    std::vector<std::string> lines = f.printerLines();
    // Five heading lines, the verdict and the rule. Verdict 0 suppresses the step rows even though
    // the history and the assessment hold values.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[5], "No condensation.");
}

TEST(SummaryTable, OnScreenItWaitsWhenTheScreenIsFullNeverScrollingALineOffUnseen) {
    Construction c = threeLayerWall();
    BoundaryConditions b = winter();
    b.P = 1;
    b.NS = 50;
    RunState s = historyState(2, 50);
    {
        ReportFixture f;
        f.select(bit(kSummaryReport), 0);
        // With no key available the wait throws, which freezes the screen as a reader would see
        // it. Seven lines of heading leave room for 17 steps in 24 rows, and the prompt takes row
        // 25.
        EXPECT_THROW(writeSummaryTable(f.out, {c, b, s}), OutOfKeys);   // at the first wait
        EXPECT_EQ(f.console.line(1), std::string(79, '_') + " ");
        EXPECT_EQ(f.console.line(3).substr(0, 40), "Report .............Moisture over the ru");
        EXPECT_EQ(f.console.line(6).substr(0, 47), "Year Period Step day     cond        W       Wi");
        EXPECT_EQ(f.console.line(24).substr(0, 9), "  1  1 17");
        EXPECT_EQ(f.console.line(25), std::string(kNextPagePrompt) + std::string(80 - kNextPagePrompt.size(), ' '));
    }
    ReportFixture f;
    f.select(bit(kSummaryReport), 0);
    // The table has 58 lines, so it stops after 24 and after 48, and the third key answers the
    // wait at the end, which shows no page prompt.
    f.console.type("abc");   // two full screens, and the end of the table
    writeSummaryTable(f.out, {c, b, s});
    EXPECT_EQ(f.console.keysLeft(), 0u);
    EXPECT_EQ(f.console.line(25), std::string(80, ' '));
    EXPECT_EQ(f.console.line(24), std::string(79, '_') + " ");
    EXPECT_EQ(f.screenLines().size(), 5u + 2 + 50 + 1);
    // pagesWaited is set by screenLines, so it has to be read after that call.
    EXPECT_EQ(f.pagesWaited, 2);

    // nobody to answer (a batch run): the same lines, no word of pages
    f.console.setAnswerable(false);
    f.console.type("d");   // the end of the table, as ever
    writeSummaryTable(f.out, {c, b, s});
    EXPECT_EQ(f.console.keysLeft(), 0u);
    EXPECT_EQ(f.screenLines().size(), 5u + 2 + 50 + 1);
    EXPECT_EQ(f.pagesWaited, 0);
}

TEST(SummaryTable, StepsBeyondTheHistoryGetOneLine) {
    ReportFixture f;
    f.select(0, bit(kSummaryReport));
    Construction c = threeLayerWall();
    BoundaryConditions b = winter();
    b.NC = 3;
    b.P = 12;
    b.NS = 60;
    // winter fills two periods, so the other ten need values before a year of twelve can be
    // listed.
    for (int p = 1; p <= 12; ++p) b.periods[p] = b.periods[1];
    RunState s = historyState(2, 2000);
    writeSummaryTable(f.out, {c, b, s});
    std::vector<std::string> lines = f.printerLines();
    // 3 * 12 * 60 = 2160 steps are computed but 2000 are listed, which leaves 160 for the extra
    // line.
    ASSERT_EQ(lines.size(), 5u + 2 + 2000 + 1 + 1);
    // Two years take 1440 steps. The remaining 560 are nine periods of 60 and 20 more, hence year
    // 3, period 10, step 20.
    EXPECT_EQ(lines[5 + 2 + 1999].substr(0, 9), "  3 10 20");   // step 2000
    EXPECT_EQ(lines[5 + 2 + 2000], "                    160 further steps computed, not listed");

    // the assessment, of all 2160 steps, follows that line
    const RunAssessment a = historyAssessment(b);
    writeSummaryTable(f.out, {c, b, s, &a});
    lines = f.printerLines();
    ASSERT_EQ(lines.size(), 5u + 2 + 2000 + 1 + 8 + 1);
    // The assessment was fed all the steps, so its largest W is 0.5 * 2160 = 1080, beyond the 1000
    // of the last listed row. The year ends at steps 720, 1440 and 2160 give 360, 720 and 1080.
    EXPECT_EQ(lines[5 + 2 + 2000 + 2].substr(0, 38), "Largest W .................: 1080.0000");
    // the first year end, and the two the conclusion compares
    EXPECT_EQ(lines[5 + 2 + 2000 + 5], "At the end of year ...... 1   360.0000   0.0001");
    EXPECT_EQ(lines[5 + 2 + 2000 + 6], "At the end of year ...... 2   720.0000   0.0001");
    EXPECT_EQ(lines[5 + 2 + 2000 + 7], "At the end of year ...... 3  1080.0000   0.0001");
}

} // namespace
} // namespace vaprix::test
