#include "model/material_catalogue.h"
#include "platform/io_error.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <random>
#include <set>
#include "support/file_bytes.h"

using namespace vaprix;
using vaprix::test::TempDir;

namespace {

using test::putFile;

constexpr double NG = NOT_GIVEN;

MaterialCatalogue fromLines(const std::vector<std::string>& lines) {
    MaterialCatalogue c;
    readMaterialLines(lines, c);
    completeMaterials(c);
    return c;
}

std::array<double, 10> valuesOf(const Material& m) {
    std::array<double, 10> v{};
    for (int j = 1; j <= kMaterialValueCount; ++j) v[j] = m.value(j);
    return v;
}

} // namespace

TEST(MaterialValue, ParsesDecimalsAndGivesNotGivenForAnythingElse) {
    struct Case { const char* text; double value; };
    const Case cases[] = {
        {"0.9", 0.9},
        {"  8  ", 8},        // blanks around the number
        {".04", 0.04},       // a leading point reads as 0.
        {"-3", -3},
        {"1E-3", 0.001},
        {"2.5E2", 250},
        {"abc", NG},
        {"", NG},
        {"   ", NG},
        {"1.2.3", NG},
        {"0.9 W", NG},       // trailing text spoils the number
        {"1E999", NG},       // beyond the range of a real
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(parseMaterialValue(c.text), c.value);
    }
}

TEST(MaterialCatalogue, ReadsTheFieldsOfOneLineAndCompletesThem) {
    struct Case {
        const char* line;
        const char* name;
        std::array<double, 10> v;   // [1..9] = DI LA RE MU MD CP WC WM WA
    };
    const Case cases[] = {
        // lambda and mu alone stay as they are
        {"MA /NA=Brick /LA=0.9 /MU=8", "Brick", {0, NG, 0.9, NG, 8, NG, NG, NG, NG, NG}},
        // a foil given by thickness and mu*d gets its mu
        {"MA /NA=Foil /DI=0.0002 /MD=20", "Foil", {0, 0.0002, NG, NG, 100000, 20, NG, NG, NG, NG}},
        // a board given by thickness and resistance gets its lambda
        {"MA /NA=Board /DI=0.012 /RE=0.06", "Board", {0, 0.012, 0.2, 0.06, NG, NG, NG, NG, NG, NG}},
        // a resistance without thickness or lambda is kept
        {"MA /NA=Gap /RE=0.17", "Gap", {0, NG, NG, 0.17, NG, NG, NG, NG, NG, NG}},
        // thickness with lambda and mu: resistance and mu*d follow
        {"MA /NA=Panel /DI=0.02 /LA=0.1 /MU=50", "Panel", {0, 0.02, 0.1, 0.2, 50, 1, NG, NG, NG, NG}},
        // RE and MD given without a thickness next to lambda and mu are dropped
        {"MA /NA=Odd /LA=0.5 /RE=3 /MU=10 /MD=7", "Odd", {0, NG, 0.5, NG, 10, NG, NG, NG, NG, NG}},
        // every moisture key, separators of any kind, any order, a leading point
        {"MA text /WA:5 /CP 1 /NA=Lime /WM=.5E3 /WC=40", "Lime", {0, NG, NG, NG, NG, NG, 1, 40, 500, 5}},
        // a capillary flag between 0 and 1.5 as the editor stores it, one beyond kept
        {"MA /NA=Half /CP=0.7", "Half", {0, NG, NG, NG, NG, NG, 1, NG, NG, NG}},
        {"MA /NA=Low /CP=0.5", "Low", {0, NG, NG, NG, NG, NG, 0, NG, NG, NG}},
        {"MA /NA=Beyond /CP=2", "Beyond", {0, NG, NG, NG, NG, NG, 2, NG, NG, NG}},
        // the later of two fields wins; unknown keys are ignored
        {"MA /NA=First /XX=9 /LA=1 /NA=Second /LA=2", "Second", {0, NG, 2, NG, NG, NG, NG, NG, NG, NG}},
        // malformed and empty values are not given
        {"MA /NA=Bad /LA=abc /MU= /DI", "Bad", {0, NG, NG, NG, NG, NG, NG, NG, NG, NG}},
        // a name keeps the first 15 characters after the separator, blanks counted
        {"MA /NA=  Mineral wool 035 extra/LA=0.035", "Mineral wool", {0, NG, 0.035, NG, NG, NG, NG, NG, NG, NG}},
        {"MA /NA=Cellular glass board", "Cellular glass", {0, NG, NG, NG, NG, NG, NG, NG, NG, NG}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        MaterialCatalogue cat = fromLines({c.line});
        ASSERT_EQ(cat.count(), 1);
        EXPECT_EQ(cat.name(1), c.name);
        std::array<double, 10> got = valuesOf(cat.record(1));
        for (int j = 1; j <= kMaterialValueCount; ++j) {
            SCOPED_TRACE(std::string(kMaterialKeys[j]));
            EXPECT_NEAR(got[j], c.v[j], 1e-9 * std::fabs(c.v[j]));
        }
    }
}

TEST(MaterialCatalogue, OnlyTheFirst160CharactersAfterMaCount) {
    // the value of /MU ends at character 160 after "MA", then at 161
    for (int last : {160, 161}) {
        std::string rest = " /NA=Long /LA=0.5";
        rest += std::string(last - rest.size() - 5, ' ') + "/MU=9";
        ASSERT_EQ(rest.size(), static_cast<std::size_t>(last));
        MaterialCatalogue cat = fromLines({"MA" + rest});
        ASSERT_EQ(cat.count(), 1);
        EXPECT_EQ(cat.record(1).LA, 0.5);
        EXPECT_EQ(cat.record(1).MU, last == 160 ? 9 : NG) << last;
    }
}

TEST(MaterialCatalogue, CommentsAreSkippedAndNamelessMaterialsDropped) {
    MaterialCatalogue cat = fromLines({
        "* masonry",
        "ma /NA=lower case key line",  // not an MA line
        " MA /NA=Indented",             // not an MA line either
        "MA /NA=First /LA=1",
        "MA /LA=1.0",                   // no name: dropped, its place is reused
        "MA /NA=    /LA=2",             // a name of blanks only is no name
        "",
        "MA",
        "MA /NA=Second /LA=3",
    });
    ASSERT_EQ(cat.count(), 2);
    EXPECT_EQ(cat.name(1), "First");
    EXPECT_EQ(cat.name(2), "Second");
    EXPECT_EQ(cat.record(2).LA, 3);
    EXPECT_THROW(cat.name(3), std::out_of_range);
}

TEST(MaterialCatalogue, HoldsAtMost500Materials) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 600; ++i) {
        lines.push_back("MA /NA=M" + std::to_string(i) + " /LA=" + std::to_string(i));
        if (i % 7 == 0) lines.push_back("MA /LA=1");   // dropped ones do not count
    }
    MaterialCatalogue cat = fromLines(lines);
    ASSERT_EQ(cat.count(), kMaxMaterials);
    EXPECT_EQ(cat.name(500), "M500");
    EXPECT_EQ(cat.record(500).LA, 500);
    EXPECT_FALSE(cat.add("More", Material{}));
    EXPECT_EQ(cat.count(), kMaxMaterials);
}

TEST(MaterialCatalogue, LoadsTheDatabaseOfADirectory) {
    TempDir tmp;
    std::filesystem::create_directory("mat");
    // CR LF lines, a Ctrl-Z at the end and a lower-case file name as DOS editors leave them
    putFile("mat/vaprmadb.txt", "* catalogue\r\nMA /NA=Brick /LA=0.9 /MU=8\r\nMA /NA=Foil /DI=0.0002 /MD=20\r\n\x1a");
    MaterialCatalogue cat;
    cat.add("Old", Material{});
    loadMaterialCatalogue("mat/", cat);
    ASSERT_EQ(cat.count(), 2);   // what it held before is replaced
    EXPECT_EQ(cat.name(1), "Brick");
    EXPECT_EQ(cat.name(2), "Foil");
    completeMaterials(cat);
    EXPECT_DOUBLE_EQ(cat.record(2).MU, 100000);

    try {
        loadMaterialCatalogue("missing/", cat);
        FAIL() << "a missing directory must be the fatal input/output error";
    } catch (const IoError& e) {
        EXPECT_NE(e.code(), 0);
    }
    std::filesystem::create_directory("empty");
    try {
        loadMaterialCatalogue("empty/", cat);
        FAIL() << "a missing database must be the fatal input/output error";
    } catch (const IoError& e) {
        EXPECT_EQ(e.code(), 2);
        EXPECT_NE(e.fileName().find(kMaterialFileName), std::string::npos);
    }
}

TEST(MaterialCatalogue, SurvivesArbitraryBytes) {
    std::ifstream in(TempDir::source("data/VAPRMADB.TXT"), std::ios::binary);
    std::string original((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(original.empty());
    std::mt19937 rng(20240611);
    for (int round = 0; round < 2000; ++round) {
        std::string bytes = original;
        int edits = 1 + static_cast<int>(rng() % 40);
        for (int e = 0; e < edits; ++e) {
            std::size_t at = rng() % bytes.size();
            switch (rng() % 4) {
            case 0: bytes[at] = static_cast<char>(rng() % 256); break;
            case 1: bytes.insert(at, 1, "/MA=\n\r. E-"[rng() % 10]); break;
            case 2: bytes.erase(at, 1 + rng() % 20); break;
            default: bytes.insert(at, std::string(1 + rng() % 200, static_cast<char>(rng() % 256))); break;
            }
            if (bytes.empty()) bytes = "MA";
        }
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t i = 0; i <= bytes.size(); ++i)
            if (i == bytes.size() || bytes[i] == '\n') {
                lines.push_back(bytes.substr(start, i - start));
                start = i + 1;
            }
        MaterialCatalogue cat = fromLines(lines);
        ASSERT_LE(cat.count(), kMaxMaterials);
        for (int i = 1; i <= cat.count(); ++i) {
            ASSERT_FALSE(cat.name(i).empty());
            ASSERT_LE(cat.name(i).size(), kNameLength);
            ASSERT_EQ(cat.name(i).find('/'), std::string::npos);
        }
    }
}

// The database delivered with the program: real materials, sound values.
TEST(DeliveredMaterialDatabase, HoldsDistinctNamesAndPlausibleValues) {
    MaterialCatalogue cat;
    loadMaterialCatalogue((TempDir::source("data").string() + "/"), cat);
    completeMaterials(cat);
    ASSERT_GE(cat.count(), 60);

    std::set<std::string> names;
    int capillary = 0, foils = 0, airLayers = 0;
    for (int i = 1; i <= cat.count(); ++i) {
        const std::string& name = cat.name(i);
        const Material& m = cat.record(i);
        SCOPED_TRACE(name);
        EXPECT_TRUE(names.insert(name).second) << "name given twice";
        // one short of the field, so that a report keeps a blank after the layer number
        EXPECT_LE(name.size(), kNameLength - 1);
        EXPECT_NE(name.front(), ' ');
        EXPECT_NE(name.back(), ' ');
        for (char ch : name) {
            bool plain = std::isalnum(static_cast<unsigned char>(ch)) || ch == ' ' || ch == '-';
            EXPECT_TRUE(plain) << "character '" << ch << "' in a name";
        }
        // enough to make a layer: heat (lambda or resistance) and vapour (mu or mu*d)
        EXPECT_TRUE(m.LA != NG || m.RE != NG);
        EXPECT_TRUE(m.MU != NG || m.MD != NG);
        // a value that is given lies in the range of real building products
        auto within = [](double v, double lo, double hi) { return v == NG || (v >= lo && v <= hi); };
        EXPECT_TRUE(within(m.DI, 1e-5, 0.2)) << m.DI;
        EXPECT_TRUE(within(m.LA, 0.015, 400)) << m.LA;
        EXPECT_TRUE(within(m.RE, 1e-12, 10)) << m.RE;
        EXPECT_TRUE(within(m.MU, 1, 1e8)) << m.MU;
        EXPECT_TRUE(within(m.MD, 1e-3, 1500)) << m.MD;
        ASSERT_TRUE(m.CP == 0 || m.CP == 1) << "every material says whether it is capillary";
        if (m.CP == 1) {
            ++capillary;
            EXPECT_TRUE(m.WC > 0 && m.WC < m.WM && m.WM <= 999) << m.WC << " " << m.WM;
        } else {
            EXPECT_EQ(m.WC, NG);
            EXPECT_EQ(m.WM, NG);
        }
        if (m.DI != NG && m.DI < 0.001 && m.MD != NG) ++foils;
        if (m.MU == 1 && m.DI != NG && m.RE != NG) ++airLayers;
    }
    EXPECT_GE(capillary, 10);
    EXPECT_GE(foils, 4);
    EXPECT_GE(airLayers, 3);
    // the capillary materials a wall is typically built of
    for (const char* want : {"Brick 1800", "Lime plaster", "Aer concr 400", "Calc silicate", "Spruce"}) {
        int i = 1;
        while (i <= cat.count() && cat.name(i) != want) ++i;
        ASSERT_LE(i, cat.count()) << want;
        EXPECT_EQ(cat.record(i).CP, 1) << want;
    }
}
