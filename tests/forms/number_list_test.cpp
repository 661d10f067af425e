#include "forms/number_list.h"
#include "kit_fixture.h"

namespace vaprix::test {
namespace {

struct ParseCase {
    const char* line;
    bool ok;
    std::vector<double> values;
};
void PrintTo(const ParseCase& c, std::ostream* os) { *os << '"' << c.line << '"'; }

class ParseNumbers : public KitTest, public ::testing::WithParamInterface<ParseCase> {};

TEST_P(ParseNumbers, ReadsTheLine) {
    const ParseCase& c = GetParam();
    bool ok = true;
    NumberList n;
    parseNumberList(kit, c.line, ok, n);
    EXPECT_EQ(ok, c.ok);
    // The list is compared only for an accepted line; for a refused one the test expects just the
    // flag and the message.
    if (c.ok) {
        ASSERT_EQ(n.count, static_cast<int>(c.values.size()));
        for (std::size_t i = 0; i < c.values.size(); ++i) EXPECT_DOUBLE_EQ(n.values[i], c.values[i]) << i;
        EXPECT_EQ(console.line(19), blankLine());
    } else {
        EXPECT_EQ(console.text(40, 19, 18), "Not a valid number");
    }
}

// Characters that cannot belong to a number act as separators, so "abc" gives an empty list
// without an error. E can belong to a number, as in 1E-3, so alone it is a malformed token.
INSTANTIATE_TEST_SUITE_P(Table, ParseNumbers, ::testing::Values(
    ParseCase{".5", true, {0.5}},                       // a leading point gets a 0
    ParseCase{"1,5", true, {1, 5}},                     // a comma separates
    ParseCase{"1-2", false, {}},                        // one malformed token
    ParseCase{"1 2 3 4 5 6 7 8 9 10 11", true, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    ParseCase{"1 2 3 4 5 6 7 8 9 10 1-2", true, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},   // rest ignored
    ParseCase{"abc", true, {}},                         // no number at all, no error
    ParseCase{"", true, {}},
    ParseCase{"  -3;1E-3 x +2.50e1 ", true, {-3, 0.001, 25}},
    ParseCase{"E", false, {}},
    ParseCase{"1e999", false, {}}));                    // too large for a real

TEST_F(KitTest, ParserDoesNothingWhenAnEarlierCheckFailed) {
    bool ok = false;
    NumberList n;
    // 7 is a marker: it is still there afterwards only if the parser left the list alone.
    n.count = 7;
    parseNumberList(kit, "1-2", ok, n);
    EXPECT_FALSE(ok);
    EXPECT_EQ(n.count, 7);
    EXPECT_EQ(console.line(19), blankLine());
}

struct CheckCase {
    const char* what;
    int count;
    double value;
    bool lower, upper;
    const char* error;   // at column 40 of line 19, "" for none
};
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.what; }

class CheckChain : public KitTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(CheckChain, ShowsTheFirstFailureOnly) {
    const CheckCase& c = GetParam();
    bool ok = true;
    // The count goes first. With two numbers and the value 9, which is also above 1.5, only the
    // count error may appear.
    checkNumberCount(kit, ok, c.count, 1);
    checkBounds(kit, ok, c.value, c.lower, c.upper, 0, 1.5);
    std::string error = c.error;
    EXPECT_EQ(ok, error.empty());
    // The 41 characters reach from column 40 to column 80, and the padding makes remains of a
    // longer text fail the test.
    EXPECT_EQ(console.text(40, 19, 41), (error + std::string(41, ' ')).substr(0, 41));
    // Columns 1 to 39 belong to the prompt, which an error must not touch.
    EXPECT_EQ(console.text(1, 19, 39), std::string(39, ' '));
}

INSTANTIATE_TEST_SUITE_P(Table, CheckChain, ::testing::Values(
    CheckCase{"too few", 0, 9, true, true, "Too few numbers"},
    CheckCase{"too many, bounds not looked at", 2, 9, true, true, "Too many numbers"},
    CheckCase{"upper bound is inclusive", 1, 1.5, true, true, ""},
    CheckCase{"lower bound is inclusive", 1, 0, true, true, ""},
    CheckCase{"above", 1, 1.6, true, true, "Above the highest"},
    CheckCase{"below", 1, -0.1, true, true, "Below the lowest value"},
    CheckCase{"upper not checked", 1, 1e30, true, false, ""},
    CheckCase{"lower not checked", 1, -1e30, false, true, ""}));

TEST_F(KitTest, ALaterErrorReplacesTheWholeEarlierOne) {
    bool ok = true;
    checkBounds(kit, ok, -1, true, true, 0, 1);
    // Without this reset the second check would be skipped and the first message would stay.
    ok = true;
    checkBounds(kit, ok, 2, true, true, 0, 1);
    // The first message has 22 characters and the second 17, so a plain overwrite would leave
    // "value" standing at the end.
    EXPECT_EQ(console.text(40, 19, 41), "Above the highest" + std::string(24, ' '));
}

} // namespace
} // namespace vaprix::test
