/*
 * Checks the parser that turns a text drawing of glyphs into a font table, and then the delivered
 * font itself. The table holds eight bytes per character code, so row r of code c is byte 8 * c +
 * r, with the leftmost pixel in bit 7. The delivered font is compared as source, committed file
 * and build result, which must agree byte for byte, and its text characters must be told apart.
 */
#include "graphics/dot_font.h"
#include "graphics/glyph_source.h"
#include "graphics_fixture.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <map>

using namespace vaprix;
using namespace vaprix::test;

namespace {

std::vector<std::string> readLines(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Binary mode keeps the bytes unchanged on platforms that translate line ends. A file that cannot
// be opened gives an empty vector, which the size check of the caller then reports.
std::vector<std::uint8_t> readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::filesystem::path kSource = std::filesystem::path(VAPRIX_TEST_SOURCE_DIR) / "data";

TEST(GlyphSource, ParsesRowsTopFirstWithBitSevenLeft) {
    // Besides the pixels, this input covers a comment, an empty line, a lower-case code, text
    // after the code and a carriage return left at the end of a line.
    const FontTable t = parseGlyphSource({
        "; a comment",
        "= 41 A",
        "#.......", ".#......", "..#.....", "...#....", "....#...", ".....#..", "......#.", ".......#",
        "",
        "= ff last\r", "########", "........", "........", "........", "........", "........", "........", "#......#",
    });
    // The diagonal has its pixel in column r of row r, so row 0 gives 80h and row 7 gives 01h.
    for (int r = 0; r < 8; ++r) EXPECT_EQ(t[8 * 0x41 + r], 0x80 >> r);
    EXPECT_EQ(t[8 * 0xFF + 0], 0xFF);
    EXPECT_EQ(t[8 * 0xFF + 7], 0x81);
    EXPECT_EQ(t[8 * 0x42], 0) << "glyphs not given are blank";
}

TEST(GlyphSource, FaultsNameTheirLine) {
    const std::string row = "........";
    struct Case { std::vector<std::string> lines; const char* message; };
    const std::vector<Case> cases = {
        {{"= 4G", row, row, row, row, row, row, row, row}, "line 1: \"4G\" is not a two-digit hex code"},
        {{"= -1", row, row, row, row, row, row, row, row}, "line 1: \"-1\" is not a two-digit hex code"},
        {{"=  7", row, row, row, row, row, row, row, row}, "line 1: \" 7\" is not a two-digit hex code"},
        {{"A", row}, "line 1: a glyph starts with \"= HH\""},
        {{"= 41", row, row, "...#...", row, row, row, row, row}, "line 4: a glyph row has eight pixels"},
        {{"= 41", row, row, row, "...x....", row, row, row, row}, "line 5: a pixel is \".\" or \"#\""},
        {{"= 41", row, row}, "line 4: the glyph has fewer than eight rows"},
        {{"= 41", row, row, row, row, row, row, row, row, "= 41", row, row, row, row, row, row, row, row},
         "line 10: glyph 41 is given twice"},
    };
    for (const Case& c : cases) {
        try {
            parseGlyphSource(c.lines);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const GlyphSourceError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(DeliveredFont, CommittedFileIsTheGeneratedOne) {
    const FontTable fromSource = parseGlyphSource(readLines(kSource / "8x8.glyphs"));
    const std::vector<std::uint8_t> committed = readBytes(kSource / "8x8.fon");
    // This must stop the test: std::equal below gets no end for the second range and would read
    // past the table if the file were longer.
    ASSERT_EQ(committed.size(), kFontRecordBytes);
    EXPECT_TRUE(std::equal(committed.begin(), committed.end(), fromSource.begin()))
        << "data/8x8.fon is stale: regenerate it with vaprix_fontgen data/8x8.glyphs data/8x8.fon";
    const std::vector<std::uint8_t> built = readBytes(std::filesystem::path(VAPRIX_BINARY_DIR) / "data/8x8.fon");
    EXPECT_EQ(built, committed) << "the build's 8x8.fon differs from data/8x8.fon";
}

// Inked, not a copy of another glyph: each can be told apart on paper.
TEST(DeliveredFont, TextCharactersAreDrawnAndDistinct) {
    const DotFont font = deliveredFont();
    std::vector<unsigned char> codes;
    for (int c = 0x21; c <= 0x7E; ++c) codes.push_back(static_cast<unsigned char>(c));
    for (int c : {0xF8, 0xE0, 0x81, 0x84, 0x94, 0x8E, 0x99, 0x9A, 0x82, 0x8A, 0x85, 0x87, 0xE1, 0xFD,
                  0xB3, 0xC4, 0xDA, 0xBF, 0xC0, 0xD9, 0xC9, 0xBB, 0xC8, 0xBC, 0xCD, 0xBA})
        codes.push_back(static_cast<unsigned char>(c));
    // Packs the eight rows into one 64-bit number with row 0 in the highest byte, so equal numbers
    // mean equal glyphs and 0 means blank.
    auto glyph = [&](unsigned char c) {
        std::uint64_t g = 0;
        for (int r = 0; r < 8; ++r) g = g << 8 | font.row(c, r);
        return g;
    };
    std::map<std::uint64_t, unsigned char> seen;
    for (unsigned char c : codes) {
        EXPECT_NE(glyph(c), 0u) << "glyph " << std::hex << int(c) << " is blank";
        // emplace keeps the first entry on a clash, so the iterator names the earlier character
        // that looks the same.
        const auto [it, fresh] = seen.emplace(glyph(c), c);
        EXPECT_TRUE(fresh) << "glyph " << std::hex << int(c) << " looks like " << int(it->second);
    }
    // Space and code 0 are left out of the list above because both must be blank and would clash
    // with each other.
    EXPECT_EQ(glyph(' '), 0u);
    EXPECT_EQ(glyph(0x00), 0u);
}

} // namespace
