// Every project-file reader fed a few thousand damaged versions of good files:
// each either loads or reports an input/output error, never anything else,
// and whatever it loads is written out again in a form that reads back.
#include "model/boundary_file.h"
#include "model/climate_file.h"
#include "model/construction_file.h"
#include "model/derive.h"
#include "model/heading_file.h"
#include "platform/io_error.h"
#include "ui/messages.h"
#include "support/temp_dir.h"
#include "support/file_bytes.h"

#include <fstream>
#include <functional>
#include <random>
#include <gtest/gtest.h>

namespace vaprix {
namespace {

// Damaged files per reader; fuzz derives its minimum counts from it.
constexpr int kRounds = 3000;

std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\r\n";
    return s;
}

// The seed goes through constructionLines, so the damage starts from exactly what the writer
// produces.
std::string seedConstruction() {
    MessageTable m;
    m.at(114) = "Inside";
    m.at(115) = "Outside";
    Construction c;
    newConstruction(c, m);
    c.comment = "Fuzz wall";
    c.N = 3;
    // Layers count from 1, so the first entry is only a filler.
    const char* names[] = {"", "Plaster", "Brick", "Mineral wool"};
    for (int i = 1; i <= 3; ++i) {
        c.layerNames[i] = names[i];
        c.layers[i] = {0, 0.015 * i, 0.7 / i, 0, 10.0 * i, 0, i == 1 ? 1.0 : 0.0, 20, 200, 5e-5};
    }
    return joined(constructionLines(c));
}

std::string seedBoundary() {
    BoundaryConditions b;
    newBoundaryConditions(b);
    b.comment = "Fuzz climate";
    b.NC = 2;
    b.NS = 10;
    b.P = 3;
    b.periods[1] = {"January", 31, 20, 1170, -1.5, 480};
    b.periods[2] = {"February", 28, 20, 1170, 0.5, 520};
    b.periods[3] = {"July", 31, 22, 1320, 18.4, 1570};
    return joined(boundaryLines(b));
}

// Applies one to eight edits, each to the result of the one before. It draws straight from rng
// without a distribution, whose results may differ between standard libraries, so a fixed seed
// gives the same files everywhere.
std::string mutate(std::string s, std::mt19937& rng) {
    static const char alphabet[] = "0123456789 .-+eE\r\n\t\x1a" "LABCNSRX1/";
    int edits = 1 + static_cast<int>(rng() % 8);
    for (int e = 0; e < edits; ++e) {
        // The position may be one past the last byte. insert, substr and resize accept that;
        // overwriting a byte does not, so that case checks first.
        std::size_t at = s.empty() ? 0 : rng() % (s.size() + 1);
        switch (rng() % 6) {
        case 0:   // any byte at all
            if (at < s.size()) s[at] = static_cast<char>(rng() % 256);
            break;
        case 1:   // a character the readers look at
            // The -1 leaves out the terminating zero of the array.
            s.insert(at, 1, alphabet[rng() % (sizeof alphabet - 1)]);
            break;
        case 2:
            if (at < s.size()) s.erase(at, 1 + rng() % 20);
            break;
        case 3: {  // a stretch repeated: lines beyond the tables' room
            std::size_t len = 1 + rng() % 120;
            // substr stops at the end of the text, so the piece may be shorter than len, or empty
            // when at is the end. It is a copy, which keeps it intact while s grows.
            std::string piece = s.substr(at, len);
            int times = 1 + static_cast<int>(rng() % 40);
            for (int t = 0; t < times; ++t) s.insert(at, piece);
            break;
        }
        case 4:   // a long digit string or exponent
            // More than 309 nines no longer fit a double, so the number reader has to refuse them.
            s.insert(at, std::string(1 + rng() % 400, '9'));
            break;
        default:
            // Cuts the file off, often in the middle of a line; position 0 leaves it empty.
            s.resize(at);
            break;
        }
    }
    return s;
}

// Writes a damaged file each round and hands it to readAndRewrite. An IoError counts as a refusal,
// while any other exception escapes and fails the test. An ASSERT inside the callback leaves only
// the callback, so that round still counts as loaded although the test has failed.
void fuzz(const std::string& seed, unsigned rngSeed, const std::function<void()>& readAndRewrite,
          const char* fileName) {
    test::TempDir tmp;
    std::mt19937 rng(rngSeed);
    int loaded = 0, refused = 0;
    for (int round = 0; round < kRounds; ++round) {
        // The temporary stream closes at the end of the statement, so the reader sees the complete
        // file.
        std::ofstream(fileName, std::ios::binary | std::ios::trunc) << mutate(seed, rng);
        try {
            readAndRewrite();
            ++loaded;
        } catch (const IoError& e) {
            EXPECT_TRUE(e.code() == 106 || e.code() == 100) << e.what();
            ++refused;
        }
    }
    // the mutations must exercise both outcomes
    EXPECT_GT(loaded, kRounds / 20);
    // Each outcome needs more than 150 of the 3000 rounds; otherwise the damage is too mild or too
    // heavy to test much.
    EXPECT_GT(refused, kRounds / 20);
}

TEST(ReaderFuzz, ConstructionReaderLoadsOrRefuses) {
    fuzz(seedConstruction(), 11, [] {
        Construction c;
        readConstruction("", "FUZZ.WAL", c);
        ASSERT_GE(c.N, 0);
        ASSERT_LE(c.N, kMaxLayers);
        recomputeAfterLoad(c);
        Construction again;
        // The lines are parsed straight from memory, with "rewritten" in the place of a file name.
        parseConstruction(constructionLines(c), "rewritten", again);
        ASSERT_EQ(again.N, c.N);
    }, "FUZZ.WAL");
}

TEST(ReaderFuzz, BoundaryReaderLoadsOrRefuses) {
    fuzz(seedBoundary(), 22, [] {
        BoundaryConditions b;
        readBoundaryConditions("", "FUZZ.BOC", b);
        ASSERT_GE(b.P, 0);
        ASSERT_LE(b.P, kMaxPeriods);
        // NC and NS must be at least 1 even when the damage removed their lines, whereas P may
        // drop to 0.
        ASSERT_GE(b.NC, 1);
        ASSERT_GE(b.NS, 1);
        recomputeHumidityAfterLoad(b);
        BoundaryConditions again;
        parseBoundaryConditions(boundaryLines(b), "rewritten", again);
        ASSERT_EQ(again.P, b.P);
    }, "FUZZ.BOC");
}

TEST(ReaderFuzz, ClimateReaderLoadsOrRefuses) {
    // the delivered file: a damaged copy in the current directory comes first
    std::string seed = test::fileBytes(test::TempDir::source("data/VAPRWORK.CLD").string());
    // readClimate takes no path, so the name passed to fuzz must be the one it looks for itself.
    fuzz(seed, 44, [] {
        ClimateData c;
        readClimate(c);
        ASSERT_LE(c.location.size(), kNameLength);
    }, "VAPRWORK.CLD");
}

// Has its own loop because fuzz demands refusals, and this reader must not refuse anything: any
// exception fails the test.
TEST(ReaderFuzz, HeadingReaderAlwaysLoads) {
    test::TempDir tmp;
    std::mt19937 rng(33);
    std::string seed = "Office building\r\nEast wall\r\n\r\nEngineer\r\n\r\nDecember\r\n";
    for (int round = 0; round < kRounds; ++round) {
        std::ofstream("FUZZ.PRT", std::ios::binary | std::ios::trunc) << mutate(seed, rng);
        ReportHeading h;
        readReportHeading("", "FUZZ.PRT", h);
        // Overlong lines, such as those with 400 inserted nines, must be cut to kHeadingLength.
        for (int k = 3; k <= 8; ++k) ASSERT_LE(h.lines[k].size(), kHeadingLength);
    }
}

} // namespace
} // namespace vaprix
