/*
 * Checks the editing of a name in place, where positions are screen cells counted from 1 and the
 * limits are in bytes and in cells. A NameEdit changes the caller's own string, so the tests
 * compare both the returned cell and that string. The last test feeds key codes one at a time to
 * the function that puts a letter together.
 */
#include "platform/name_edit.h"

#include <gtest/gtest.h>

#include <deque>

using namespace vaprix;

namespace {

const std::string kWide = "\xE6\x97\xA5";   // takes two cells

TEST(NameEdit, AWideLetterNeverStandsSplitOverTheEndOfALine) {
    std::string text(3, 'a');
    NameEdit edit(text, 64, 8, 4);   // two lines of four cells
    ASSERT_EQ(edit.type(4, kWide, false), 5) << "from the last cell of line 1 onto line 2";
    EXPECT_EQ(text, "aaa" + kWide);
    EXPECT_EQ(edit.endCell(), 7);
    EXPECT_EQ(edit.letterStart(6), 5) << "its second half belongs to it";
    // The result is the cell where the removed letter began, not cell 4, which was left blank
    // before it.
    EXPECT_EQ(edit.backspace(7), 5);
    EXPECT_EQ(text, "aaa");
}

TEST(NameEdit, ALetterWithoutRoomLeavesTheTextAsItWas) {
    std::string cells = "abc";
    NameEdit byCells(cells, 64, 4);
    EXPECT_EQ(byCells.type(4, kWide, false), std::nullopt) << "five cells in four";
    EXPECT_EQ(cells, "abc");
    EXPECT_EQ(byCells.type(2, "x", false), 2) << "over a letter there is room";
    EXPECT_EQ(cells, "axc");

    std::string bytes = "a" + kWide;
    NameEdit byBytes(bytes, 6, 64);
    // With true the letter is inserted, so 4 + 3 bytes are needed; false replaces the letter at
    // that cell.
    EXPECT_EQ(byBytes.type(1, kWide, true), std::nullopt) << "seven bytes in six";
    EXPECT_EQ(byBytes.type(1, "b", false), 1);
    EXPECT_EQ(byBytes.type(3, "c", false), 2) << "the second half of a wide letter is the letter";
    EXPECT_EQ(bytes, "bc");
}

TEST(NameEdit, ALetterIsReadWholeOrNotAtAll) {
    auto read = [](std::deque<int> keys) {
        const int lead = keys.front();
        keys.pop_front();
        return readNameLetter(lead, [&] {
            // The queue holds just the keys of one letter, so the reader must not ask for more:
            // after 0xFF it is empty.
            const int k = keys.front();
            keys.pop_front();
            return k;
        });
    };
    EXPECT_EQ(read({0xE6, 0x97, 0xA5}), kWide);
    EXPECT_EQ(read({0xE6, 0x97, 'x'}), "") << "a key that does not continue it";
    EXPECT_EQ(read({0xE0, 0x80, 0x80}), "") << "an overlong form is no letter";
    EXPECT_EQ(read({0xFF}), "");
}

} // namespace
