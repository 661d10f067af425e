/*
 * Assesses the demo example with assessProject and checks the rows that assessmentCsvRows makes of
 * the results, six fields each. The first test looks for chosen rows in the full output, taking
 * calculated figures from the same results object, so it checks how they are written out and not
 * whether they are right. The second breaks the project's input and compares the whole list of
 * rows, so a stray figure fails it as well.
 */
#include "assess/assess_fixture.h"
#include "run/assessment_csv.h"
#include "run/csv_results.h"

#include <gtest/gtest.h>

#include <set>

namespace vaprix::test {
namespace {

// The fields of a row; quoted fields as RFC 4180 has them.
std::vector<std::string> fields(const std::string& row) {
    // Starts with one empty field and adds another at each comma outside quotes, so the comma that
    // ends a row without a unit still gives the sixth, empty field.
    std::vector<std::string> out(1);
    bool quoted = false;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const char c = row[i];
        if (c == '"') {
            // Inside quotes a doubled quote stands for one: the second is taken here, or it would
            // end the quoted part too early.
            if (quoted && i + 1 < row.size() && row[i + 1] == '"') out.back() += row[++i];
            else quoted = !quoted;
        } else if (c == ',' && !quoted) {
            out.emplace_back();
        } else {
            out.back() += c;
        }
    }
    return out;
}

TEST(AssessmentCsv, TheDemoInLongForm) {
    const AssessmentResults r = assessProject(example("demo", "VAPRWORK"), standards(), {true, true, true});
    const std::vector<std::string> rows = assessmentCsvRows(r);
    std::set<std::string> items;
    for (const std::string& row : rows) {
        const std::vector<std::string> f = fields(row);
        ASSERT_EQ(f.size(), 6u) << row;
        items.insert(f[2]);
    }
    for (const char* item : {"Mc", "Mev", "left", "design_month", "fRsi_min", "fRsi_min_100", "fRsi", "theta_si_min",
                             "gc", "Ma", "start_month", "largest_Ma", "dry_month", "verdict", "criterion_1"})
        EXPECT_TRUE(items.count(item)) << item;
    auto has = [&](const std::string& row) { return std::find(rows.begin(), rows.end(), row) != rows.end(); };
    EXPECT_TRUE(has("DIN 4108-3,condensation,edition,,2018-10,"));
    EXPECT_TRUE(has("DIN 4108-3,condensation,Mc,IF 2," + csvNumber(r.din4108_3.planes[0].Mc) + ",kg/m2"));
    // This reason holds commas of its own, so it has to be quoted to stay one field.
    EXPECT_TRUE(has("DIN 4108-3,condensation,reason,,\"criteria not met: 1, 3\","));
    EXPECT_TRUE(has("DIN 4108-3,condensation,verdict,,FAILS,"));
    EXPECT_TRUE(has("EN ISO 13788,surface,design_month,,January,"));
    EXPECT_TRUE(has("EN ISO 13788,interstitial,start_month,,November,"));
    EXPECT_TRUE(has("EN ISO 13788,interstitial,gc,November IF 2," + csvNumber(r.iso13788.interstitial.months[0].places[0].gc) +
                    ",kg/m2"));
    EXPECT_TRUE(has("EN ISO 13788,interstitial,verdict,,CONDENSATION EVAPORATES,"));
    EXPECT_TRUE(has("DIN 4108-2,minimum,verdict,,MEETS,"));
    // every figure with all its digits
    for (const std::string& row : rows) {
        const std::vector<std::string> f = fields(row);
        if (f[2] != "Mc" && f[2] != "Ma" && f[2] != "fRsi") continue;
        EXPECT_EQ(csvNumber(std::stod(f[4])), f[4]) << row;
    }
}

// What cannot be assessed has its reason and its word, and no figure but
// the indoor side it was to be seen from.
TEST(AssessmentCsv, NoFigureWithoutAnAssessment) {
    Project p = example("demo", "VAPRWORK");
    // Each change stops one standard: eleven periods the EN ISO 13788 parts, the wood without a
    // density DIN 4108-3. With the third flag false no DIN 4108-2 rows are expected.
    p.boundary.P = 11;
    p.construction.layers[2].wood = WoodKind::Solid;   // without a density
    const std::vector<std::string> rows = assessmentCsvRows(assessProject(p, standards(), {true, true, false}));
    std::vector<std::string> expected = {
        "DIN 4108-3,condensation,edition,,2018-10,",
        "DIN 4108-3,condensation,indoor_side,as taken,2,",
        "DIN 4108-3,condensation,reason,,layer 2 (Rock wool 035): dry density RHO of its wood,",
        "DIN 4108-3,condensation,verdict,,INPUT MISSING,",
    };
    for (const char* part : {"surface", "interstitial"}) {
        const std::string prefix = std::string("EN ISO 13788,") + part + ",";
        expected.push_back(prefix + "edition,,2012,");
        expected.push_back(prefix + "indoor_side,as taken,2,");
        expected.push_back(prefix + "reason,,12 monthly periods in the boundary conditions (they have 11),");
        expected.push_back(prefix + "verdict,,INPUT MISSING,");
    }
    // Compares the full list, so order counts and one row too many fails.
    EXPECT_EQ(rows, expected);
}

} // namespace
} // namespace vaprix::test
