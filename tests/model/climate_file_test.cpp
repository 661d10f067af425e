/*
 * Checks how the lines of a climate file become monthly values and linear laws, which damaged
 * files are refused and with what message, and where the file is looked for. completeFile() is the
 * common starting point, and the tests change its lines by index. A line added or moved there
 * therefore shifts both those indexes and the line numbers expected in the messages.
 */
#include "model/climate_file.h"
#include "platform/io_error.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace vaprix {
namespace {

// A small complete file: every value tells where it came from.
std::vector<std::string> completeFile() {
    std::vector<std::string> lines = {
        "* a comment line is skipped",
        "C1 Testtown",
        "CV 1 2 3 4 5 6 7 8 9 10 11 12",
        "MT 0.5 1.5",
    };
    // Row and column can be read from the numbers: the third CM line has 32 in its second place
    // and the third CA line -0.32.
    for (int s = 1; s <= 7; ++s) {
        std::string cm = "CM", ca = "CA";
        for (int o = 1; o <= 5; ++o) {
            cm += " " + std::to_string(10 * s + o);
            ca += " -0." + std::to_string(10 * s + o);
        }
        lines.push_back(cm);
        lines.push_back(ca);
    }
    lines.push_back("CE 80 -1 500 45");
    lines.push_back("CI 20 0.1");
    lines.push_back("CC 700 30 1000 20 1300 10 1600 0");
    return lines;
}

ClimateData parsed(const std::vector<std::string>& lines) {
    ClimateData c;
    parseClimate(lines, "VAPRWORK.CLD", c);
    return c;
}

void expectSame(const ClimateData& a, const ClimateData& b) {
    EXPECT_EQ(a.location, b.location);
    EXPECT_EQ(a.te, b.te);
    EXPECT_EQ(a.A, b.A);
    EXPECT_EQ(a.B, b.B);
    EXPECT_EQ(a.A0, b.A0);
    EXPECT_EQ(a.B0, b.B0);
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.e, b.e);
    EXPECT_EQ(a.a, b.a);
    EXPECT_EQ(a.b, b.b);
}

TEST(ClimateFile, EveryKeyGoesToItsPlace) {
    ClimateData c = parsed(completeFile());
    EXPECT_EQ(c.location, "Testtown");
    EXPECT_EQ(c.te[1], 1);
    EXPECT_EQ(c.te[12], 12);
    // The nth CM line fills row n of A and the nth CA line row n of B.
    EXPECT_EQ(c.A[1][1], 11);
    EXPECT_EQ(c.A[7][5], 75);
    EXPECT_EQ(c.B[3][2], -0.32);
    EXPECT_EQ(c.A0, 0.5);
    EXPECT_EQ(c.B0, 1.5);
    EXPECT_EQ(c.e[1], 80);
    EXPECT_EQ(c.e[3], 500);
    EXPECT_EQ(c.e[4], 45);
    EXPECT_EQ(c.a, 20);
    EXPECT_EQ(c.b, 0.1);
    // CC holds pairs, x before y for each of the four classes, so its seventh and eighth numbers
    // are x[4] and y[4].
    EXPECT_EQ(c.x[1], 700);
    EXPECT_EQ(c.y[1], 30);
    EXPECT_EQ(c.x[4], 1600);
    EXPECT_EQ(c.y[4], 0);
}

TEST(ClimateFile, LinesInReverseOrderReadTheSame) {
    std::vector<std::string> lines = completeFile();
    std::vector<std::string> reversed(lines.rbegin(), lines.rend());
    // the CM lines keep their order among themselves, and so do the CA lines
    for (const char* key : {"CM", "CA"}) {
        // These lines carry no row number; their order decides. Left reversed, the line with 71 to
        // 75 would fill row 1, so the rows are dealt out again in their first order over the
        // reversed places.
        std::vector<std::string> rows;
        for (const auto& l : lines)
            if (l.rfind(key, 0) == 0) rows.push_back(l);
        auto next = rows.begin();
        for (auto& l : reversed)
            if (l.rfind(key, 0) == 0) l = *next++;
    }
    ASSERT_EQ(reversed.front(), lines.back());   // CC first now, C1 and CV last
    expectSame(parsed(reversed), parsed(lines));
}

TEST(ClimateFile, LocationNameIsCutTo15) {
    std::vector<std::string> lines = completeFile();
    // 17 letters, of which the first 15 stay.
    lines[1] = "C1 Twentycharacterss";
    EXPECT_EQ(parsed(lines).location, "Twentycharacter");
}

TEST(ClimateFile, DamagedFilesAreRefusedNamingTheFileAndTheKey) {
    struct Case {
        const char* what;
        // Changes a fresh copy of the complete file by index: 2 is CV, 3 MT, 8 the third CM line,
        // 18 CE, 19 CI and 20 CC. The line number in a message is one higher.
        std::function<void(std::vector<std::string>&)> damage;
        int code;
        std::string mentions;
    };
    // A temperature law is a constant plus a slope times the month's CV value, which equals the
    // month's number here. CI 20 10 gives 80 in month 6, still within 80.1, and 90 in month 7, the
    // first one reported. In the third table row -50 and the slope -0.33 make -50.33 in month 1.
    // Code 100 stands for missing or surplus lines, 106 for numbers that cannot be used.
    const Case cases[] = {
        {"an eighth CM line", [](auto& l) { l.push_back("CM 1 2 3 4 5"); }, 100, "more than 7 CM lines"},
        {"an eighth CA line", [](auto& l) { l.insert(l.begin(), "CA 1 2 3 4 5"); }, 100, "more than 7 CA lines"},
        {"six CM lines", [](auto& l) { l.erase(std::find(l.begin(), l.end(), "CM 11 12 13 14 15")); }, 100,
         "6 CM lines, 7 needed"},
        {"no CV line", [](auto& l) { l.erase(l.begin() + 2); }, 100, "no CV line"},
        {"no C1 line", [](auto& l) { l.erase(l.begin() + 1); }, 100, "no C1 line"},
        {"no CC line", [](auto& l) { l.pop_back(); }, 100, "no CC line"},
        {"a letter for a number", [](auto& l) { l[3] = "MT 0.5 x"; }, 106, "line 4"},
        {"too few monthly values", [](auto& l) { l[2] = "CV 1 2 3"; }, 106, "CV missing"},
        // laws whose months the boundary-conditions table would not take
        {"an indoor temperature too warm", [](auto& l) { l[19] = "CI 20 10"; }, 106,
         "line 20, CI: indoor temperature in month 7 (CV 7): 90 is above 80.1"},
        {"a table row too cold", [](auto& l) { l[8] = "CM 31 32 -50 34 35"; }, 106,
         "line 9, CM with line 10, CA: outdoor temperature of orientation class 3 in month 1 (CV 1): -50.33 is "
         "below -50.1"},
        {"a reference law too warm", [](auto& l) { l[3] = "MT 0.5 100"; }, 106,
         "line 4, MT: reference outdoor temperature in month 1 (CV 1): 100.5 is above 80.1"},
        {"an indoor vapour pressure below 0", [](auto& l) { l[20] = "CC 700 30 1000 20 1300 10 -5 0"; }, 106,
         "line 21, CC: indoor vapour pressure of class 4 in month 1 (CV 1): -5 is below 0"},
        {"an outdoor vapour pressure beyond any number", [](auto& l) { l[18] = "CE 80 -1 1e308 1e308"; }, 106,
         "line 19, CE: outdoor vapour pressure in month 1 (CV 1): is not a number"},
        {"an outdoor vapour pressure above saturation at 80.1 C", [](auto& l) { l[18] = "CE 80 -1 50000 0"; }, 106,
         "line 19, CE: outdoor vapour pressure in month 1 (CV 1): 50000 is above 49631.8"},
        // just outside a bound: the value quoted with the digits that tell it from the bound
        {"an indoor temperature a millionth too cold", [](auto& l) { l[19] = "CI -50.100001 0"; }, 106,
         "line 20, CI: indoor temperature in month 1 (CV 1): -50.100001 is below -50.1"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines = completeFile();
        c.damage(lines);
        ClimateData climate;
        climate.location = "unchanged";
        try {
            parseClimate(lines, "VAPRWORK.CLD", climate);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const IoError& e) {
            EXPECT_EQ(e.code(), c.code) << c.what;
            std::string text = e.what();
            EXPECT_NE(text.find("VAPRWORK.CLD"), std::string::npos) << c.what << ": " << text;
            EXPECT_NE(text.find(c.mentions), std::string::npos) << c.what << ": " << text;
        }
        EXPECT_EQ(climate.location, "unchanged") << c.what;
    }
}

TEST(ClimateFile, LawsThatReachTheBoundsExactlyAreTaken) {
    std::vector<std::string> lines = completeFile();
    // A slope of 0 holds the law on its bound in all twelve months. The CC line below does the
    // same for the first class at pressure 0, and the first CM and CA pair at -50.1.
    lines[19] = "CI 80.1 0";
    lines[20] = "CC 0 0 1000 20 1300 10 1600 0";
    lines[4] = "CM -50.1 12 13 14 15";
    lines[5] = "CA 0 -0.12 -0.13 -0.14 -0.15";
    ClimateData c = parsed(lines);
    EXPECT_EQ(c.a, 80.1);
    EXPECT_EQ(c.A[1][1], -50.1);
}

TEST(ClimateFile, OtherKeysShortLinesAndExtraNumbersAreSkipped) {
    std::vector<std::string> lines = completeFile();
    lines.insert(lines.begin() + 2, "");
    lines.insert(lines.begin() + 2, "X");
    // Taken for a CV line, this would be refused for having too few values.
    lines.insert(lines.begin() + 2, "cv 9 9 9");   // keys are case-sensitive
    // A second CI line with the same two numbers is no error, and the 99 is past what the key
    // takes.
    lines.push_back("CI 20 0.1 99");
    expectSame(parsed(lines), parsed(completeFile()));
}

TEST(ClimateFile, TheDeliveredFileIsCompleteAndTheDemoHasTheSame) {
    test::TempDir dir;   // nothing here: the delivered file is found in the program's data
    ClimateData c;
    readClimate(c);
    EXPECT_EQ(c.location, "Berlin");
    // With 0 and 1 the reference law returns the monthly values themselves.
    EXPECT_EQ(c.A0, 0);
    EXPECT_EQ(c.B0, 1);
    // a horizontal face has no orientation
    for (int o = 2; o <= 5; ++o) {
        EXPECT_EQ(c.A[1][o], c.A[1][1]) << o;
        EXPECT_EQ(c.B[1][o], c.B[1][1]) << o;
    }
    // in July a face turned to the south is warmer than one turned to the north
    for (int s = 2; s <= 7; ++s)
        EXPECT_GT(c.A[s][5] + c.B[s][5] * c.te[7], c.A[s][1] + c.B[s][1] * c.te[7]) << s;
    // the indoor classes from low to very high humidity
    for (int k = 2; k <= 4; ++k) EXPECT_GT(c.x[k] + c.y[k] * c.te[1], c.x[k - 1] + c.y[k - 1] * c.te[1]);
    // Compared by bytes, so comment lines and line ends must agree as well as the numbers.
    EXPECT_EQ(test::fileBytes(test::TempDir::source("data/VAPRWORK.CLD").string()),
              test::fileBytes(test::TempDir::source("examples/demo/VAPRWORK.CLD").string()));
}

TEST(ClimateFile, TheFileInTheCurrentDirectoryComesFirst) {
    test::TempDir dir;
    std::string bytes;
    // The lines end in CR and LF; a CR left on the line would show up in the location.
    for (const auto& l : completeFile()) bytes += l + "\r\n";
    test::putFile("VAPRWORK.CLD", bytes);
    ClimateData c;
    readClimate(c);
    // The delivered file says Berlin, so this name tells which of the two was read.
    EXPECT_EQ(c.location, "Testtown");
}

} // namespace
} // namespace vaprix
