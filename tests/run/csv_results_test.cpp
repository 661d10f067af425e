// The CSV results of a run against the tables of the same run: one summary
// row for every step (beyond the 2000 the history holds), the profile of every
// N-th step, RFC 4180 fields, and files that replace old ones only whole.
#include "run/csv_results.h"

#include "model/number_text.h"
#include "platform/io_error.h"
#include "run_fixture.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>

namespace vaprix::test {
namespace {

Project demoProject() { return exampleProject("demo", "VAPRWORK"); }

// The rows of a CSV file without its header, each split at the commas
// (the files checked here hold no quoted field).
std::vector<std::vector<std::string>> csvRows(const std::string& path, const std::string& head) {
    const std::vector<std::string> lines = ReportFixture::split(fileBytes(path), "\r\n");
    EXPECT_FALSE(lines.empty());
    // EXPECT_FALSE only notes the failure and goes on, and ASSERT cannot be used in a function
    // that returns a value, so an empty file has to leave here before lines[0] is read.
    if (lines.empty()) return {};
    EXPECT_EQ(lines[0], head);
    std::vector<std::vector<std::string>> rows;
    // The added comma closes the last field as the others are closed, so split finds a separator
    // after every field.
    for (std::size_t i = 1; i < lines.size(); ++i) rows.push_back(ReportFixture::split(lines[i] + ",", ","));
    return rows;
}

double number(const std::string& text) {
    double x = 0;
    EXPECT_TRUE(parseDecimal(text, x)) << text;
    return x;
}

// One run that writes its CSV files to the folder results. The order of the members matters: temp
// is set up before the fixture and the driver and goes after them. The driver is kept as a member
// so that a test can still ask it for its history after the run.
struct CsvRun {
    TempDir temp;
    RunFixture f;
    std::unique_ptr<RunDriver> driver;

    explicit CsvRun(Project project) : f(std::move(project)) {}
    RunResult run(int printerMask, int interval = 12) {
        // The interval and the reports are set before CsvResults and the driver are built from the
        // settings and the context.
        f.settings.OutputInterval = interval;
        f.select(0, printerMask);
        // Local on purpose to this call: its destructor has run by the time a test reads the
        // files, whether the run completed or stopped.
        CsvResults csv("results", f.settings);
        f.context.recorder = &csv;
        driver = std::make_unique<RunDriver>(f.context);
        return driver->startRun();
    }
};

// Pairs row k of summary.csv with the k-th step row of the printed table, 36 of each for 12
// periods of 3 steps. The CSV figures are first formatted to the width and decimals of the table,
// as the file may carry more digits.
TEST(CsvResults, DemoSummaryHasEveryStepWithTheTablesWaterToItsFourDecimals) {
    CsvRun r(demoProject());
    ASSERT_EQ(r.run(bit(3)).end, RunEnd::Completed);
    const auto rows = csvRows("results/summary.csv", kSummaryCsvHead);
    ASSERT_EQ(rows.size(), 36u);

    // the summary table's step rows: y p s days, cond, W, Wi
    const std::regex tableRow(R"(^[ 0-9]{9} *[0-9]+\.[0-9] {4}( *-?[0-9]+\.[0-9]{4}){3}$)");
    std::vector<std::string> table;
    for (const std::string& line : r.f.printerLines())
        if (std::regex_match(line, tableRow)) table.push_back(line);
    ASSERT_EQ(table.size(), 36u);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const auto& row = rows[k];
        ASSERT_EQ(row.size(), 8u);
        // Year, period and step, each padded to three places, make the first nine characters of
        // the table row; row[2] is the period's name, which the table row does not have.
        EXPECT_EQ(rightAligned(std::string_view(row[0]), 3) + rightAligned(std::string_view(row[1]), 3) +
                      rightAligned(std::string_view(row[3]), 3),
                  table[k].substr(0, 9));
        // The columns follow the pattern above: nine characters of numbering, seven of days, four
        // blanks, then three figures of nine each, which start at 20, 29 and 38.
        EXPECT_EQ(formatFixed(number(row[4]), 7, 1), table[k].substr(9, 7)) << "elapsed days of step " << k + 1;
        EXPECT_EQ(formatFixed(number(row[5]), 9, 4), table[k].substr(20, 9)) << "cond of step " << k + 1;
        EXPECT_EQ(formatFixed(number(row[6]), 9, 4), table[k].substr(29, 9)) << "W of step " << k + 1;
        EXPECT_EQ(formatFixed(number(row[7]), 9, 4), table[k].substr(38, 9)) << "Wi of step " << k + 1;
    }
    // With three steps a period, row 3 is the first step of period 2, so the demo's year begins in
    // October.
    EXPECT_EQ(rows[3][2], "November");
    EXPECT_EQ(rows[35][4], "365");
}

TEST(CsvResults, ProfilesHoldEveryInterfaceOfTheProfileTablesSteps) {
    CsvRun r(demoProject());
    ASSERT_EQ(r.run(bit(4), 12).end, RunEnd::Completed);
    const auto rows = csvRows("results/profiles.csv", kProfilesCsvHead);
    // steps 1, 13, 25 with the five interfaces of four layers
    ASSERT_EQ(rows.size(), 15u);

    // the temperature column of the interface rows of the printed profile tables
    std::vector<std::string> tableTheta;
    // Surface rows are known by the first 24 characters of their label, the inner interfaces by a
    // pattern that is also 24 wide before the figures (2 + 3 + 2 + 2 + 15). The temperature
    // therefore starts at 24 in both, and the rows of the layers are left out.
    const std::string surfaceLabel = r.f.messages[125].substr(0, 24);
    const std::regex interfaceRow(R"(^IF[ 0-9]{3} -[ 0-9]{2} {15}.*)");
    for (const std::string& line : r.f.printerLines())
        if (line.rfind(surfaceLabel, 0) == 0 || std::regex_match(line, interfaceRow))
            tableTheta.push_back(line.substr(24, 9));
    // The rows are compared by index below, so both lists must be equally long.
    ASSERT_EQ(tableTheta.size(), rows.size());

    const double positions[] = {0, 0.115, 0.195, 0.37, 0.385};   // layer thicknesses summed
    // the layers on both sides, the air beyond the surfaces as 0 and N+1
    const char* sides[] = {"0,Exterior,1,Clinker 2000", "1,Clinker 2000,2,Rock wool 035",
                           "2,Rock wool 035,3,Perf brk 1200", "3,Perf brk 1200,4,Lime plaster",
                           "4,Lime plaster,5,Interior"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        ASSERT_EQ(row.size(), 13u);
        EXPECT_EQ(row[9] + "," + row[10] + "," + row[11] + "," + row[12], sides[i % 5]);
        // Five rows belong to each profile. Step 13 comes after four full periods of three steps,
        // so it is step 1 of period 5; step 25 is likewise step 1 of period 9.
        EXPECT_EQ(row[0] + "/" + row[1] + "/" + row[2], i < 5 ? "1/1/1" : i < 10 ? "1/5/1" : "1/9/1");
        EXPECT_EQ(row[3], std::to_string(i % 5 + 1));
        EXPECT_NEAR(number(row[4]), positions[i % 5], 1e-12);
        EXPECT_EQ(formatNumber(number(row[5]), 9, 1), tableTheta[i]) << "interface row " << i + 1;
    }
    // the condensation plane of February, between the facing brick and the wool
    EXPECT_NEAR(number(rows[6][8]), 0.0342, 0.00005);
    // Compared as text: the two pressures must be written the same to the last digit, not just lie
    // close together.
    EXPECT_EQ(rows[6][6], rows[6][7]) << "p is held at saturation there";
}

// Where a wet zone cuts the brick of the capillary wall, the interfaces are
// numbered anew; the layer columns follow them.
TEST(CsvResults, AnInterfaceInsideACutLayerHasThatLayerOnBothSides) {
    CsvRun r(exampleProject("capillary-wall", "CAPWALL"));
    // Interval 1 writes a profile for every step, so no step in which the brick is cut is passed
    // over.
    ASSERT_EQ(r.run(0, 1).end, RunEnd::Completed);
    const double layerStart[] = {0, 0, 0.02, 0.385, 0.445, 0.455};   // layers 1-4, then the right surface
    int inside = 0;
    for (const auto& row : csvRows("results/profiles.csv", kProfilesCsvHead)) {
        ASSERT_EQ(row.size(), 13u);
        const int left = std::stoi(row[9]), right = std::stoi(row[11]);
        const double x = number(row[4]);
        // Going inwards, an interface either stays in its layer or leads to the next one; no layer
        // may be skipped.
        ASSERT_TRUE(right == left || right == left + 1) << row[9] << " " << row[11];
        // The same layer on both sides means a cut, which must lie strictly between that layer's
        // faces: for layer 2, between 0.02 and 0.385. A position on a face would mean the layer
        // columns are out of step with the new numbering.
        if (left == right) {
            ++inside;
            EXPECT_EQ(row[10], row[12]);
            EXPECT_GT(x, layerStart[left] + 1e-12);
            EXPECT_LT(x, layerStart[left + 1] - 1e-12);
        } else if (left >= 1) {
            EXPECT_NEAR(x, layerStart[right], 1e-12) << "a face between two layers";
        }
    }
    // Without this the test would also pass if no layer were ever cut, as the checks for a cut
    // would never be reached.
    EXPECT_GT(inside, 0) << "the brick is cut in some steps";
}

// The inputs and constants of the run, one name and value a row.
TEST(CsvResults, RunCsvHoldsTheRunsInputsAndConstants) {
    Project project = demoProject();
    project.construction.fileName = "VAPRWORK.WAL";
    project.boundary.fileName = "VAPRWORK.BOC";
    project.heading.lines[3] = "Project \"Demo\", wall 1";
    CsvRun r(project);
    r.f.settings.D4 = "walls/";
    r.f.settings.RunKind = 0;
    ASSERT_EQ(r.run(0, 6).end, RunEnd::Completed);
    std::map<std::string, std::string> value;
    const std::vector<std::string> lines = ReportFixture::split(fileBytes("results/run.csv"), "\r\n");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], kRunCsvHead);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // Splits at the first comma only, so a quoted value keeps its own commas and its quotes;
        // the expected texts below are therefore in their CSV form.
        const std::size_t comma = lines[i].find(',');
        ASSERT_NE(comma, std::string::npos) << lines[i];
        value[lines[i].substr(0, comma)] = lines[i].substr(comma + 1);
    }
    // The construction file is expected with the folder set above in front of it, the boundary
    // file by its bare name.
    EXPECT_EQ(value["construction_file"], "walls/VAPRWORK.WAL");
    EXPECT_EQ(value["construction_comment"], "\"Cavity wall, facing brick, mineral wool core\"");
    EXPECT_EQ(value["boundary_file"], "VAPRWORK.BOC");
    EXPECT_EQ(value["heading_1"], "\"Project \"\"Demo\"\", wall 1\"");
    EXPECT_EQ(value["layers"], "4");
    EXPECT_EQ(value["years"] + " " + value["periods"] + " " + value["steps_per_period"] + " " + value["steps"],
              "1 12 3 36");
    EXPECT_EQ(value["output_interval"], "6");
    EXPECT_EQ(value["run_kind"], "0 as entered");
    EXPECT_EQ(number(value["vapour_resistance_per_sd_m_s_Pa_kg"]), 5.4e9);
    // The reciprocal of the resistance above: 1 / 5.4e9 = 1.85185e-10, well within the tolerance.
    EXPECT_NEAR(number(value["delta0_kg_m_s_Pa"]), 1.852e-10, 1e-13);
    EXPECT_EQ(value["saturation_pressure_Pa"],
              "610.96*exp(0.07263*t-0.00029507*t^2+9.2011e-07*t^3) for t>=0 C; "
              "610.96*exp(0.08236*t-0.00030151*t^2+1.3002e-06*t^3) for t<0 C");
    EXPECT_EQ(value["water_held_limit_kg_m2"], "0.001");
}

TEST(CsvResults, EveryStepOfALongRunAlsoWithoutAnyReport) {
    // 3 years of 12 periods with 60 steps make 2160 steps, 160 more than the history keeps, so the
    // summary rows cannot come from the history alone.
    CsvRun r(smallProject(3, 12, 60));
    ASSERT_EQ(r.run(0).end, RunEnd::Completed);
    const auto rows = csvRows("results/summary.csv", kSummaryCsvHead);
    ASSERT_EQ(rows.size(), 2160u);
    EXPECT_EQ(rows.back()[0] + "," + rows.back()[1] + "," + rows.back()[3], "3,12,60");
    // The elapsed days run on through all the years: 36 periods of 30 days make 1080.
    EXPECT_NEAR(number(rows.back()[4]), 3 * 12 * 30.0, 1e-6);
    EXPECT_EQ(r.driver->historySteps(), 2000) << "the history itself keeps its 2000";
    EXPECT_TRUE(r.f.printer.bytes.empty());
}

TEST(CsvResults, APeriodNameWithACommaOrAQuoteIsAQuotedField) {
    Project project = smallProject(1, 1, 1);
    project.boundary.periods[1].name = "Frost, \"hard\"";
    CsvRun r(project);
    ASSERT_EQ(r.run(0).end, RunEnd::Completed);
    // Split into lines only, as csvRows would also cut at the comma inside the quoted name.
    const std::vector<std::string> lines = ReportFixture::split(fileBytes("results/summary.csv"), "\r\n");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].substr(0, 24), "1,1,\"Frost, \"\"hard\"\"\",1,");
    EXPECT_EQ(csvField("plain"), "plain");
    EXPECT_EQ(csvField("two\r\nlines"), "\"two\r\nlines\"");
}

TEST(CsvResults, NumbersReadBackToTheSameValueWithADot) {
    for (double x : {0.0, -0.0041, 1.0 / 3, 1e-9, 2337.8, -1000.0}) {
        double back = 0;
        ASSERT_TRUE(parseDecimal(csvNumber(x), back)) << csvNumber(x);
        // Exact equality on purpose: 1.0 / 3 comes back the same only if enough digits are
        // written, and 0.3333 would fail.
        EXPECT_EQ(back, x);
        EXPECT_EQ(csvNumber(x).find(','), std::string::npos);
    }
}

TEST(CsvResults, ARunThatStopsHalfWayLeavesTheOldFilesAsTheyWere) {
    CsvRun r(thirtyStoringLayers());
    // The folder is there before the run, with an old summary in it, so CsvResults has to accept
    // an existing folder and leave that file alone until the run completes.
    std::filesystem::create_directory("results");
    { std::ofstream("results/summary.csv") << "old"; }
    ASSERT_EQ(r.run(0).end, RunEnd::TooManyLayers);
    EXPECT_EQ(fileBytes("results/summary.csv"), "old");
    EXPECT_FALSE(std::filesystem::exists("results/profiles.csv"));
    long entries = 0;
    // Adds one for each entry; only the old summary may be left, and a leftover under whatever
    // name makes it 2.
    for (const auto& e : std::filesystem::directory_iterator("results")) entries += e.exists();
    EXPECT_EQ(entries, 1) << "a temporary file was left behind";
}

TEST(CsvResults, ADirectoryThatCannotBeMadeIsTheRunTimeError) {
    TempDir temp;
    int code = 0;
    try {
        // The parent folders do not exist either, and this case has a code of its own, 3.
        CsvResults csv("no/such/folder", Settings{});
    } catch (const IoError& e) {
        code = e.code();
    }
    EXPECT_EQ(code, 3);
    { std::ofstream("plain-file") << "x"; }
    // Set back to 0, so that a constructor that does not throw shows up as 0 and not as the code
    // of the case before.
    code = 0;
    try {
        // Here the name is already taken by a plain file, which gives code 5 instead of 3.
        CsvResults csv("plain-file", Settings{});
    } catch (const IoError& e) {
        code = e.code();
    }
    EXPECT_EQ(code, 5);
}

} // namespace
} // namespace vaprix::test
