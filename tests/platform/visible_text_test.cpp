#include "platform/visible_text.h"
#include "platform/io_error.h"

#include <gtest/gtest.h>

using namespace vaprix;

TEST(VisibleText, ControlCharactersBecomeACaretAndALetter) {
    struct Case { std::string in, out; };
    const Case cases[] = {
        {"plain text 1.5", "plain text 1.5"},
        {"\x1b]0;PWNED\x07\x1b[2J", "^[]0;PWNED^G^[[2J"},   // retitle and clear the terminal
        {"a\rb\nc\td", "a^Mb^Jc^Id"},
        {std::string("\0\x1f\x7f", 3), "^@^_^?"},
        {"\xc2\x9b" "2J", "^[[2J"},         // the one-character CSI in UTF-8
        {"\xc2\x85", "^[E"},
        {"\xc3\xbcn\xc3\xaf \x81\xe0", "\xc3\xbcn\xc3\xaf \x81\xe0"},   // letters (UTF-8 or code page 437) stay
        {"\xc2", "\xc2"},
    };
    for (const auto& c : cases) EXPECT_EQ(visibleText(c.in), c.out) << c.out;
}

TEST(VisibleText, TheRunTimeErrorReportShowsAFileNameSafely) {
    IoError e(3, "\x1b[2J/VAPRWORK.WAL", "line 2\rX");
    EXPECT_STREQ(e.what(), "path not found: ^[[2J/VAPRWORK.WAL (line 2^MX)");
    EXPECT_EQ(e.fileName(), "\x1b[2J/VAPRWORK.WAL");   // the name itself is kept
}
