// Reading a results file: the fields as the run's CSV writers put them, and
// the one line that names what is wrong with a file cut short or of another version.
#include "vaprrep/csv_table.h"
#include "vaprrep/drawing.h"
#include "vaprrep/results.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace vaprix::vaprrep {
namespace {

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(CsvTable, ReadsQuotedFieldsAndLineEnds) {
    test::TempDir dir;
    writeFile("t.csv", "a,b\r\n\"x, y\",\"say \"\"hi\"\"\"\r\n,\"two\r\nlines\"\r\n");
    const CsvTable t = readCsvTable("t.csv", "a,b");
    ASSERT_EQ(t.rows.size(), 2u);
    EXPECT_EQ(t.rows[0][0], "x, y");
    EXPECT_EQ(t.rows[0][1], "say \"hi\"");
    EXPECT_EQ(t.rows[1][0], "");
    EXPECT_EQ(t.rows[1][1], "two\r\nlines");
}

TEST(CsvTable, RefusesWhatIsWrongInOneLineNamingTheFile) {
    struct Case {
        const char* bytes;
        const char* said;
    } cases[] = {
        {"", "empty"},
        {"a,b\r\n1,2", "cut short"},
        {"a,b\r\n1,\"2\r\n", "not closed"},
        {"a,b,c\r\n1,2,3\r\n", "another version"},
        {"a,b\r\n1,2,3\r\n", "line 2 has 3 fields, not 2"},
    };
    test::TempDir dir;
    for (const Case& c : cases) {
        writeFile("t.csv", c.bytes);
        try {
            readCsvTable("t.csv", "a,b");
            ADD_FAILURE() << c.bytes << " was taken";
        } catch (const ResultsError& e) {
            EXPECT_EQ(e.file, "t.csv");
            EXPECT_NE(e.line().find(c.said), std::string::npos) << e.line();
            EXPECT_EQ(e.line().find('\n'), std::string::npos);
        }
    }
    EXPECT_THROW(readCsvTable("missing.csv", "a,b"), ResultsError);
}

TEST(CsvTable, NumbersAndWholeNumbersOfAField) {
    test::TempDir dir;
    writeFile("t.csv", "n\r\n1.5e-3\r\n7\r\nwet\r\n2.5\r\ninf\r\n");
    const CsvTable t = readCsvTable("t.csv", "n");
    EXPECT_DOUBLE_EQ(csvNumber(t, 0, 0), 1.5e-3);
    EXPECT_EQ(csvWhole(t, 1, 0), 7);
    EXPECT_THROW(csvNumber(t, 2, 0), ResultsError);
    EXPECT_THROW(csvWhole(t, 3, 0), ResultsError);
    EXPECT_THROW(csvNumber(t, 4, 0), ResultsError);
}

// The period shown is the one whose profile holds the most condensation;
// with a dry run, the first profile's.
TEST(Results, PeriodOfMostCondensation) {
    Results r;
    auto profile = [&](int p, double cond) {
        Profile q{1, p, 1, {}};
        q.points.push_back(ProfilePoint{});
        q.points.push_back(ProfilePoint{});
        q.points.back().condensation = cond;
        r.profiles.push_back(q);
    };
    profile(1, 0);
    profile(5, 0.03);
    profile(9, 0.01);
    EXPECT_EQ(periodOfMostCondensation(r), 5);
    EXPECT_EQ(profileOfPeriod(r, 9)->period, 9);
    EXPECT_EQ(profileOfPeriod(r, 2), nullptr);
    for (Profile& q : r.profiles) q.points[1].condensation = 0;
    EXPECT_EQ(periodOfMostCondensation(r), 1);
}

} // namespace
} // namespace vaprix::vaprrep

namespace vaprix::vaprrep {
namespace {

// A byte of another code in a file's text would stop cairo drawing the page.
TEST(ReportText, BytesThatAreNoUtf8BecomeQuestionMarks) {
    EXPECT_EQ(validUtf8("Wand \xc3\xa4u\xc3\x9f" "en"), "Wand \xc3\xa4u\xc3\x9f" "en");
    EXPECT_EQ(validUtf8("caf\xe9 \xc3"), "caf? ?");
    EXPECT_EQ(validUtf8(std::string("a\0b", 3)), "a?b");
    EXPECT_EQ(validUtf8("\xed\xa0\x80"), "???");   // a surrogate
    EXPECT_EQ(utf8Prefix("M\xc3\xa4rz", 3), "M\xc3\xa4r");
    EXPECT_EQ(utf8Prefix("Ma", 3), "Ma");
}

} // namespace
} // namespace vaprix::vaprrep
