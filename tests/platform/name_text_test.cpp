// Directory and file names are the file system's bytes: their letters are
// counted, shown and typed as themselves, not as code page 437.
#include "platform/key_decoder.h"
#include "platform/name_text.h"
#include "platform/virtual_console.h"

#include <gtest/gtest.h>

using namespace vaprix;

namespace {

const std::string kUmlauts = "\xC3\xBCn\xC3\xAF";                // ünï
const std::string kJapan = "\xE6\x97\xA5\xE6\x9C\xAC";           // 日本, two wide letters

TEST(NameText, LettersTheirBytesAndTheirCells) {
    struct Case { std::string name; std::size_t letters; int cells; };
    const Case cases[] = {
        {"WALL1.WAL", 9, 9},
        {kUmlauts, 3, 3},
        {kJapan, 2, 4},
        {"\xF0\x9F\x8F\xA0", 1, 2},              // a house, beyond 16 bits
        {"a\x81" "b", 3, 3},                     // a byte that is not UTF-8 is a letter of its own
        {"\xC3", 1, 1},                          // a letter cut short
        {"\xC0\xAF", 2, 2},                      // an overlong form is no letter
        {"\xED\xA0\x80", 3, 3},                  // nor a surrogate
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nameChars(c.name).size(), c.letters) << c.name;
        EXPECT_EQ(nameWidth(c.name), c.cells) << c.name;
    }
    EXPECT_EQ(nameStart(kJapan + "x", 1), "\xE6\x97\xA5");
    EXPECT_EQ(nameWithinBytes(kUmlauts, 2), "\xC3\xBC");       // never half a letter
    EXPECT_EQ(nameWithinBytes(kUmlauts, 4), "\xC3\xBCn");
    EXPECT_EQ(nameWithinCells("a" + kJapan, 4), "a\xE6\x97\xA5");
}

TEST(NameText, TheScreenShowsANameAsTypedAndAWideLetterInTwoCells) {
    VirtualConsole con;
    con.gotoXY(1, 3);
    con.writeName("D:" + kUmlauts + "/" + kJapan);
    EXPECT_EQ(con.lineShown(3).substr(0, 14), "D:" + kUmlauts + "/" + kJapan);
    EXPECT_EQ(con.whereX(), 11);                             // 2 + 3 + 1 + 2 x 2 cells
    EXPECT_EQ(con.line(3).substr(0, 7), "D:\x81n\x8b/?");    // code page 437 as near as it goes
    // a wide letter never stands half on one line, half on the next
    con.gotoXY(80, 4);
    con.writeName(kJapan);
    EXPECT_EQ(con.screen().cell(80, 4).ch, ' ');
    EXPECT_EQ(con.lineShown(5).substr(0, 10), kJapan + "    ");
    // overwriting half of a wide letter takes the whole letter away
    con.gotoXY(2, 5);
    con.write("x");
    EXPECT_EQ(con.lineShown(5).substr(0, 5), " x\xE6\x9C\xAC");
}

TEST(NameText, ATypedLetterIsItsBytesOnlyWhileANameIsTyped) {
    const std::string bytes = "\xC3\xBC";   // ü as the terminal sends it
    DecodedKey plain = decodeKey(bytes, false);
    EXPECT_EQ(plain.codes, std::vector<int>{0x81});
    DecodedKey name = decodeKey(bytes, false, true);
    EXPECT_EQ(name.codes, (std::vector<int>{0xC3, 0xBC}));
    EXPECT_EQ(name.consumed, 2u);
    EXPECT_TRUE(decodeKey(kJapan, false).codes.empty());   // code page 437 has no such letter
    EXPECT_EQ(decodeKey(kJapan, false, true).codes, (std::vector<int>{0xE6, 0x97, 0xA5}));

    VirtualConsole con;
    con.typeLetters("\xC3\xBC" "\xE6\x97\xA5");
    EXPECT_EQ(con.readKey(), 0x81);            // not typing a name: the code page's byte, CJK dropped
    EXPECT_EQ(con.keysLeft(), 1u);
    con.setNameInput(true);
    EXPECT_EQ(con.readKey(), 0xE6);
    EXPECT_EQ(con.readKey(), 0x97);
    EXPECT_EQ(con.readKey(), 0xA5);
}

} // namespace
