// The assessment after the summary table, checked against the table's own
// rows for the delivered examples, with the delivered messages; a
// construction that takes up water every year, and a dry one that has none.
#include "reports/result_tables.h"
#include "run_fixture.h"
#include "ui/messages.h"

#include <gtest/gtest.h>

#include <regex>

namespace vaprix::test {
namespace {

struct Row {
    int y, p, s;
    std::string W, Wi;   // the printed columns
};

struct Summary {
    std::vector<Row> rows;
    std::vector<std::string> after;   // the lines between the rows and the closing rule
};

// Runs the project with the summary printed, on the delivered message file.
Summary runSummary(Project project) {
    RunFixture f(std::move(project));
    EXPECT_TRUE(loadMessages(f.messages, TempDir::source("data/vaprmess.txt").string()));
    f.select(0, bit(kSummaryReport));
    auto driver = std::make_unique<RunDriver>(f.context);
    EXPECT_EQ(driver->startRun().end, RunEnd::Completed);
    const std::regex tableRow(R"(^[ 0-9]{9} *[0-9]+\.[0-9] {4}( *-?[0-9]+\.[0-9]{4}){3}$)");
    Summary summary;
    const std::vector<std::string> lines = f.printerLines();
    // after the title block, and the column heads when there are rows
    std::size_t i = 0;
    while (i < lines.size() && lines[i].rfind("Boundary file:", 0) != 0) ++i;
    ++i;
    if (i < lines.size() && lines[i].rfind("  y  p  s", 0) == 0) i += 2;
    for (; i < lines.size() && std::regex_match(lines[i], tableRow); ++i) {
        const std::string& l = lines[i];
        summary.rows.push_back({std::stoi(l.substr(0, 3)), std::stoi(l.substr(3, 3)), std::stoi(l.substr(6, 3)),
                                l.substr(29, 9), l.substr(38, 9)});
    }
    for (; i < lines.size() && lines[i] != kRule; ++i) summary.after.push_back(lines[i]);
    return summary;
}

std::string place(const Row& r) {
    char text[64];
    std::snprintf(text, sizeof text, "   Year %d  Period %d  Step %d", r.y, r.p, r.s);
    return text;
}

TEST(Assessment, TheExamplesAgreeWithTheirSummaryTables) {
    // each holds water in one place only: on the face behind the outer layer,
    // or in the brick behind the calcium silicate board
    struct Example { const char* folder; const char* base; const char* place; };
    const Example examples[] = {
        {"demo", "VAPRWORK", "IF  1 - 2"}, {"flat-roof", "FLATROOF", "IF  1 - 2"},
        {"capillary-wall", "CAPWALL", "LA 2 Brick 1800"}};
    for (const auto& [folder, base, where] : examples) {
        const Summary summary = runSummary(exampleProject(folder, base));
        ASSERT_EQ(summary.rows.size(), 36u) << folder;
        // the first row with the largest W, and with the largest Wi
        const Row* mostW = &summary.rows[0];
        const Row* mostWi = &summary.rows[0];
        for (const Row& r : summary.rows) {
            if (std::stod(r.W) > std::stod(mostW->W)) mostW = &r;
            if (std::stod(r.Wi) > std::stod(mostWi->Wi)) mostWi = &r;
        }
        const Row& last = summary.rows.back();
        const std::string pad(9, ' ');
        auto withPlace = [&](const Row& r, const std::string& value) {
            return std::stod(value) > 0 ? place(r) : std::string();
        };
        const std::vector<std::string> expected = {
            "",
            "Largest W in the layers      " + mostW->W + (std::stod(mostW->W) > 0 ? pad : "") + withPlace(*mostW, mostW->W),
            "Largest Wi on the interfaces " + pad + mostWi->Wi + withPlace(*mostWi, mostWi->Wi),
            "Most water held in one place " +
                (std::stod(mostW->W) > 0 ? mostW->W + pad : pad + mostWi->Wi) + "   " + where,
            "Held at the start of the run    0.0000   0.0000",
            "Held at the end of year 1    " + last.W + last.Wi,
            "Construction dries out each year",
        };
        EXPECT_EQ(summary.after, expected) << folder;
    }
}

// The demo wall under the demo's months put in calendar order, January to
// December, as the climate generator writes them: it condenses from
// November, so every year ends with condensate held.
Project calendarYears(int years) {
    Project project = exampleProject("demo", "VAPRWORK");
    const BoundaryConditions octoberFirst = project.boundary;
    for (int k = 1; k <= 12; ++k) project.boundary.periods[k] = octoberFirst.periods[(k + 2) % 12 + 1];
    project.boundary.NC = years;
    return project;
}

// The facing brick sealed: the face behind it can no longer dry in summer.
Project tightColdSide(Project project) {
    Layer& clinker = project.construction.layers[1];
    clinker.MU = 1000;
    clinker.MD = clinker.DI * clinker.MU;
    clinker.Z = kVapourFactor * clinker.MD;
    recomputeTotals(project.construction);
    return project;
}

// The perforated brick built wet, 100 kg/m3 above its critical 40.
Project wetBrick(Project project) {
    project.construction.layers[3].WA = 100;
    return project;
}

// W and Wi of a year-end row of the assessment, as printed.
WaterHeld printedHeld(const std::string& row) { return {std::stod(row.substr(29, 9)), std::stod(row.substr(38, 9))}; }

TEST(Assessment, TheConclusionComesFromTheLastTwoYearEnds) {
    struct Case { const char* what; Project project; int yearRows; const char* conclusion, *place; };
    const Case cases[] = {
        {"condenses October to March, three years from January", calendarYears(3), 3,
         "Construction dries out each year", "IF  1 - 2"},
        {"the same wall with a tight cold-side layer", tightColdSide(calendarYears(3)), 3,
         "Water accumulates from year to year", "IF  1 - 2"},
        {"and with a brick built wet, which dries", wetBrick(tightColdSide(calendarYears(3))), 3,
         "Water accumulates from year to year", "LA 3 Perf brk 1200"},
        {"one year from a dry January", calendarYears(1), 1, "Ends wetter: run two or more years", "IF  1 - 2"},
    };
    for (const Case& c : cases) {
        const Summary summary = runSummary(c.project);
        SCOPED_TRACE(c.what);
        ASSERT_EQ(summary.rows.size(), 36u * c.yearRows);
        // blank, largest W, largest Wi, most in one place, start, year ends, conclusion
        ASSERT_EQ(summary.after.size(), 5u + c.yearRows + 1);
        EXPECT_EQ(summary.after.back(), c.conclusion);
        EXPECT_EQ(summary.after[3].substr(0, 29), "Most water held in one place ");
        EXPECT_EQ(summary.after[3].substr(50), c.place);
        // the year-end rows are those of the table: year 1, then the last two
        const std::vector<int> years = c.yearRows == 1 ? std::vector<int>{1} : std::vector<int>{1, 2, 3};
        for (std::size_t n = 0; n < years.size(); ++n) {
            const Row& end = summary.rows[36 * years[n] - 1];
            EXPECT_EQ(summary.after[5 + n], "Held at the end of year " + std::to_string(years[n]) + "    " + end.W + end.Wi);
        }
        // each case as the rule reads it from the printed year ends
        const WaterHeld before = printedHeld(summary.after[summary.after.size() - 3]);
        const WaterHeld last = printedHeld(summary.after[summary.after.size() - 2]);
        const bool wetter = last.W > before.W + 0.001 || last.Wi > before.Wi + 0.001;
        EXPECT_EQ(wetter, c.conclusion != std::string("Construction dries out each year"));
    }
    // the wet brick dries, so that every year ends with less water held than
    // the run started with, while the face behind the facing brick gathers it
    const Summary wet = runSummary(wetBrick(tightColdSide(calendarYears(3))));
    const WaterHeld start = printedHeld(wet.after[4]);
    const WaterHeld second = printedHeld(wet.after[6]), third = printedHeld(wet.after[7]);
    EXPECT_LT(third.total(), start.total());
    EXPECT_GT(third.Wi, second.Wi + 0.001);
    EXPECT_EQ(wet.after[3], "Most water held in one place   12.5965            LA 3 Perf brk 1200");
}

TEST(Assessment, ADryConstructionKeepsItsVerdictLineAlone) {
    Project project = smallProject(1, 2, 3);
    for (int i = 1; i <= 2; ++i) project.construction.layers[i].WA = NOT_GIVEN;
    for (int p = 1; p <= 2; ++p) project.boundary.periods[p] = {"Mild", 30, 20, 900, 15, 900, 39, 53};
    const Summary summary = runSummary(project);
    EXPECT_TRUE(summary.rows.empty());
    EXPECT_EQ(summary.after, std::vector<std::string>{"No condensation in the construction"});
}

} // namespace
} // namespace vaprix::test
