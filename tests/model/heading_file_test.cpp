#include "model/heading_file.h"

#include <gtest/gtest.h>

namespace vaprix {
namespace {

TEST(HeadingFile, FillsLinesThreeToEightFromTheFile) {
    struct Case {
        std::vector<std::string> file;
        std::array<const char*, 6> expected;
    } const cases[] = {
        {{}, {"", "", "", "", "", ""}},                               // empty file
        {{"Project", "Client"}, {"Project", "Client", "", "", "", ""}},
        {{"1", "2", "3", "4", "5", "6", "7 is not read"}, {"1", "2", "3", "4", "5", "6"}},
    };
    for (const auto& c : cases) {
        ReportHeading h;
        h.lines[1] = "program line";
        // The old texts show that lines missing from a short file are emptied, not kept.
        for (int k = 3; k <= 8; ++k) h.lines[k] = "old";
        applyHeadingLines(c.file, h);
        EXPECT_EQ(h.lines[1], "program line");
        for (int k = 3; k <= 8; ++k) EXPECT_EQ(h.lines[k], c.expected[k - 3]) << k;
    }
}

TEST(HeadingFile, CutsLongLinesToEighty) {
    ReportHeading h;
    // The change from a to b after 80 characters marks the exact place of the cut.
    applyHeadingLines({std::string(80, 'a') + std::string(20, 'b')}, h);
    EXPECT_EQ(h.lines[3], std::string(80, 'a'));
}

TEST(HeadingFile, WritesAlwaysSixLines) {
    ReportHeading h;
    h.lines[2] = "not in the file";
    h.lines[3] = "Office building";
    h.lines[4] = "  east wall  ";
    // Blanks around a text are kept, and unused lines are written empty so that the count stays at
    // six.
    std::vector<std::string> expected = {"Office building", "  east wall  ", "", "", "", ""};
    EXPECT_EQ(headingLines(h), expected);
}

} // namespace
} // namespace vaprix
