/*
 * Runs the installer's directory question against a virtual console and checks the screen, the
 * stored directory and the helpers that add a separator and look for the data file. The number
 * passed to runDirectoryDialogue, 1 to 4, selects the data file, and the answer goes to p.D at
 * that number less one. An answer is accepted only when the file is found there; otherwise the
 * question is repeated. Keys are therefore queued before the call, ending in an acceptable answer
 * or in kKeyCtrlC, which leaves by InstallationStopped.
 */
#include "installer/directory_dialogue.h"
#include "installer/installer_keys.h"
#include "platform/virtual_console.h"
#include "support/temp_dir.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace vaprix;
using namespace vaprix::installer;

namespace {

// s may have at most 80 bytes: the subtraction is unsigned, so a longer text would wrap to a huge
// count and make the string constructor throw.
std::string padded(const std::string& s) { return s + std::string(80 - s.size(), ' '); }

// The temporary stream is closed when the statement ends, so the file is there on return. Its
// folder has to exist already, as the stream does not create one.
void touch(const std::string& path) { std::ofstream(path, std::ios::binary) << "x\r\n"; }

} // namespace

TEST(InstallerDirectoryDialogue, ScreenOfTheBoundaryConditionsDialogue) {
    test::TempDir tmp;
    touch("VAPRWORK.BOC");
    VirtualConsole con;
    InstallParameters p;
    con.type("\r");
    runDirectoryDialogue(con, 2, p);
    EXPECT_EQ(con.line(1), padded("This program will install VAPRIX"));
    EXPECT_EQ(con.line(2), padded("  7. in order to set the default VAPRWORK.BOC directory"));
    EXPECT_EQ(con.line(3), padded("  Current VAPRWORK.BOC directory is current directory"));
    EXPECT_EQ(con.line(4), padded("  Enter the name of the directory (max 64 characters)"));
    EXPECT_EQ(con.line(5), padded(""));
    // an empty directory is the current directory, and stays empty
    EXPECT_EQ(p.D[1], "");
}

TEST(InstallerDirectoryDialogue, CurrentDirectoryShownOnItsLine) {
    test::TempDir tmp;
    std::filesystem::create_directory("madb");
    touch("madb/VAPRMADB.TXT");
    InstallParameters p;
    p.D[0] = "madb/";
    VirtualConsole con;
    con.type("\r");
    runDirectoryDialogue(con, 1, p);
    EXPECT_EQ(con.line(2), padded("  6. in order to set the default VAPRMADB.TXT directory"));
    EXPECT_EQ(con.line(3), padded("  Current VAPRMADB.TXT directory is madb/"));
    // The stored directory is offered in the answer field, so Enter alone accepts it.
    EXPECT_EQ(con.line(5), padded("madb/"));
    EXPECT_EQ(p.D[0], "madb/");

    // a directory too long for the line does not push the prompt off line 4;
    // one that just fills the 80 columns is shown whole
    struct Case {
        std::string directory, line3;
    };
    // The text before the directory takes 36 columns, which leaves 44. The first directory has 64
    // characters and is cut after 44; the second has exactly 44.
    const Case cases[] = {
        {"/" + std::string(62, 'q') + "/", "  Current VAPRMADB.TXT directory is /" + std::string(43, 'q')},
        {"/" + std::string(42, 'q') + "/", "  Current VAPRMADB.TXT directory is /" + std::string(42, 'q') + "/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.directory);
        p.D[0] = c.directory;
        VirtualConsole longer;
        longer.key(kKeyCtrlC);
        // Ctrl-C ends the dialogue by an exception, but the screen stays as drawn and can be
        // checked afterwards.
        EXPECT_THROW(runDirectoryDialogue(longer, 1, p), InstallationStopped);
        EXPECT_EQ(longer.line(3), c.line3);
        EXPECT_EQ(longer.line(4), padded("  Enter the name of the directory (max 64 characters)"));
        EXPECT_EQ(longer.text(1, 5, 64), c.directory.substr(0, 64) + std::string(64 - c.directory.size(), ' '));
    }
}

TEST(InstallerDirectoryDialogue, MissingDataFileGivesFourLinesAndAsksAgain) {
    test::TempDir tmp;
    std::filesystem::create_directory("Walls");
    touch("Walls/VAPRWORK.WAL");
    InstallParameters p;
    VirtualConsole con;
    // a directory that does not exist, then one without the file, then the right one
    con.type("nowhere\r");
    // A refused answer stays in the field with its separator added. "nowhere/" therefore takes
    // eight deletions, and "./" takes two further down.
    con.extended(scan::Home);
    for (int i = 0; i < 8; ++i) con.extended(scan::Del);
    con.type(".\r");
    con.extended(scan::Home);
    con.extended(scan::Del);
    con.extended(scan::Del);
    con.type("Walls\r");
    runDirectoryDialogue(con, 4, p);
    // An empty queue shows that all three answers were read.
    EXPECT_EQ(con.keysLeft(), 0u);
    EXPECT_EQ(con.line(5), padded("Walls"));
    EXPECT_EQ(con.line(6), padded("VAPRWORK.WAL is not present at the given directory"));
    EXPECT_EQ(con.line(7), padded("or the given directory does not exist"));
    EXPECT_EQ(con.line(8), padded("type CTRL Break if you want to stop this program"));
    EXPECT_EQ(con.line(9), padded("please give another directory"));
    // The four lines are written in the same place after each refusal and do not pile up.
    EXPECT_EQ(con.line(10), padded(""));
    // letters keep their case; the separator is added
    EXPECT_EQ(p.D[3], "Walls/");
}

TEST(InstallerDirectoryDialogue, AskedAgainWithTheSeparatorAdded) {
    test::TempDir tmp;
    InstallParameters p;
    VirtualConsole con;
    con.type("data\r");
    con.key(kKeyCtrlC);
    EXPECT_THROW(runDirectoryDialogue(con, 3, p), InstallationStopped);
    EXPECT_EQ(con.line(5), padded("data/"));
    EXPECT_EQ(con.line(6), padded("VAPRWORK.PRT is not present at the given directory"));
    // The refused answer has been stored even though the dialogue ended by an exception.
    EXPECT_EQ(p.D[2], "data/");
}

// The rows spell the folders in their real case, so only the file name is tested for ignoring
// case.
TEST(InstallerDirectoryDialogue, WhereTheDataFileIsLookedFor) {
    test::TempDir tmp;
    std::filesystem::create_directories("sub/Deep");
    touch("sub/Deep/vaprwork.prt");            // names match without regard to case
    std::filesystem::create_directory("sub/VAPRWORK.BOC");   // a directory is not the file
    struct Case {
        std::string directory, dataFile;
        bool present;
    };
    const Case cases[] = {
        {"sub/Deep/", "VAPRWORK.PRT", true},
        {"sub\\Deep\\", "VAPRWORK.PRT", true},    // "\" reads as "/"
        {tmp.path().string() + "/sub/Deep/", "VAPRWORK.PRT", true},
        {"sub/", "VAPRWORK.BOC", false},
        {"", "VAPRWORK.PRT", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.directory);
        EXPECT_EQ(dataFilePresent(c.directory, c.dataFile), c.present);
    }
}

// Either slash at the end counts as a separator, but the one added is "/", so a path with
// backslashes can end up mixed.
TEST(InstallerDirectoryDialogue, SeparatorAddedOnlyWhereMissing) {
    EXPECT_EQ(withSeparator(""), "");
    EXPECT_EQ(withSeparator("data"), "data/");
    EXPECT_EQ(withSeparator("/srv/Data/"), "/srv/Data/");
    EXPECT_EQ(withSeparator("c:\\bphys"), "c:\\bphys/");
    EXPECT_EQ(withSeparator("c:\\bphys\\"), "c:\\bphys\\");
}

TEST(InstallerDirectoryDialogue, ADirectoryWithLettersBeyondAsciiIsFoundAndKeptAsTyped) {
    test::TempDir tmp;
    const std::string folders[] = {"\xC3\xBCn\xC3\xAF", "\xE6\x97\xA5\xE6\x9C\xAC"};   // ünï, 日本
    for (const std::string& folder : folders) {
        SCOPED_TRACE(folder);
        std::filesystem::create_directory(folder);
        touch(folder + "/VAPRMADB.TXT");
        InstallParameters p;
        VirtualConsole con;
        con.typeLetters(folder);
        con.type("\r");
        runDirectoryDialogue(con, 1, p);   // found at the first answer
        EXPECT_EQ(p.D[0], folder + "/");
        // Sizes here are bytes, 5 and 6 for the two names. The blank after the name shows that the
        // separator is stored but not drawn.
        EXPECT_EQ(con.lineShown(5).substr(0, folder.size() + 1), folder + " ");   // as typed
        EXPECT_EQ(con.keysLeft(), 0u);
        // and shown as it is the next time
        VirtualConsole again;
        again.type("\r");
        runDirectoryDialogue(again, 1, p);
        // 36 bytes of text come before the directory, and the 1 is for the separator stored by the
        // first run.
        EXPECT_EQ(again.lineShown(3).substr(0, 36 + folder.size() + 1),
                  "  Current VAPRMADB.TXT directory is " + folder + "/");
    }
    // a directory read from the parameter file shows its control characters
    InstallParameters p;
    p.D[0] = "\x1b[2J";
    VirtualConsole con;
    con.type("\r");
    touch("VAPRMADB.TXT");
    // The first Enter is refused because the stored directory does not exist. The escape character
    // takes two columns as "^[" but is one character to delete, so five deletions clear the field.
    con.extended(scan::Home);
    for (int i = 0; i < 5; ++i) con.extended(scan::Del);   // "^[[2J/" gone: the current directory
    con.type("\r");
    runDirectoryDialogue(con, 1, p);
    // The 40 characters are the 36 before the directory and the first four of it as shown.
    EXPECT_EQ(con.line(3).substr(0, 40), "  Current VAPRMADB.TXT directory is ^[[2");
}
