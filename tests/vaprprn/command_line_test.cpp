// vaprprn --printer N [--png | --pdf] [--dpi D] INPUT OUTPUT
#include "vaprprn/command_line.h"
#include "vaprprn/printer_types.h"

#include <gtest/gtest.h>

namespace vaprix::vaprprn {
namespace {

using Action = CommandLine::Action;

// One argument list and the action it must lead to. For Render and Help the problem is empty, and
// since find returns 0 for an empty string, the text check passes for them.
struct Case {
    std::vector<std::string> args;
    Action action;
    std::string problem;   // part of the refusal
};

TEST(CommandLine, RefusesWhatItCannotUseAndSaysWhy) {
    // The upper end comes from printerTypeCount, so the rows just outside the range, 0 and the
    // count plus 1, stay right when a type is added.
    const std::string range = "1 to " + std::to_string(printerTypeCount());
    // Help is given even without INPUT and OUTPUT, as the row with -h shows, and a lone - counts
    // as a file. The row with --dpi 100 is refused because the name b.pdf settles the format as
    // PDF; the row with 1000 names b.png, so that the range is the reason there.
    const std::vector<Case> cases = {
        {{"--printer", "4", "in.prn", "out.pdf"}, Action::Render, ""},
        {{"--printer=6", "--png", "-", "page"}, Action::Render, ""},
        {{"in", "out", "--printer", "8"}, Action::Render, ""},          // options anywhere
        {{"--help"}, Action::Help, ""},
        {{"--printer", "4", "-h"}, Action::Help, ""},
        {{"in", "out"}, Action::Refuse, "printer type is missing"},
        {{"--printer", std::to_string(printerTypeCount() + 1), "in", "out"}, Action::Refuse, range},
        {{"--printer", "0", "in", "out"}, Action::Refuse, range},
        {{"--printer", "4x", "in", "out"}, Action::Refuse, "not '4x'"},
        {{"--printer"}, Action::Refuse, "needs a value"},
        {{"--printer", "4", "in"}, Action::Refuse, "INPUT and OUTPUT"},
        {{"--printer", "4", "a", "b", "c"}, Action::Refuse, "too many files: c"},
        {{"--printer", "4", "--pdf", "--png", "a", "b"}, Action::Refuse, "cannot both"},
        {{"--printer", "4", "--colour", "a", "b"}, Action::Refuse, "unknown option --colour"},
        {{"--printer", "4", "--dpi", "1000", "a", "b.png"}, Action::Refuse, "50 to 600"},
        {{"--printer", "4", "--dpi", "100", "a", "b.pdf"}, Action::Refuse, "for PNG"},
        {{"--printer", "4", "--", "-x", "b"}, Action::Render, ""},      // a file named -x
        {{"--printer", "4", "--paper", "legal", "a", "b"}, Action::Refuse, "a4 or letter, not 'legal'"},
        {{"--printer", "4", "a", "b", "--paper"}, Action::Refuse, "--paper needs a value"},
    };
    for (const Case& c : cases) {
        const CommandLine got = parseCommandLine(c.args);
        EXPECT_EQ(got.action, c.action) << ::testing::PrintToString(c.args) << ": " << got.problem;
        EXPECT_NE(got.problem.find(c.problem), std::string::npos) << ::testing::PrintToString(c.args) << ": " << got.problem;
    }
}

TEST(CommandLine, TheFormatFollowsTheOptionOrElseTheOutputName) {
    struct Format {
        std::vector<std::string> args;
        OutputFormat format;
        int dpi;
    };
    // An explicit --png or --pdf wins over the name, so --pdf with b.png gives PDF. Otherwise the
    // ending decides, without regard to case, and a name without one gives PDF. Without --dpi the
    // resolution is 300, for PDF too.
    for (const Format& f : std::vector<Format>{
             {{"--printer", "1", "a", "b.pdf"}, OutputFormat::Pdf, 300},
             {{"--printer", "1", "a", "b"}, OutputFormat::Pdf, 300},
             {{"--printer", "1", "a", "B.PNG"}, OutputFormat::Png, 300},
             {{"--printer", "1", "--png", "--dpi=150", "a", "b"}, OutputFormat::Png, 150},
             {{"--printer", "1", "--pdf", "a", "b.png"}, OutputFormat::Pdf, 300},
         }) {
        const CommandLine c = parseCommandLine(f.args);
        // ASSERT leaves the whole test at the first refused row, so the options of a refused
        // command line are not compared.
        ASSERT_EQ(c.action, Action::Render) << c.problem;
        EXPECT_EQ(c.options.format, f.format) << ::testing::PrintToString(f.args);
        EXPECT_EQ(c.options.dotsPerInch, f.dpi);
        EXPECT_EQ(c.options.input, "a");
    }
}

TEST(CommandLine, ThePaperIsA4UnlessLetterIsAskedFor) {
    struct Paper {
        std::vector<std::string> args;
        // The height is enough to tell the sheets apart: A4 is 297 mm high, letter 11 inches or
        // 279.4 mm.
        Ticks height;
        bool numbers;
    };
    // The value of --paper is read without regard to case, and of two --paper options the later
    // one counts: letter followed by A4 gives A4.
    for (const Paper& p : std::vector<Paper>{
             {{"--printer", "6", "a", "b"}, kA4Sheet.height, false},
             {{"--printer", "6", "--paper", "letter", "a", "b"}, kLetterSheet.height, false},
             {{"--printer", "6", "--paper=LETTER", "--page-numbers", "a", "b"}, kLetterSheet.height, true},
             {{"--printer", "6", "--paper", "letter", "--paper", "A4", "a", "b"}, kA4Sheet.height, false},
         }) {
        const CommandLine c = parseCommandLine(p.args);
        ASSERT_EQ(c.action, Action::Render) << c.problem;
        EXPECT_EQ(c.options.sheet.height, p.height) << ::testing::PrintToString(p.args);
        EXPECT_EQ(c.options.pageNumbers, p.numbers) << ::testing::PrintToString(p.args);
    }
}

TEST(CommandLine, TheHelpNamesEveryPrinterTypeWithItsResolution) {
    const std::string help = helpText();
    // Each text ends with its line end, so nothing may follow it on that line of the help, and a
    // changed description or resolution must be changed here too. The last text starts in
    // mid-line, which find allows.
    for (const char* line : {
             "  PR 1  8-dot columns  ESC K 80 x 72 dpi\n",
             "  PR 2  8-dot columns  ESC * 5 72 x 72 dpi, ESC K 60 x 72 dpi\n",
             "  PR 3  8-dot columns  ESC K 60 x 60 dpi\n",
             "  PR 4  8-dot columns  ESC K 60 x 72 dpi\n",
             "  PR 5  8-dot columns  ESC % 2 80 x 60 dpi\n",
             "  PR 6  raster rows    ESC * b at 75 dpi until ESC * t sets it (VAPRIX: 100)\n",
             "  PR 7  raster rows    ESC * b at 80 dpi until ESC * t sets it\n",
             "  PR 8  raster rows    ESC [ ... . r at the header's resolution (VAPRIX: 100)\n",
             "inch (PR 1-4), ESC % 9 n/144 inch with 0 for 1/6 (PR 5), ESC [ n SP L (PR 8).\n",
         })
        EXPECT_NE(help.find(line), std::string::npos) << line << "\nin\n" << help;
    // it fits a terminal of 80 columns
    for (std::size_t from = 0, end; (end = help.find('\n', from)) != std::string::npos; from = end + 1)
        EXPECT_LE(end - from, 79u) << help.substr(from, end - from);
    // These are looked up without a line end, so the explanation after each option can change
    // freely.
    for (const std::string& line : {std::string("--printer N"), std::string("--png"), std::string("--dpi D"),
                                    std::string("--paper a4 | letter"), std::string("--page-numbers")})
        EXPECT_NE(help.find(line), std::string::npos) << line;
}

} // namespace
} // namespace vaprix::vaprprn
