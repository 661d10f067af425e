/*
 * Assesses example projects and made-up walls, writes the reports and compares the lines that
 * reach the screen or the printer. Most tests go through reportLines, which types keys ahead for
 * the waits on the screen and checks how many were used. Between them the tests pin figures, line
 * width, verdict words, columns, missing input, form feeds and the destinations in a batch run.
 */
#include "assess/assess_fixture.h"
#include "report_fixture.h"
#include "reports/assessment_reports.h"

#include <gtest/gtest.h>

namespace vaprix::test {
namespace {

// The flags stand for DIN 4108-3, ISO 13788 and DIN 4108-2, in this order, here and in the braces
// further down.
const AssessmentChoice kAll{true, true, true};

// Needs a fixture with no keys waiting, since the check at the end counts down from the 20 typed
// here.
std::vector<std::string> reportLines(ReportFixture& f, const Project& p, AssessmentChoice choice = kAll) {
    const AssessmentResults r = assessProject(p, standards(), choice);
    f.console.type(std::string(20, ' '));   // each report on the screen waits for a key, and a full screen
    writeAssessmentReports(f.out, p, r, kScreenDevice);
    const std::vector<std::string> lines = f.screenLines();
    // Each full screen takes one key, DIN 4108-3 and DIN 4108-2 one each, and ISO 13788 two, for
    // its surface and its interstitial report. With kAll and no full screen, 16 of the 20 keys are
    // left. A report that gains or loses a wait has to be counted here.
    EXPECT_EQ(f.console.keysLeft(), 20u - f.pagesWaited - (choice.din4108_3 ? 1 : 0) - (choice.iso13788 ? 2 : 0) -
                                        (choice.din4108_2 ? 1 : 0));
    return lines;
}

// The whole line must match, blanks included, so a figure one column off counts as missing.
bool has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(AssessmentReports, TheDemoAsTheUserReadsIt) {
    ReportFixture f;
    Project demo = example("demo", "VAPRWORK");
    demo.construction.fileName = "VAPRWORK.WAL";
    demo.boundary.fileName = "VAPRWORK.BOC";
    const std::vector<std::string> lines = reportLines(f, demo);
    // The literals break after \xF8, the degree sign of code page 437, because the escape would
    // otherwise take the C as another hex digit. The figures hang together: Mc 0.548 less Mev
    // 0.460 leaves 0.088, so criterion 1 is not met, and 0.548 is above the 0.5 of criterion 3.
    const char* expected[] = {
        "DIN 4108-3:2018-10  block method: condensation and evaporation periods",
        "Indoor side   2, as taken: the warmer side of the coldest period, 4 (January)",
        "Diffusion only: delta0 2.0E-10 kg/(m s Pa); Rsi 0.25, Rse 0.04 m2K/W",
        "  condensation   90.0   20.00 \xF8""C  50 %  1168 Pa     -5.00 \xF8""C  80 %   321 Pa",
        "IF  2  Rock wool 035 / Clinker 2000            1.980   -3.70     448     448 *",
        "IF  1  outside surface                        13.480   -4.67     413     321",
        "  IF 2             sd    1.980 m  Mc   0.548  Mev   0.460  not dry, 0.088 left",
        "  1  Mev >= Mc                      IF 2                0.460   0.548  not met",
        "  3  Mc <= 0.5 kg/m2, not absorbing IF 2 LA 2           0.548   0.500  not met",
        "  4  moisture increase of wood next to a plane: does not apply",
        "Verdict DIN 4108-3:2018-10: FAILS (criteria not met: 1, 3)",
        "Climate       the boundary conditions VAPRWORK.BOC",
        "January      -1.00   478  20.00  1169       12.63    0.649       9.28    0.489",
        "Design month  January, the largest fRsi,min 0.649: fRsi 0.918 meets it",
        "Verdict EN ISO 13788:2012 surface: MEETS",
        "Start month   November: the first month of condensation after one without",
        "March        IF 2               0.071     0.524",
        "September    -                  0.000     0.000",
        "Largest       0.524 kg/m2 at IF 2 in March; dry again at the end of August",
        "Verdict EN ISO 13788:2012 interstitial: CONDENSATION EVAPORATES",
        "  1  theta_si >= theta_si,min       surface             17.96   12.60  met",
        "Verdict DIN 4108-2:2013-02: MEETS",
    };
    // This finds the lines in any order; only the index checks below pin where something stands.
    for (const char* line : expected) EXPECT_TRUE(has(lines, line)) << line;
    // the heading first, then one framed report after another
    EXPECT_EQ(lines[0], kRule);
    // Two rules in a row: the first closes the heading, the second opens the frame of the first
    // report.
    EXPECT_EQ(lines[10], kRule);
    EXPECT_EQ(lines[11], kRule);
    EXPECT_EQ(lines[12], "");
    EXPECT_EQ(lines[13], std::string(expected[0]));
}

// Every report of every kind of result fits the 80 columns, and says its
// verdict in the fixed words.
TEST(AssessmentReports, EveryLineFitsAndEveryVerdictIsSaid) {
    Project ventilated = example("demo", "VAPRWORK");
    ventilated.construction.layers[4].ventilated = true;
    Project eleven = example("demo", "VAPRWORK");
    // P is the number of periods, so this project has eleven, not the twelve months of a year.
    eleven.boundary.P = 11;
    // a description as long as the file takes, beside a long name
    Project described = example("demo", "VAPRWORK");
    described.construction.fileName = "OUTER WALL NORTH.WAL";
    // The "!" is the last character that fits, so a description cut short anywhere loses it and
    // the check at the end of this test fails.
    described.construction.comment = std::string(kCommentLength - 1, 'c') + "!";
    const Project projects[] = {
        described,
        example("demo", "VAPRWORK"),
        example("flat-roof", "FLATROOF"),
        example("capillary-wall", "CAPWALL"),
        wall({{"Plaster", 0.015, 0.7, 10}, {"Min wool", 0.1, 0.04, 1}, {"Foil", 0.001, 0.2, 1000},
              {"Min wool 2", 0.1, 0.04, 1}, {"Render", 0.02, 0.87, 500}}),
        wall({{"In", 0.02, 0.5, 1}, {"Core", 0.1, 0.3, 5}, {"Out", 0.02, 0.5, 20}}),
        wall({{"Fifteen letters", 0.015, 0.7, 10}, {"Fifteen letter2", 0.1, 0.04, 1, 0, WoodKind::Solid}}),
        ventilated,
        eleven,
    };
    for (const Project& p : projects) {
        ReportFixture f;
        // Assessed here as well, because reportLines hands back only the lines and the verdicts
        // are needed to know which words to look for.
        const AssessmentResults r = assessProject(p, standards(), kAll);
        const std::vector<std::string> lines = reportLines(f, p);
        // 79 is one short of the 80 columns, the same length as the rule that the channel writes.
        for (const std::string& line : lines) EXPECT_LE(line.size(), 79u) << line;
        for (Verdict v : {r.din4108_3.verdict, r.iso13788.surface.verdict, r.iso13788.interstitial.verdict,
                          r.din4108_2.verdict}) {
            bool said = false;
            // rfind from position 0 matches only at the start of a line, so a verdict's word
            // elsewhere in the report does not count.
            for (const std::string& line : lines)
                said = said || (line.rfind("Verdict ", 0) == 0 && line.find(std::string(verdictWord(v))) != std::string::npos);
            EXPECT_TRUE(said) << verdictWord(v);
        }
    }
    ReportFixture f;
    // With 14 blanks in front and 79 characters to a line, the description can have at most 65.
    EXPECT_TRUE(has(reportLines(f, described), std::string(14, ' ') + described.construction.comment))
        << "the description whole, on a line of its own";
}

// Each plane's figures stand in their columns whatever its place is called,
// and the sums of two planes under them.
TEST(AssessmentReports, PlanesAndTheirSumsStandInColumns) {
    ReportFixture f;
    // The wall is listed from indoors, but layers and interfaces are numbered from outside, so IF
    // 4 lies between the first wool and the foil. Its sd is 0.015 x 10 + 0.1 x 1 = 0.250 m. The
    // drying time agrees with Mc / Mev over 90 days: 0.190 / 3.110 x 90 = 5.5.
    const std::vector<std::string> two = reportLines(
        f, wall({{"Plaster", 0.015, 0.7, 10}, {"Min wool", 0.1, 0.04, 1}, {"Foil", 0.001, 0.2, 1000},
                 {"Min wool 2", 0.1, 0.04, 1}, {"Render", 0.02, 0.87, 500}}),
        {true, false, false});
    EXPECT_TRUE(has(two, "  IF 4             sd    0.250 m  Mc   0.190  Mev   3.110  dry after  5.5 d"));
    EXPECT_TRUE(has(two, "  total                           Mc   1.013  Mev   3.729"));
    ReportFixture g;
    // Here condensation fills a zone instead of a plane. Core spans sd 0.02 to 0.52 m, so the zone
    // begins inside it, at 0.388, and ends at its outer face, IF 2.
    const std::vector<std::string> zone =
        reportLines(g, wall({{"In", 0.02, 0.5, 1}, {"Core", 0.1, 0.3, 5}, {"Out", 0.02, 0.5, 20}}), {true, false, false});
    EXPECT_TRUE(has(zone, "  LA 2 - IF 2 zone sd    0.388 m  Mc   1.387  Mev   3.467  dry after 36.0 d"));
}

// The interstitial report shows the surface method's design month; in a
// year never colder outside there is none, and it does not claim one.
TEST(AssessmentReports, WithoutADesignMonthTheFirstMonthIsShown) {
    ReportFixture f;
    Project warm = example("demo", "VAPRWORK");
    // Periods count from 1 to P. Side 1, the outdoor one, becomes warmer than the room in all of
    // them.
    for (int m = 1; m <= warm.boundary.P; ++m) {
        warm.boundary.periods[m].t1 = 30;
        warm.boundary.periods[m].p1 = 3500;
    }
    // Set by hand, because the side taken otherwise is the warmer one, which would now be side 1.
    warm.construction.indoorSide = 2;
    const std::vector<std::string> lines = reportLines(f, warm, {false, true, false});
    EXPECT_TRUE(has(lines, "October, the first month: interfaces"));
    for (const std::string& line : lines) EXPECT_EQ(line.find("design month"), std::string::npos) << line;
}

// What cannot be assessed shows no figure that might be taken for a result.
TEST(AssessmentReports, InputMissingShowsNoFigures) {
    ReportFixture f;
    Project p = wall({{"Plaster", 0.015, 0.7, 10}, {"Spruce", 0.1, 0.13, 40, 0, WoodKind::Solid}});
    const std::vector<std::string> lines = reportLines(f, p, {true, false, false});
    // Spruce is listed last and so is layer 1. This line is full at exactly 79 characters, which
    // is why the reason goes on below, after eight blanks.
    EXPECT_TRUE(has(lines, "Verdict DIN 4108-3:2018-10: INPUT MISSING (layer 1 (Spruce): dry density RHO of"));
    EXPECT_TRUE(has(lines, "        its wood)"));
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("Mc"), std::string::npos) << line;
        EXPECT_EQ(line.find("IF "), std::string::npos) << line;
    }
}

TEST(AssessmentReports, PrintedWithTheHeadingAndFormFeeds) {
    ReportFixture f;
    f.settings.FF = 1;
    const Project p = example("flat-roof", "FLATROOF");
    const AssessmentResults r = assessProject(p, standards(), {false, false, true});
    writeAssessmentReports(f.out, p, r, kPrinterDevice);
    // A printed report leaves the screen untouched and needs no key; none is typed here.
    // Afterwards the channel is back on the screen.
    EXPECT_TRUE(f.console.takeWritten().empty());
    EXPECT_FALSE(f.channel.onPrinter());
    const std::vector<std::string> lines = f.printerLines();
    // Stops the test before the fixed indexes below could reach past the end.
    ASSERT_GT(lines.size(), 12u);
    // On the printer a blank line comes first, so the heading's rule is at 1 and not at 0 as on
    // the screen.
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], kRule) << "the heading";
    EXPECT_EQ(lines[11], kRule) << "the report";
    EXPECT_EQ(lines[lines.size() - 2], kRule);
    EXPECT_EQ(lines.back(), "\f");
    // without the heading, and without form feeds when FF is 0
    f.settings.FF = 0;
    // The same fixture serves again: FF is looked up at each writing, and printerLines gives only
    // what came since its last call.
    writeAssessmentReports(f.out, p, r, kPrinterDevice, false);
    const std::vector<std::string> bare = f.printerLines();
    EXPECT_EQ(bare[0], kRule);
    EXPECT_EQ(bare.back(), kRule);
}

TEST(AssessmentReports, InABatchRunTheyGoWhereTheSummaryGoes) {
    // Bit 3 of si stands for the screen and bit 3 of pi for the printer, with the screen first
    // when both are set. With neither, as in the first and last case, the reports still go to the
    // screen.
    const struct { int si, pi; std::vector<int> destinations; } cases[] = {
        {0, 0, {kScreenDevice}},
        {bit(3), 0, {kScreenDevice}},
        {0, bit(3), {kPrinterDevice}},
        {bit(3), bit(3), {kScreenDevice, kPrinterDevice}},
        {bit(1), bit(2), {kScreenDevice}},
    };
    for (const auto& k : cases) {
        ReportFixture f;
        f.select(k.si, k.pi);
        EXPECT_EQ(assessmentDestinations(f.settings), k.destinations) << k.si << " " << k.pi;
    }
}

} // namespace
} // namespace vaprix::test
