/*
 * Pins two ways to read a number from text: wholeNumber wants the whole text to be the number,
 * while leadingWholeNumber skips blanks in front and ignores what follows the digits. Both give no
 * value above 32767.
 */
#include "platform/whole_number.h"

#include <gtest/gtest.h>

using namespace vaprix;

namespace {

constexpr std::optional<int> none = std::nullopt;

TEST(WholeNumber, TheWholeTextIsTheNumber) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"0", 0}, {"-12", -12}, {"+3", 3}, {"007", 7}, {"32767", 32767}, {"-32768", -32768},
        {"32768", none}, {"-32769", none}, {"99999999999999999999", none},
        {"", none}, {"-", none}, {"+-1", none}, {"1.0", none}, {"x", none}, {"1x", none}, {" 1", none}, {"1 ", none},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(wholeNumber(text), value) << '"' << text << '"';
}

// The rule of the parameter file's number lines, after the key.
TEST(WholeNumber, TheNumberAfterTheBlanksWhateverFollows) {
    // " +4.5" gives 4 because reading stops at the point; " - 6" gives nothing because a digit
    // must follow the sign directly.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {" 6", 6}, {" 6x", 6}, {"    1 automatic form feeds", 1}, {"\t-5;", -5}, {"7", 7}, {" +4.5", 4},
        {" 32767 ", 32767}, {" 40000", none}, {" 99999999999999999999 x", none},
        {"", none}, {"   ", none}, {" x6", none}, {" - 6", none}, {" +", none},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(leadingWholeNumber(text), value) << '"' << text << '"';
}

} // namespace
