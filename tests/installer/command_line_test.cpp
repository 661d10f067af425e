/*
 * Checks how the installer answers its command line: no arguments leave it to the dialogues, a
 * lone --help gives the usage with status 0, and the other arguments tried are refused on standard
 * error.
 */
#include "installer/command_line.h"
#include "installer/installer.h"
#include <gtest/gtest.h>

using namespace vaprix::installer;

TEST(InstallerCommandLine, NoArgumentsStartTheDialogues) {
    EXPECT_FALSE(answerArguments({}).answered);
}

TEST(InstallerCommandLine, HelpShowsTheUsageOnStandardOutput) {
    const ArgumentsAnswer a = answerArguments({"--help"});
    ASSERT_TRUE(a.answered);
    EXPECT_EQ(a.status, 0);
    EXPECT_FALSE(a.onStandardError);
    EXPECT_EQ(a.text.rfind("Usage: vaprinst\n", 0), 0u);
    EXPECT_NE(a.text.find("VAPRWORK.PRM"), std::string::npos);
    EXPECT_NE(a.text.find("Exit status"), std::string::npos);
    // Walks the text line by line, from at up to the newline at end, so that no usage line exceeds
    // 79 characters.
    for (std::size_t at = 0, end; at < a.text.size(); at = end + 1) {
        end = a.text.find('\n', at);
        EXPECT_LE(end - at, 79u) << a.text.substr(at, end - at);
    }
}

// Anything else is refused before a dialogue could start, naming the argument
// with its control characters made visible.
TEST(InstallerCommandLine, OtherArgumentsAreRefusedWithTheUsage) {
    // The newline in named makes sure that nothing follows the argument on its line.
    struct Case { std::vector<std::string> args; std::string named; };
    // Help counts only alone, so "more" is named. The literal is split because \x1bb would read as
    // one longer escape.
    for (const Case& c : {Case{{"-x"}, "not -x\n"}, Case{{"VAPRWORK.PRM"}, "not VAPRWORK.PRM\n"},
                          Case{{"--help", "more"}, "not more\n"}, Case{{"a\x1b" "b"}, "not a^[b\n"}}) {
        const ArgumentsAnswer a = answerArguments(c.args);
        ASSERT_TRUE(a.answered) << c.named;
        EXPECT_EQ(a.status, kStatusUsage);
        EXPECT_TRUE(a.onStandardError);
        EXPECT_NE(a.text.find("vaprinst: takes no arguments, " + c.named), std::string::npos) << a.text;
        EXPECT_NE(a.text.find("Usage: vaprinst\n"), std::string::npos);
    }
}
