/*
 * Checks how a Settings is filled from the parameters file and from the command line. The file
 * tests create a TempDir, write raw bytes under a relative name, and then look at both the fields
 * and the notes that readSettings returns, since an unusable line becomes a note and not a
 * failure. The command-line tests run argument tables through readCommandOptions, which parts
 * options from positional arguments, and applyCommandLine, which puts the outcome into the
 * Settings. Between them stands the conversion of the SI and PI masks to report flags and back.
 */
#include "platform/printer_table.h"
#include "ui/command_options.h"
#include "ui/settings.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <fstream>

using namespace vaprix;

namespace {
void writeParameters(const std::string& bytes) {
    // The stream is a temporary, so the file is flushed and closed when this statement ends,
    // before readSettings opens it. Binary mode keeps the line ends exactly as the test wrote
    // them.
    std::ofstream("VAPRWORK.PRM", std::ios::binary) << bytes;
}
} // namespace

TEST(ReadSettings, KeysNotInTheFileKeepTheirDefaults) {
    test::TempDir tmp;
    writeParameters("PR 6\r\n");
    Settings s;
    // AD and D1 start away from their defaults, so the checks show that readSettings puts the
    // defaults back for absent keys and does not keep what the caller had.
    s.AD = 3;
    s.D1 = "old";
    EXPECT_TRUE(readSettings(s).empty());
    EXPECT_EQ(s.AD, 1);
    EXPECT_EQ(s.PR, 6);
    EXPECT_EQ(s.FF, 0);
    EXPECT_EQ(s.SI, 0);
    EXPECT_EQ(s.PI, 0);
    EXPECT_EQ(s.OutputInterval, 12);
    EXPECT_EQ(s.D1, "");
}

TEST(ReadSettings, ReadingRules) {
    test::TempDir tmp;
    writeParameters(
        "AD 3\r\n"
        "ad 2\r\n"                        // lower-case key: ignored
        "FF    1 automatic form feeds\r\n" // blanks before, the rest ignored
        "SI 423\r\n"
        "PI   0\r\n"
        "D1    C:\\DATA\\\r\n"              // leading blanks removed
        "D2 boc/  \r\n"                    // trailing blanks stay
        "D3\r\n"
        "\r\n"
        "X\r\n"
        "ZZ 9\r\n"
        "D4 " + std::string(70, 'w') + "\r\n"
        "SI 5\r\n");                       // the later line wins
    Settings s;
    // The lower-case key, the empty line, the lone X and the unknown ZZ are passed over without a
    // note, and a bare D3 counts as an empty text.
    EXPECT_TRUE(readSettings(s).empty());
    EXPECT_EQ(s.AD, 3);
    EXPECT_EQ(s.FF, 1);
    EXPECT_EQ(s.SI, 5);
    EXPECT_EQ(s.PI, 0);
    EXPECT_EQ(s.D1, "C:\\DATA\\");
    EXPECT_EQ(s.D2, "boc/  ");
    EXPECT_EQ(s.D3, "");
    EXPECT_EQ(s.D4, std::string(65, 'w'));  // 66 characters after the key, less the blank
}

TEST(ReadSettings, ANoteShowsTheControlCharactersOfTheLineItQuotes) {
    test::TempDir tmp;
    // a line that would retitle the terminal and clear it, and CR-only line ends
    const std::string beyond = std::to_string(printerTypeCount() + 1);   // no printer type
    writeParameters("AD 1\nSI \x1b]0;PWNED\x07\x1b[2J\nPR " + beyond + "\rFF 1\n");
    Settings s;
    auto notes = readSettings(s);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0], "VAPRWORK.PRM line 2 ignored: SI ^[]0;PWNED^G^[[2J");
    EXPECT_EQ(notes[1], "VAPRWORK.PRM line 3 ignored: PR " + beyond + "^MFF 1");
}

TEST(ReadSettings, UnusableLinesAndAMissingFileAreReportedNotFatal) {
    test::TempDir tmp;
    // FF 1.5 is the whole number 1 with the rest of the line after it
    writeParameters("AD 9\nPR x\nFF 1.5\nSI 3\nPI\nFF 99999\n");
    Settings s;
    auto notes = readSettings(s);
    ASSERT_EQ(notes.size(), 4u);
    EXPECT_EQ(notes[0], "VAPRWORK.PRM line 1 ignored: AD 9");
    EXPECT_EQ(notes[1], "VAPRWORK.PRM line 2 ignored: PR x");
    EXPECT_EQ(notes[3], "VAPRWORK.PRM line 6 ignored: FF 99999");
    EXPECT_EQ(s.AD, 1);
    EXPECT_EQ(s.PR, 4);
    EXPECT_EQ(s.FF, 1);
    EXPECT_EQ(s.SI, 3);

    Settings d;
    auto missing = readSettings(d, "NONE.PRM");
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0], "NONE.PRM: file not found, default settings used");
    EXPECT_EQ(d.PR, 4);
}

TEST(ReportSelection, MasksAndFlags) {
    Settings s;
    // Report n has the bit worth 2^(n-1): 5 = 1 + 4 selects reports 1 and 3, and 1023 has the ten
    // lowest bits set, so it selects reports 1 to 10.
    s.SI = 5;
    s.PI = 1023;
    flagsFromMasks(s);
    for (int i = 1; i <= kReportCount; ++i) {
        EXPECT_EQ(s.reports.screen[i], i == 1 || i == 3) << i;
        EXPECT_TRUE(s.reports.printer[i]) << i;
    }
    s.reports.screen[10] = true;
    s.reports.printer[2] = false;
    // Changed flags reach the masks through this call: report 10 adds 512 to SI, and dropping
    // report 2 takes 2 from 1023.
    masksFromFlags(s);
    EXPECT_EQ(s.SI, 5 + 512);
    EXPECT_EQ(s.PI, 1021);
}

TEST(CommandLine, ArgumentTable) {
    struct Case {
        std::vector<std::string> args;
        const char *wal, *boc, *prt;
        int SI, PI, interval, runKind;
        bool batch;
    };
    // The positions are construction, boundary and heading file, SI, PI, output interval and run
    // kind. Text that is no number leaves SI or PI as it was, so the x in the fourth row keeps 7;
    // an interval of 0 or z gives 12. A run kind of 1 or 2 gives 1, while -3 and q give 0. The
    // extension is added whatever the name ends in.
    const Case cases[] = {
        {{}, "VAPRWORK.WAL", "VAPRWORK.BOC", "VAPRWORK.PRT", 7, 8, 12, 0, false},
        {{"WALL1"}, "WALL1.WAL", "VAPRWORK.BOC", "VAPRWORK.PRT", 7, 8, 12, 0, true},
        {{"WALL1.WAL"}, "WALL1.WAL.WAL", "VAPRWORK.BOC", "VAPRWORK.PRT", 7, 8, 12, 0, true},
        {{"w", "b", "h", "x", "3", "6", "2"}, "w.WAL", "b.BOC", "h.PRT", 7, 3, 6, 1, true},
        {{"w", "b", "h", "1", "y", "z", "q"}, "w.WAL", "b.BOC", "h.PRT", 1, 8, 12, 0, true},
        {{"w", "b", "h", "1", "2", "0", "-3"}, "w.WAL", "b.BOC", "h.PRT", 1, 2, 12, 0, true},
        {{"w", "b", "h", "1", "2", "40", "1"}, "w.WAL", "b.BOC", "h.PRT", 1, 2, 40, 1, true},
        {{"Mixed", "case"}, "Mixed.WAL", "case.BOC", "VAPRWORK.PRT", 7, 8, 12, 0, true},
        // an option alone is an argument too: one run of the default project
        {{"--csv", "out"}, "VAPRWORK.WAL", "VAPRWORK.BOC", "VAPRWORK.PRT", 7, 8, 12, 0, true},
        {{"--csv=out", "w", "b", "h", "4", "0", "6"}, "w.WAL", "b.BOC", "h.PRT", 4, 0, 6, 0, true},
    };
    for (const auto& c : cases) {
        Settings s;
        s.SI = 7;
        s.PI = 8;
        applyCommandLine(s, c.args);
        std::string label = c.args.empty() ? "(none)" : c.args[0] + "..." + std::to_string(c.args.size());
        EXPECT_EQ(s.constructionFile, c.wal) << label;
        EXPECT_EQ(s.boundaryFile, c.boc) << label;
        EXPECT_EQ(s.headingFile, c.prt) << label;
        EXPECT_EQ(s.SI, c.SI) << label;
        EXPECT_EQ(s.PI, c.PI) << label;
        EXPECT_EQ(s.OutputInterval, c.interval) << label;
        EXPECT_EQ(s.RunKind, c.runKind) << label;
        EXPECT_EQ(s.BatchMode, c.batch) << label;
        // The flags must be in step with the final SI: 7 and 1 are odd and switch report 1 on, the
        // 4 of the last row leaves it off.
        EXPECT_EQ(s.reports.screen[1], (c.SI & 1) != 0) << label;
    }
    Settings s;
    applyCommandLine(s, {std::string(70, 'n')});
    // The limit of 66 characters covers name and extension together, so 70 letters leave 66 of
    // them and no .WAL.
    EXPECT_EQ(s.constructionFile, std::string(66, 'n'));
}

TEST(CommandLine, OptionsComeBeforeThePositionalArguments) {
    struct Case {
        std::vector<std::string> args;
        std::string csv, refused;
        bool help, version;
        std::vector<std::string> positional;
    };
    // A refusal is a message in the result, and the plain arguments are still collected beside it,
    // as WALL1 is after --bogus. One dash does not make an option, so -5 is positional. Beyond the
    // seventh argument a word such as --assess is refused, but a plain x is not.
    const Case cases[] = {
        {{}, "", "", false, false, {}},
        {{"--csv", "out", "WALL1"}, "out", "", false, false, {"WALL1"}},
        {{"--csv=res/a b", "WALL1"}, "res/a b", "", false, false, {"WALL1"}},
        {{"--help"}, "", "", true, false, {}},
        {{"--version", "WALL1"}, "", "", false, true, {"WALL1"}},
        // refused: an unknown option, --csv without its directory
        {{"--bogus", "WALL1"}, "", "unknown option --bogus", false, false, {"WALL1"}},
        {{"--csv"}, "", "--csv needs a directory", false, false, {}},
        {{"--csv="}, "", "--csv needs a directory", false, false, {}},
        {{"--csvx"}, "", "unknown option --csvx", false, false, {}},
        // after the first plain name everything is positional, as before
        {{"WALL1", "--csv", "out"}, "", "", false, false, {"WALL1", "--csv", "out"}},
        {{"-5", "x"}, "", "", false, false, {"-5", "x"}},
        // an option after the seventh argument would be dropped unread
        {{"W", "B", "H", "0", "0", "12", "0", "--assess", "all"}, "",
         "options come before the seven arguments, not after them: --assess", false, false,
         {"W", "B", "H", "0", "0", "12", "0", "--assess", "all"}},
        {{"W", "B", "H", "0", "0", "12", "0", "x"}, "", "", false, false, {"W", "B", "H", "0", "0", "12", "0", "x"}},
        // "--" ends the options, for a project whose name starts with "--"
        {{"--", "--odd"}, "", "", false, false, {"--odd"}},
    };
    for (const Case& c : cases) {
        const CommandOptions o = readCommandOptions(c.args);
        std::string label = c.args.empty() ? "(none)" : c.args[0] + "..." + std::to_string(c.args.size());
        EXPECT_EQ(o.csvDirectory, c.csv) << label;
        EXPECT_EQ(o.refused, c.refused) << label;
        EXPECT_EQ(o.help, c.help) << label;
        EXPECT_EQ(o.version, c.version) << label;
        EXPECT_EQ(o.arguments, c.positional) << label;
    }
    Settings s;
    // The options are taken out before positions are counted, so WALL1 is still the first name
    // although it comes third.
    applyCommandLine(s, {"--csv", "out", "WALL1"});
    EXPECT_EQ(s.csvDirectory, "out");
    EXPECT_EQ(s.constructionFile, "WALL1.WAL");
}

TEST(CommandLine, AssessTakesAListOfStandards) {
    // A list is taken whole or not at all: din4108-3,fog sets no flag although its first name is
    // valid. Names must match in case, and a comma at the end leaves an empty name, which is
    // refused and quoted as "".
    const struct {
        std::vector<std::string> args;
        bool din3, iso, din2;
        std::string refused;
    } cases[] = {
        {{"--assess", "din4108-3", "WALL1"}, true, false, false, ""},
        {{"--assess=iso13788,din4108-2"}, false, true, true, ""},
        {{"--assess", "all"}, true, true, true, ""},
        {{"--assess", "din4108-2,all"}, true, true, true, ""},
        {{"--assess", "din4108-3,fog"}, false, false, false,
         "--assess takes din4108-3, iso13788, din4108-2 or all, separated by commas, not \"fog\""},
        {{"--assess", "DIN4108-3"}, false, false, false,
         "--assess takes din4108-3, iso13788, din4108-2 or all, separated by commas, not \"DIN4108-3\""},
        {{"--assess"}, false, false, false,
         "--assess takes din4108-3, iso13788, din4108-2 or all, separated by commas, not \"\""},
        {{"--assess", "iso13788,"}, false, false, false,
         "--assess takes din4108-3, iso13788, din4108-2 or all, separated by commas, not \"\""},
    };
    for (const auto& c : cases) {
        const CommandOptions o = readCommandOptions(c.args);
        const std::string label = c.args.back();
        EXPECT_EQ(o.assess.din4108_3, c.din3) << label;
        EXPECT_EQ(o.assess.iso13788, c.iso) << label;
        EXPECT_EQ(o.assess.din4108_2, c.din2) << label;
        EXPECT_EQ(o.refused, c.refused) << label;
    }
    Settings s;
    applyCommandLine(s, {"--assess", "iso13788", "WALL1"});
    EXPECT_TRUE(s.assess.iso13788);
    EXPECT_FALSE(s.assess.din4108_3);
    EXPECT_TRUE(s.BatchMode);
}
