/*
 * Tries terminalSizeLines on terminals that are too small, from 80 x 24 down to 1 x 1. Each result
 * is first held against the columns and rows of its terminal, then joined to one text and searched
 * for the size and for the way on. A last check pins the exact lines for 80 x 24.
 */
#include "platform/terminal_console.h"

#include <gtest/gtest.h>

namespace vaprix {
namespace {

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : " ") + line;
    return text;
}

TEST(TerminalSizeLines, FitTheTerminalTheyAreShownOn) {
    struct Case {
        int columns, lines;
        bool started;
        const char* has;   // the size as it must stand whole, and the way on
        const char* wayOn;
    };
    // 40 x 10 stands twice because only started differs: before the start the text offers Esc to
    // quit, later it says that keys are not taken.
    const Case cases[] = {
        {80, 24, false, "this one has 80 x 24.", "Enlarge the window to start, or press Esc to quit."},
        {60, 20, false, "needs a terminal of 80 x 25; this one has 60 x 20.", "or press Esc to quit."},
        {40, 10, false, "this one has 40 x 10.", "or press Esc to quit."},
        {40, 10, true, "this one has 40 x 10.", "until then keys are not taken."},
        {30, 4, false, "Needs 80 x 25, has 30 x 4.", "Enlarge, or Esc quits."},
        {20, 3, true, "Needs 80 x 25, has 20 x 3.", "Enlarge to go on."},
        {12, 2, false, "", ""},
        {1, 1, true, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.columns) + " x " + std::to_string(c.lines));
        const std::vector<std::string> shown = terminalSizeLines(c.columns, c.lines, c.started);
        ASSERT_FALSE(shown.empty());
        EXPECT_LE(static_cast<int>(shown.size()), c.lines);
        // size() counts bytes, which equal columns only while the messages are plain ASCII.
        for (const std::string& line : shown) EXPECT_LE(static_cast<int>(line.size()), c.columns) << line;
        const std::string text = joined(shown);
        EXPECT_NE(text.find(c.has), std::string::npos) << text;
        EXPECT_NE(text.find(c.wayOn), std::string::npos) << text;
    }
    // where it fits, as ever: the size on the first line, the way on below a blank one
    EXPECT_EQ(terminalSizeLines(80, 24, false),
              (std::vector<std::string>{terminalSizeMessage(80, 24), "",
                                        "Enlarge the window to start, or press Esc to quit."}));
}

} // namespace
} // namespace vaprix
