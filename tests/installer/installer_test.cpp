/*
 * Runs the whole installer on a virtual console and checks the parameter file it leaves, byte for
 * byte, along with exit status and closing message. The keys are queued before the call, so a
 * script has to answer the questions in their fixed order: the numbers AD, PR, FF, SI and PI, then
 * the directories D1 to D4. File names are relative, so the temporary directory has to be in place
 * before the first file is made and has to outlive the run.
 */
#include "installer/installer.h"
#include "installer/installer_keys.h"
#include "platform/io_error.h"
#include "platform/virtual_console.h"
#include "support/temp_dir.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include "support/file_bytes.h"

using namespace vaprix;
using namespace vaprix::installer;

namespace {

using test::fileBytes;
using test::putFile;

// A ready installation: the four data files in the current directory or in
// data/, and the parameter file the installer starts from.
struct Installation {
    // A member is constructed before the constructor body runs, so the relative paths below
    // already land in the temporary directory.
    test::TempDir tmp;
    Installation(const std::string& parameters) {
        std::filesystem::create_directory("data");
        putFile("data/VAPRMADB.TXT", "");
        putFile("VAPRWORK.BOC", "");
        putFile("data/VAPRWORK.PRT", "");
        putFile("VAPRWORK.WAL", "");
        putFile("VAPRWORK.PRM", parameters);
    }
    // The first name is read, the second is written; the same name twice means the file is
    // replaced in place.
    InstallerFiles files{"VAPRWORK.PRM", "VAPRWORK.PRM"};
};

// Already in the layout the writer produces (CRLF, SI and PI right-aligned in three columns), so
// an unchanged run can be compared byte for byte. D1 to D4 match where Installation puts the four
// data files.
const char kOldFile[] = "AD 3\r\nPR 6\r\nFF 1\r\nSI 423\r\nPI   0\r\nD1 data/\r\nD2 \r\nD3 data/\r\nD4 \r\n";

} // namespace

TEST(Installer, EnterEverywhereKeepsWhatTheFileHeld) {
    Installation inst(kOldFile);
    VirtualConsole con;
    con.type(std::string(9, '\r'));
    EXPECT_EQ(runInstaller(con, inst.files), WriteOutcome::Written);
    EXPECT_EQ(con.keysLeft(), 0u);
    EXPECT_EQ(fileBytes("VAPRWORK.PRM"), kOldFile);
}

TEST(Installer, NewValuesAndDirectoriesAreWrittenByteExact) {
    // a file written by hand: LF line ends, another order, blanks after the keys
    Installation inst("PR 2\nAD 1\nD1     data\nSI 0\n");
    // Gives the last answer, D4, a directory that really holds its data file.
    std::filesystem::create_directory("Walls");
    putFile("Walls/VAPRWORK.WAL", "");
    VirtualConsole con;
    con.type("4\r");      // adapter
    con.type("\r");       // printer 2 stays
    con.type("1\r");      // form feeds
    con.type("423\r");
    con.type("\r");       // PI: 0, the installer's own default
    con.type("\r");       // D1 "data" gets its separator
    con.type("\r");       // D2 empty: the current directory
    con.type("data\r");
    con.type("Walls\r");
    EXPECT_EQ(runInstaller(con, inst.files), WriteOutcome::Written);
    EXPECT_EQ(con.keysLeft(), 0u);
    EXPECT_EQ(fileBytes("VAPRWORK.PRM"),
              "AD 4\r\nPR 2\r\nFF 1\r\nSI 423\r\nPI   0\r\nD1 data/\r\nD2 \r\nD3 data/\r\nD4 Walls/\r\n");
}

TEST(Installer, CtrlCMidwayLeavesTheOldFile) {
    Installation inst(kOldFile);
    VirtualConsole con;
    // The five numbers are answered and differ from the old ones, and the stop comes inside D1.
    // The old file must survive because answers are not written as they are given.
    con.type("1\r2\r0\r7\r7\r");
    con.type("elsewhere");
    con.key(kKeyCtrlC);
    EXPECT_THROW(runInstaller(con, inst.files), InstallationStopped);
    EXPECT_EQ(fileBytes("VAPRWORK.PRM"), kOldFile);
    // nothing else was left beside it
    int files = 0;
    // Not recursive, and a directory adds 0: the three are VAPRWORK.BOC, VAPRWORK.WAL and
    // VAPRWORK.PRM. A leftover temporary file would make it four.
    for (const auto& e : std::filesystem::directory_iterator(".")) files += e.is_regular_file();
    EXPECT_EQ(files, 3);
}

TEST(Installer, WithoutAParameterFileNothingIsAskedOrWritten) {
    test::TempDir tmp;
    VirtualConsole con;
    try {
        runInstaller(con, {"VAPRWORK.PRM", "VAPRWORK.PRM"});
        FAIL() << "no error";
    } catch (const IoError& e) {
        EXPECT_EQ(e.code(), 2);
    }
    // The missing file has to be noticed before the first screen is drawn.
    EXPECT_EQ(con.takeWritten(), "");
    EXPECT_FALSE(std::filesystem::exists("VAPRWORK.PRM"));
}

TEST(Installer, StartsFromOneFileAndWritesAnother) {
    Installation inst(kOldFile);
    std::filesystem::create_directory("new");
    VirtualConsole con;
    con.type(std::string(9, '\r'));
    EXPECT_EQ(runInstaller(con, {"VAPRWORK.PRM", "new/VAPRWORK.PRM"}), WriteOutcome::Written);
    EXPECT_EQ(fileBytes("new/VAPRWORK.PRM"), kOldFile);
}

TEST(Installer, ExitStatusAndLastWords) {
    {
        // The blocks keep the temporary directories apart: one is gone before the next is made.
        Installation inst(kOldFile);
        VirtualConsole con;
        con.type(std::string(9, '\r'));
        // The "./" makes sure the message gives the resolved path and does not just repeat the
        // name passed in.
        InstallerEnd end = runInstallerProgram(con, {"VAPRWORK.PRM", "./VAPRWORK.PRM"});
        EXPECT_EQ(end.status, 0);
        // the whole path of the file it wrote
        EXPECT_EQ(end.message, "VAPRINST has written " + (inst.tmp.path() / "VAPRWORK.PRM").string());
    }
    {
        Installation inst(kOldFile);
        VirtualConsole con;
        con.type("\r\r");
        con.key(kKeyCtrlC);
        // 130 is 128 + 2, the status shells give a program ended by SIGINT.
        EXPECT_EQ(runInstallerProgram(con, inst.files).status, 130);
    }
    {
        Installation inst(kOldFile);
        VirtualConsole con;
        con.type(std::string(9, '\r'));
        InstallerEnd end = runInstallerProgram(con, {"VAPRWORK.PRM", "gone/VAPRWORK.PRM"});
        EXPECT_EQ(end.status, 1);
        EXPECT_EQ(end.message, kCannotCreateText);
    }
    {
        test::TempDir tmp;
        VirtualConsole con;
        InstallerEnd end = runInstallerProgram(con, {"VAPRWORK.PRM", "VAPRWORK.PRM"});
        EXPECT_EQ(end.status, 2);
        // rfind with position 0 tests for a prefix; the wording after it is left open except for
        // the file name.
        EXPECT_EQ(end.message.rfind("Runtime error 2: ", 0), 0u);
        EXPECT_NE(end.message.find("VAPRWORK.PRM"), std::string::npos);
    }
}
