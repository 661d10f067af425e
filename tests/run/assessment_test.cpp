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
    const std::pair<const char*, const char*> examples[] = {
        {"demo", "VAPRWORK"}, {"flat-roof", "FLATROOF"}, {"capillary-wall", "CAPWALL"}};
    for (const auto& [folder, base] : examples) {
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
            "Held at the start of the run    0.0000   0.0000",
            "Held at the end of year 1    " + last.W + last.Wi,
            "Construction dries out each year",
        };
        EXPECT_EQ(summary.after, expected) << folder;
    }
}

TEST(Assessment, WaterThatStaysFromYearToYearIsSaid) {
    // insulation, then a tight layer on the cold side: condensate on the face
    // between them in every period of both years
    Project project = smallProject(2, 2, 3);
    Construction& c = project.construction;
    const double values[3][3] = {{}, {0.2, 0.04, 2}, {0.1, 0.5, 2000}};   // d, lambda, mu
    for (int i = 1; i <= 2; ++i) {
        Layer& l = c.layers[i];
        l.DI = values[i][0]; l.LA = values[i][1]; l.MU = values[i][2]; l.CP = 0; l.WA = NOT_GIVEN;
        l.RE = l.DI / l.LA; l.MD = l.DI * l.MU; l.Z = kVapourFactor * l.MD;
    }
    recomputeTotals(c);
    const Summary summary = runSummary(project);
    ASSERT_EQ(summary.rows.size(), 12u);
    ASSERT_EQ(summary.after.size(), 7u) << summary.after[0];
    EXPECT_EQ(summary.after[3], "Held at the start of the run    0.0000   0.0000");
    EXPECT_EQ(summary.after[4].substr(0, 29) + "|" + summary.after[4].substr(29),
              "Held at the end of year 1    |" + summary.rows[5].W + summary.rows[5].Wi);
    EXPECT_EQ(summary.after[5].substr(0, 29) + "|" + summary.after[5].substr(29),
              "Held at the end of year 2    |" + summary.rows[11].W + summary.rows[11].Wi);
    EXPECT_GT(std::stod(summary.rows[11].W) + std::stod(summary.rows[11].Wi),
              std::stod(summary.rows[5].W) + std::stod(summary.rows[5].Wi));
    EXPECT_EQ(summary.after[6], "Water accumulates from year to year");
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
