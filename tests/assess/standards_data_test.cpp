/*
 * Checks the standards data from the delivered file through to the figures and the saturation law
 * that the assessments use. The first two tests read the shared, already parsed data; the others
 * take the delivered rows as text, alter copies of them and parse those in memory, so the file
 * itself stays unchanged. They rely on the order of the rows: row 0 is din4108-3 and row 2 is
 * din4108-2.
 */
#include "assess_fixture.h"
#include "platform/files.h"
#include "platform/io_error.h"

#include <gtest/gtest.h>

namespace vaprix::test {
namespace {

TEST(StandardsData, TheDeliveredFileHoldsTheDefaultEditions) {
    const StandardsData& s = standards();
    ASSERT_NE(s.blockMethod(), nullptr);
    EXPECT_EQ(s.blockMethod()->standard.title(), "DIN 4108-3:2018-10");
    EXPECT_EQ(s.blockMethod()->delta0, 2.0e-10);
    EXPECT_EQ(s.blockMethod()->condensation.pInside, 1168);
    EXPECT_EQ(s.blockMethod()->outOfScope.size(), 6u);
    EXPECT_EQ(s.blockMethod()->instead, "hygrothermal simulation to DIN 4108-3 Annex D / EN 15026");
    ASSERT_NE(s.monthlyMethod(), nullptr);
    EXPECT_EQ(s.monthlyMethod()->standard.title(), "EN ISO 13788:2012");
    EXPECT_EQ(s.monthlyMethod()->months, 12);
    ASSERT_NE(s.minimumMethod(), nullptr);
    EXPECT_EQ(s.minimumMethod()->standard.title(), "DIN 4108-2:2013-02");
    EXPECT_EQ(s.minimumMethod()->fRsiMin, 0.70);
}

// The saturation pressures of the published tables (whole Pa; the older
// tables rest on another fit, so within 0.3 %), the two the standards quote
// with the law (2337 Pa at 20 C, 401 Pa at -5 C) to the Pa, and the dew
// point DIN 4108-2 fixes its limit with.
TEST(StandardsData, TheSaturationLawGivesThePublishedTable) {
    const SaturationLaw& law = standards().blockMethod()->saturation;
    const struct { double theta, psat; } table[] = {
        {-10, 260}, {-5, 401}, {0, 611}, {5, 872}, {10, 1228}, {12, 1403}, {15, 1705}, {20, 2337}, {25, 3166},
    };
    for (const auto& k : table) {
        EXPECT_NEAR(law.psat(k.theta), k.psat, 0.003 * k.psat) << k.theta;
        // The inverse is fed the computed pressure, not the table's, so the rounding of the table
        // does not count and the tolerance can be tight.
        EXPECT_NEAR(law.temperatureAt(law.psat(k.theta)), k.theta, 1e-9) << "the inverse at " << k.theta;
    }
    EXPECT_NEAR(law.psat(20), 2337, 0.5);
    EXPECT_NEAR(law.psat(-5), 401, 0.5);
    // 20 C at 50 %, 80 % at the surface: 12.6 C, so fRsi 0.70 at -5 C outside
    const double thetaSiMin = law.temperatureAt(0.5 * law.psat(20) / 0.8);
    // 0.5*2337/0.8 = 1461 Pa, which is saturation at 12.6 C; the factor is then (12.6 + 5)/25 =
    // 0.704.
    EXPECT_NEAR(thetaSiMin, 12.6, 0.05);
    EXPECT_NEAR((thetaSiMin + 5) / 25, 0.70, 0.005);
}

const std::string kPath = "VAPRSTD.TXT";

std::vector<std::string> deliveredRows() {
    std::vector<std::string> rows;
    // rfind with position 0 matches only at the start of the line, so other lines of the file are
    // dropped and row numbers count the ST rows alone.
    for (const std::string& line : readTextLines(TempDir::source("data/VAPRSTD.TXT").string()))
        if (line.rfind("ST ", 0) == 0) rows.push_back(line);
    return rows;
}

TEST(StandardsData, ALaterEditionIsANewRow) {
    std::vector<std::string> rows = deliveredRows();
    std::string later = rows[0];
    // Both replaced texts are 15 characters long. DEFAULT goes with the old edition, since a
    // method may have only one row so marked.
    later.replace(later.find("2018-10 DEFAULT"), 15, "2030-01");
    later.replace(later.find("psat_plane=1700"), 15, "psat_plane=1800");
    rows.push_back(later);
    // A method name the parser does not know is passed over, even when its row is marked DEFAULT.
    rows.push_back("ST din4108-9 \"DIN 4108-9\" 2040 DEFAULT x=1");   // a later program's method
    const StandardsData s = parseStandardsData(rows, kPath);
    EXPECT_EQ(s.blockMethod()->psatPlane, 1700) << "the default stays";
    ASSERT_NE(s.blockMethod("2030-01"), nullptr);
    EXPECT_EQ(s.blockMethod("2030-01")->psatPlane, 1800);
    EXPECT_EQ(s.blockMethod("1999"), nullptr);
}

TEST(StandardsData, RefusesRowsItCannotTake) {
    const std::vector<std::string> rows = deliveredRows();
    // Cuts " name=value" out of row 0, up to the next blank. The leading blank keeps the search
    // from hitting the tail of a longer name.
    auto without = [&](const std::string& figure) {
        std::vector<std::string> r = rows;
        const std::size_t at = r[0].find(" " + figure + "=");
        r[0].erase(at, r[0].find(' ', at + 1) - at);
        return r;
    };
    // The text to replace must occur in the row, or replace throws std::out_of_range and the test
    // fails while building its table.
    auto changed = [&](std::size_t row, const std::string& from, const std::string& to) {
        std::vector<std::string> r = rows;
        r[row].replace(r[row].find(from), from.size(), to);
        return r;
    };
    // In these cases 106 answers a row whose contents are missing or unreadable, 100 a wrong
    // number of DEFAULT rows for a method.
    const struct {
        std::vector<std::string> rows;
        int code;
        const char* detail;
    } cases[] = {
        {without("Mc_max"), 106, "line 1, Mc_max missing"},
        {changed(1, "Rse=0.04", "Rse=small"), 106, "line 2, Rse is not a number"},
        {changed(0, "sun_kinds=ROOF_SUN", "sun_kinds=ROOF_RED"), 106, "sun_kinds names no element kind: ROOF_RED"},
        {changed(2, " DEFAULT", ""), 100, "din4108-2: 0 rows marked DEFAULT, one needed"},
        {{rows[0], rows[0], rows[1], rows[2]}, 100, "din4108-3: 2 rows marked DEFAULT"},
        {{"ST din4108-3"}, 106, "the method, the standard's name and its edition missing"},
    };
    for (const auto& k : cases) {
        try {
            parseStandardsData(k.rows, kPath);
            // Reached only if the parser took the rows; it records the failure without throwing,
            // so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << k.detail;
        } catch (const IoError& e) {
            EXPECT_EQ(e.code(), k.code) << k.detail;
            // Only a part of the message is compared, so the text around it may change.
            EXPECT_NE(std::string(e.what()).find(k.detail), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace vaprix::test
