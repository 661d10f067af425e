#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

using namespace vaprix;

namespace {
std::vector<int> ext(int scanCode) { return {0, scanCode}; }
} // namespace

TEST(KeyDecoder, TerminalSequencesGivePcCodes) {
    struct Case { const char* bytes; std::vector<int> codes; };
    const Case cases[] = {
        // function keys as xterm, VT220 and the Linux console send them
        {"\x1bOP", ext(59)}, {"\x1bOS", ext(62)}, {"\x1b[11~", ext(59)}, {"\x1b[15~", ext(63)},
        {"\x1b[17~", ext(64)}, {"\x1b[21~", ext(68)}, {"\x1b[[A", ext(59)}, {"\x1b[[E", ext(63)},
        // Alt+1 .. Alt+0 stand in for F1 .. F10
        {"\x1b" "1", ext(59)}, {"\x1b" "9", ext(67)}, {"\x1b" "0", ext(68)},
        // shifted, Ctrl and Alt function keys lie outside 59..68
        {"\x1b[1;2P", ext(84)}, {"\x1b[21;2~", ext(93)}, {"\x1b[15;5~", ext(98)}, {"\x1b[1;3P", ext(104)},
        {"\x1bO2P", ext(84)}, {"\x1b[23~", ext(133)},
        // cursor and editing keys
        {"\x1b[A", ext(72)}, {"\x1b[B", ext(80)}, {"\x1b[C", ext(77)}, {"\x1b[D", ext(75)},
        {"\x1bOA", ext(72)}, {"\x1b[H", ext(71)}, {"\x1b[F", ext(79)}, {"\x1b[1~", ext(71)},
        {"\x1b[4~", ext(79)}, {"\x1b[7~", ext(71)}, {"\x1b[8~", ext(79)}, {"\x1b[2~", ext(82)},
        {"\x1b[3~", ext(83)}, {"\x1b[5~", ext(73)}, {"\x1b[6~", ext(81)},
        {"\x1b[1;2A", ext(72)}, {"\x1b[1;5D", ext(115)},
        // characters
        {"\r", {13}}, {"\n", {13}}, {"\x7f", {8}}, {"\x08", {8}}, {"a", {'a'}}, {"\t", {9}},
        {"\xc2\xb0", {0xF8}}, {"\xce\xb1", {0xE0}}, {"\xc3\xbc", {0x81}}, {"\xce\xbc", {0xE6}},
        // ignored: no such character in code page 437, unknown sequences
        {"\xe2\x82\xac", {}}, {"\x1b[99~", {}}, {"\x1b[M", {}},
    };
    for (const auto& c : cases) {
        std::string bytes = c.bytes;
        DecodedKey k = decodeKey(bytes, false);
        EXPECT_EQ(k.consumed, bytes.size()) << testing::PrintToString(bytes);
        EXPECT_EQ(k.codes, c.codes) << testing::PrintToString(bytes);
    }
    // a NUL byte would read as the start of an extended key: dropped
    DecodedKey nul = decodeKey(std::string("\0", 1), false);
    EXPECT_EQ(nul.consumed, 1u);
    EXPECT_TRUE(nul.codes.empty());
}

TEST(KeyDecoder, EscapeWaitsForTheRestOfASequence) {
    // incomplete: more bytes may follow
    for (std::string partial : {"\x1b", "\x1b[", "\x1b[1", "\x1b[1;5", "\x1bO", "\x1b[[", "\xc2"})
        EXPECT_EQ(decodeKey(partial, false).consumed, 0u) << testing::PrintToString(partial);
    // input paused: a lone Esc is the Esc key, an unfinished sequence is dropped
    DecodedKey esc = decodeKey("\x1b", true);
    EXPECT_EQ(esc.consumed, 1u);
    EXPECT_EQ(esc.codes, std::vector<int>{27});
    DecodedKey cut = decodeKey("\x1b[1;", true);
    EXPECT_EQ(cut.consumed, 4u);
    EXPECT_TRUE(cut.codes.empty());
    // Esc Esc: the first is the Esc key; keys that follow in one read are decoded one at a time
    DecodedKey twice = decodeKey("\x1b\x1b[A", false);
    EXPECT_EQ(twice.consumed, 1u);
    EXPECT_EQ(twice.codes, std::vector<int>{27});
    DecodedKey first = decodeKey("\x1bOPx", false);
    EXPECT_EQ(first.consumed, 3u);
    EXPECT_EQ(first.codes, ext(59));
}

TEST(Cp437, GlyphsBothWays) {
    EXPECT_EQ(cp437ToUtf8("20\xF8" "C \xE0 \xE6"), "20\u00b0C \u03b1 \u00b5");
    EXPECT_EQ(cp437ToUtf8(std::string("\x00\x01", 2)), " \u263a");
    for (int b = 0x20; b < 0x100; ++b) {
        if (b == 0x7F) continue;   // the house glyph is never typed
        EXPECT_EQ(unicodeToCp437(cp437ToUnicode(static_cast<unsigned char>(b))), b) << b;
    }
    EXPECT_EQ(unicodeToCp437(U'\u20ac'), -1);
}
