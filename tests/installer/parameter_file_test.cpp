/*
 * Checks how the installation parameters travel between a nine-line text file and
 * InstallParameters, in both directions, and what happens when the file cannot be read or written.
 * Parsing starts from defaults and lets lines override them in order. Writing reports its result
 * as a WriteOutcome and puts a message on the console for the failures tested here. In the failure
 * tests that start with an old file, that file must come through unchanged, so they compare its
 * bytes afterwards.
 */
#include "installer/parameter_file.h"
#include "platform/io_error.h"
#include "platform/virtual_console.h"
#include "support/temp_dir.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <csignal>
#include <sstream>
#include <sys/resource.h>
#include "support/file_bytes.h"

using namespace vaprix;
using namespace vaprix::installer;

namespace {

using test::fileBytes;
using test::putFile;

} // namespace

TEST(InstallerParameterFile, ReadingRules) {
    struct Case {
        std::vector<std::string> lines;
        int AD, PR, FF, SI, PI;
        std::string D1;
    };
    const std::string dir64(64, 'x');
    const std::vector<Case> cases = {
        // nothing read: the installer's own defaults
        {{}, 1, 4, 0, 423, 0, ""},
        // one key; the others keep their defaults
        {{"PR 6"}, 1, 6, 0, 423, 0, ""},
        // blanks before the directory go, the directory is kept as it stands
        {{"D1    C:\\DATA\\"}, 1, 4, 0, 423, 0, "C:\\DATA\\"},
        // keys are compared case-sensitively; short and foreign lines are skipped
        {{"ad 2", "A", "", "XX 9", "FF 1"}, 1, 4, 1, 423, 0, ""},
        // the later line wins; the rest of a number line is skipped
        {{"SI 5", "SI 7 reports 1 to 3", "PI    1023"}, 1, 4, 0, 7, 1023, ""},
        // a key without a whole number keeps the value it had
        {{"AD 3", "AD x", "PR"}, 3, 4, 0, 423, 0, ""},
        // a full 64-character directory reads back whole, a longer one is cut
        {{"D1 " + dir64}, 1, 4, 0, 423, 0, dir64},
        {{"D1 " + dir64 + "yz"}, 1, 4, 0, 423, 0, dir64},
        // an empty directory line
        {{"D1 "}, 1, 4, 0, 423, 0, ""},
    };
    for (const Case& c : cases) {
        // front() on an empty vector is undefined, hence the separate label for the case without
        // lines.
        SCOPED_TRACE(c.lines.empty() ? std::string("(no lines)") : c.lines.front());
        InstallParameters p = parseParameterLines(c.lines);
        EXPECT_EQ(p.AD, c.AD);
        EXPECT_EQ(p.PR, c.PR);
        EXPECT_EQ(p.FF, c.FF);
        EXPECT_EQ(p.SI, c.SI);
        EXPECT_EQ(p.PI, c.PI);
        // D counts from 0, so D1 is D[0].
        EXPECT_EQ(p.D[0], c.D1);
    }
}

TEST(InstallerParameterFile, TextIsNineLinesInTheirOrder) {
    InstallParameters p;   // AD 1, PR 4, FF 0, SI 423, PI 0, empty directories
    // SI and PI are right-aligned in three columns after a blank, AD, PR and FF are not padded,
    // and an empty directory still leaves its key and one blank.
    EXPECT_EQ(parameterFileText(p),
              "AD 1\r\nPR 4\r\nFF 0\r\nSI 423\r\nPI   0\r\nD1 \r\nD2 \r\nD3 \r\nD4 \r\n");
    // 1023 does not fit three columns and simply takes a fourth. Directories are written as they
    // stand, with either kind of separator.
    p = {3, 8, 1, 5, 1023, {"/data/", "boc\\", "Prt/", "/home/user/Walls/"}};
    EXPECT_EQ(parameterFileText(p),
              "AD 3\r\nPR 8\r\nFF 1\r\nSI   5\r\nPI 1023\r\n"
              "D1 /data/\r\nD2 boc\\\r\nD3 Prt/\r\nD4 /home/user/Walls/\r\n");
}

TEST(InstallerParameterFile, WrittenFileReadsBackTheSameValues) {
    test::TempDir tmp;
    VirtualConsole con;
    // D1 is 63 + 1 = 64 characters, the longest that reads back whole, so a limit one too low
    // would lose the closing slash.
    InstallParameters p{2, 7, 1, 511, 1000, {std::string(63, 'd') + "/", "b/", "", "w\\"}};
    ASSERT_EQ(writeParameterFile(con, p, "VAPRWORK.PRM"), WriteOutcome::Written);
    EXPECT_EQ(fileBytes("VAPRWORK.PRM"), parameterFileText(p));
    InstallParameters back = readParameterFile("VAPRWORK.PRM");
    // Comparing the two texts covers the nine values at once.
    EXPECT_EQ(parameterFileText(back), parameterFileText(p));
    EXPECT_EQ(con.takeWritten(), "");
}

TEST(InstallerParameterFile, MissingFileIsAnInputOutputError) {
    test::TempDir tmp;
    try {
        readParameterFile("VAPRWORK.PRM");
        FAIL() << "no error";
    } catch (const IoError& e) {
        EXPECT_EQ(e.code(), 2);
    }
}

TEST(InstallerParameterFile, CannotCreateLeavesTheOldFileAndSaysWhomToCall) {
    test::TempDir tmp;
    std::filesystem::create_directory("locked");
    putFile("locked/VAPRWORK.PRM", "AD 4\r\n");
    // Without write permission no entry can be made in the directory, though the old file itself
    // could still be opened for writing. The outcome CannotCreate therefore depends on the writer
    // making a new file beside the old one, not on overwriting it in place.
    std::filesystem::permissions("locked", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // Root is not held back by permission bits; if the probe can be created, the test would prove
    // nothing.
    if (std::ofstream("locked/probe").is_open()) GTEST_SKIP() << "running with rights to write anywhere";

    VirtualConsole con;
    EXPECT_EQ(writeParameterFile(con, InstallParameters{}, "locked/VAPRWORK.PRM"), WriteOutcome::CannotCreate);
    EXPECT_EQ(con.line(1).substr(0, 77), "installation impossible! please call up the VAPRIX issue tracker (README.md) ");
    EXPECT_EQ(fileBytes("locked/VAPRWORK.PRM"), "AD 4\r\n");
    // Write permission has to come back before the temporary directory can be emptied. The checks
    // above are EXPECTs, so a failed one still reaches this line.
    std::filesystem::permissions("locked", std::filesystem::perms::owner_all);
}

TEST(InstallerParameterFile, CannotCreateInADirectoryThatDoesNotExist) {
    test::TempDir tmp;
    VirtualConsole con;
    EXPECT_EQ(writeParameterFile(con, InstallParameters{}, "nowhere/VAPRWORK.PRM"), WriteOutcome::CannotCreate);
    EXPECT_EQ(con.line(1).find("installation impossible! please call "), 0u);
    // A missing parent directory is reported, not created.
    EXPECT_FALSE(std::filesystem::exists("nowhere"));
}

TEST(InstallerParameterFile, FullDiskLeavesTheOldFileAndSaysSo) {
    test::TempDir tmp;
    putFile("VAPRWORK.PRM", "AD 4\r\n");
    // a file-size limit below the new file's size stands in for a full disk
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write fail with an error that the writer can report.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // The default text is 54 bytes long, so the limit strikes inside the SI line, after part of
    // the file is out. The hard limit stays as it was, which allows the soft one to be raised
    // again.
    small.rlim_cur = 20;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    VirtualConsole con;
    WriteOutcome outcome = writeParameterFile(con, InstallParameters{}, "VAPRWORK.PRM");
    // The limit holds for the whole process, so it is lifted before the checks, whose own output
    // might go to a file.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(outcome, WriteOutcome::WriteFailed);
    EXPECT_EQ(con.line(1).substr(0, 60), "disk is full! copy file VAPRWORK.PRM from original diskette ");
    EXPECT_EQ(fileBytes("VAPRWORK.PRM"), "AD 4\r\n");
    // One entry is left, the old file: the partly written one must have been removed.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 1);
}
