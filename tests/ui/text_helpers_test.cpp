#include "ui/text_helpers.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace vaprix;

namespace {

TEST(BrokenLines, AtTheLastBlankWithinTheLineOrCut) {
    struct Case { std::string text; std::vector<std::string> lines; };
    const Case cases[] = {
        {"short", {"short"}},
        {"", {""}},
        {"abcd efgh", {"abcd efgh"}},               // exactly the width: one line
        {"abcd efgh ij", {"abcd efgh", "ij"}},     // a blank just past the width breaks there
        {"abcd efghi j", {"abcd", "efghi j"}},     // the blank dropped where it breaks
        {"abcdefghijkl", {"abcdefghi", "jkl"}},    // no blank: cut at the width
        {" abcdefghijk", {" abcdefgh", "ijk"}},    // a blank only at the start does not break
        {"ab cdefghijklmnop", {"ab", "cdefghijk", "lmnop"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> got;
        for (std::string_view line : brokenLines(c.text, 9)) got.emplace_back(line);
        EXPECT_EQ(got, c.lines) << c.text;
    }
}

} // namespace
