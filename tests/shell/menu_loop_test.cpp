#include "platform/io_error.h"
#include "platform/virtual_console.h"
#include "shell/menu_loop.h"
#include "shell/program.h"
#include "shell/startup.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include "support/file_bytes.h"

using namespace vaprix;

namespace {

using test::putFile;

// The demo project's three files in the current folder, the construction
// under the given base name.
void putProjectFiles(const std::string& constructionBase = "VAPRWORK") {
    namespace fs = std::filesystem;
    fs::path demo = test::TempDir::source("examples/demo");
    fs::copy_file(demo / "VAPRWORK.WAL", constructionBase + ".WAL");
    fs::copy_file(demo / "VAPRWORK.BOC", "VAPRWORK.BOC");
    fs::copy_file(demo / "VAPRWORK.PRT", "VAPRWORK.PRT");
}

// How often the title screen was drawn since the last call.
int titleScreens(VirtualConsole& con) {
    // Taking the text also empties the record. Tests call takeWritten just before the main loop so
    // that earlier output is not counted.
    std::string written = con.takeWritten();
    int n = 0;
    for (size_t at = written.find("version 3.0"); at != std::string::npos; at = written.find("version 3.0", at + 1)) ++n;
    return n;
}

// A program started in a fresh project folder with the delivered message file.
struct Started {
    // Members are built in this order and destroyed in reverse, so the folder and the console
    // exist before the program and outlast it.
    test::TempDir dir;
    VirtualConsole con;
    Program program{con, {}, makePrinterPort("printer.out")};
    // SI and PI are sums of bits, with report n worth 2 to the power n - 1. SI 423 = 256 + 128 +
    // 32 + 4 + 2 + 1 selects reports 1, 2, 3, 6, 8 and 9 for the screen; PI 7 selects 1, 2 and 3.
    explicit Started(const std::string& parameters = "AD 3\r\nPR 6\r\nSI 423\r\nPI   7\r\n") {
        // The files must be in place before startUp, which reads them.
        putFile("VAPRWORK.PRM", parameters);
        putProjectFiles();
        startUp(program);
    }
};

} // namespace

TEST(TitleScreen, LinesAndColumns) {
    Started s;
    showTitleScreen(s.program);
    EXPECT_EQ(s.con.text(25, 2, 16), "          VAPRIX");
    // The columns to the left must be blank, which shows that the text begins at column 25.
    EXPECT_EQ(s.con.text(1, 2, 24), std::string(24, ' '));
    EXPECT_EQ(s.con.text(25, 3, 19), "        version 3.0");
    for (int line = 4; line <= 7; ++line) EXPECT_NE(s.con.text(25, line, 1), " ") << line;
    // Message 112 may have at most 35 characters, or the subtraction would wrap round to a huge
    // length.
    EXPECT_EQ(s.con.text(25, 9, 35), s.program.messages[112] + std::string(35 - s.program.messages[112].size(), ' '));
    EXPECT_EQ(s.con.text(25, 10, 35), kUserLine);
    const std::pair<int, int> labels[] = {{12, 58}, {13, 59}, {14, 84}, {15, 60}, {16, 61}};
    for (auto [line, message] : labels) {
        const std::string& m = s.program.messages[message];
        // An empty message would make the comparison below pass on a width of 0.
        ASSERT_FALSE(m.empty());
        EXPECT_EQ(s.con.text(15, line, m.size()), m) << line;
        EXPECT_EQ(s.con.text(1, line, 14), std::string(14, ' ')) << line;
    }
    EXPECT_EQ(s.con.text(50, 12, 13), "VAPRWORK.WAL ");
    EXPECT_EQ(s.con.text(50, 13, 13), "VAPRWORK.BOC ");
    EXPECT_EQ(s.con.text(50, 14, 13), "VAPRWORK.PRT ");
    // Report sums are set right-aligned in three columns, so 7 gets two blanks in front. The
    // fourth column checks that nothing follows.
    EXPECT_EQ(s.con.text(50, 15, 4), "423 ");
    EXPECT_EQ(s.con.text(50, 16, 4), "  7 ");
}

TEST(StartUp, HeadingLinesAndSettings) {
    Started s;
    const MessageTable& m = s.program.messages;
    std::string m97 = m[97];
    EXPECT_EQ(m97.find_last_not_of(' ') + 1, m97.size());   // trailing blanks removed in the table
    // The three messages together may be longer than a screen line, so the heading is cut at 80
    // characters.
    EXPECT_EQ(s.program.project.heading.lines[1], (m[95] + m[96] + m97).substr(0, 80));
    EXPECT_EQ(s.program.project.heading.lines[2], std::string(kBanner) + kUserLine);
    // Banner and user line come to 41 + 35 = 76 characters and so fit an 80-column line uncut.
    EXPECT_EQ(std::string(kBanner).size(), 41u);
    EXPECT_EQ(std::string(kUserLine).size(), 35u);
    EXPECT_EQ(s.program.settings.PR, 6);
    // Report 1 is the bit worth 1 and is part of 423; report 4 is the bit worth 8 and is not.
    EXPECT_TRUE(s.program.settings.reports.screen[1]);
    EXPECT_FALSE(s.program.settings.reports.screen[4]);
    EXPECT_FALSE(s.program.settings.BatchMode);
    EXPECT_TRUE(s.program.notes.empty());
    // the field tables are filled before any project file is read
    EXPECT_EQ(s.program.fieldTables.layers.row(1).column, 21);
    EXPECT_EQ(s.program.fieldTables.surfaces.row(3).column, 54);
    EXPECT_FALSE(s.program.reportChannel.onPrinter());
}

TEST(MainLoop, F6IsIgnoredAndF10F10Quits) {
    Started s;
    s.con.functionKey(6);
    s.con.type("x");
    s.con.extended(scan::Down);
    s.con.extended(84);           // Shift+F1
    s.con.functionKey(10);
    s.con.functionKey(10);
    s.con.takeWritten();
    runMainLoop(s.program);
    EXPECT_TRUE(s.program.quit);
    EXPECT_EQ(s.con.keysLeft(), 0u);
    EXPECT_EQ(titleScreens(s.con), 1);    // no key before F10 was taken
    EXPECT_EQ(s.con.text(1, 1, s.program.messages[33].size()), s.program.messages[33]);
    EXPECT_EQ(s.con.line(2), std::string(80, ' '));
    EXPECT_EQ(s.program.softKeys.label(9), s.program.messages[91]) << "F9's label from the message file";
}

TEST(MainLoop, F10ThenAnotherKeyReturnsToTheMenu) {
    Started s;
    s.con.functionKey(10);
    // This F1 only declines to quit. It must not open the construction editor as well, which would
    // ask for keys the script does not hold.
    s.con.functionKey(1);     // not quitting: back to the title screen
    s.con.functionKey(10);
    s.con.functionKey(10);
    s.con.takeWritten();
    runMainLoop(s.program);
    EXPECT_TRUE(s.program.quit);
    EXPECT_EQ(s.con.keysLeft(), 0u);
    EXPECT_EQ(titleScreens(s.con), 2);

    // the confirmation shows message 32 with the main-menu bar
    Started t;
    t.con.functionKey(10);
    // With only one F10 queued, the loop breaks off at the confirmation and leaves that screen
    // standing for the checks below.
    EXPECT_THROW(runMainLoop(t.program), OutOfKeys);
    EXPECT_EQ(t.con.text(1, 1, t.program.messages[32].size()), t.program.messages[32]);
    EXPECT_EQ(t.con.text(73, 22, 3), "End");
    EXPECT_FALSE(t.program.quit);
}

// The delivered message file, or one older than the program: its lines
// from the first menu label on are missing.
struct MessageFileCase {
    const char* name;
    bool older;
};

class MenuKeys : public ::testing::TestWithParam<MessageFileCase> {};

TEST_P(MenuKeys, RunTheirActionsAndTheMenuReappears) {
    test::TempDir dir;
    if (GetParam().older) {
        std::string delivered = test::fileBytes(test::TempDir::source("data/vaprmess.txt").string());
        std::size_t end = 0;
        for (int line = 1; line <= 143; ++line) end = delivered.find('\n', end) + 1;
        putFile("vaprmess.txt", delivered.substr(0, end));
    }
    putFile("VAPRWORK.PRM", "AD 3\r\nPR 6\r\nSI 423\r\nPI   7\r\n");
    putProjectFiles();
    VirtualConsole con;
    Program program{con, {}, makePrinterPort("printer.out")};
    startUp(program);

    // F1: the current file, leave at once, keep the name, read report 1
    con.functionKey(1);
    for (int key : {kKeyEnter, kKeyEsc, kKeyEnter, int(' ')}) con.key(key);
    // F2: the same without a report
    con.functionKey(2);
    for (int key : {kKeyEnter, kKeyEsc, kKeyEnter}) con.key(key);
    // F3: the same; F4: leave at once
    con.functionKey(3);
    for (int key : {kKeyEnter, kKeyEsc, kKeyEnter}) con.key(key);
    con.functionKey(4);
    con.key(kKeyEsc);
    // F5: leave at once, save under the proposed name
    con.functionKey(5);
    for (int key : {kKeyEsc, kKeyEnter}) con.key(key);
    con.functionKey(8);
    con.key(kKeyEsc);   // a run takes keys typed ahead: Esc ends it after the heading
    con.functionKey(7);
    con.key(kKeyEsc);
    con.functionKey(6);   // no action: ignored whatever the file
    // F9: no assessment chosen, leave at once, keep the name
    con.functionKey(9);
    con.key(kKeyEnter);
    for (int i = 0; i < 2; ++i) {
        con.extended(scan::Right);
        con.key(kKeyEnter);
    }
    for (int key : {kKeyEsc, kKeyEnter}) con.key(key);
    con.functionKey(10);
    con.functionKey(10);
    con.takeWritten();
    runMainLoop(program);
    EXPECT_EQ(program.settings.RunKind, 1);   // F7 was the last run
    EXPECT_EQ(program.settings.boundaryFile, "BEN90C3.BOC");   // F5 made it the current one
    EXPECT_EQ(con.keysLeft(), 0u);
    EXPECT_EQ(titleScreens(con), 9);

    // the bar as the delivered file labels it, with the older file too
    SoftKeyBar bar(con);
    setMenuLabels(bar, program.messages);
    MessageTable delivered;
    ASSERT_TRUE(loadMessages(delivered, test::TempDir::source("data/vaprmess.txt").string()));
    for (int key = 1; key <= kSoftKeyCount; ++key) {
        EXPECT_EQ(bar.label(key), delivered[key == 9 ? 91 : 143 + key]) << "F" << key;
        EXPECT_EQ(bar.enabled(key), key != 6) << "F" << key;
    }
}

INSTANTIATE_TEST_SUITE_P(MessageFiles, MenuKeys,
                         ::testing::Values(MessageFileCase{"delivered", false}, MessageFileCase{"older", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MainLoop, F4ChangesTheSelectionForTheRunButNotTheParameterFile) {
    Started s;
    // Kept before the session, to compare the file byte for byte afterwards.
    std::string parameters = test::fileBytes("VAPRWORK.PRM");
    s.con.functionKey(4);
    s.con.type("\r5");        // the screen mask: 5 over 423, then Del, Del
    s.con.extended(scan::Del);
    s.con.extended(scan::Del);
    s.con.type("\r\x1b");
    s.con.functionKey(10);
    s.con.functionKey(10);
    runMainLoop(s.program);
    EXPECT_EQ(s.program.settings.SI, 5);
    // The new sum 5 = 4 + 1 selects reports 1 and 3, so report 2, which was part of 423, has to be
    // off.
    EXPECT_TRUE(s.program.settings.reports.screen[3]);
    EXPECT_FALSE(s.program.settings.reports.screen[2]);
    EXPECT_EQ(test::fileBytes("VAPRWORK.PRM"), parameters);
}

TEST(MainLoop, F3SavesTheHeadingAndItsFileBecomesTheCurrentOne) {
    Started s;
    s.con.functionKey(3);
    s.con.type("\r\rX\r\x1bNEXT");   // the current file; line 3 starts with X; saved as NEXT
    // NEXT is typed over the first four letters of the offered VAPRWORK; the four Del remove the
    // WORK that remains.
    for (int i = 0; i < 4; ++i) s.con.extended(scan::Del);
    s.con.type("\r");
    s.con.functionKey(10);
    s.con.functionKey(10);
    runMainLoop(s.program);
    EXPECT_EQ(s.program.settings.headingFile, "NEXT.PRT");
    EXPECT_EQ(s.program.project.heading.lines[3].substr(0, 5), "Xemon");
    EXPECT_EQ(test::fileBytes("NEXT.PRT").substr(0, 7), "Xemonst");
}

TEST(MainLoop, AKeyIsOnWhenItHasAnActionWhateverItsLabel) {
    // F6 labelled, the other labels blank: F6 has no action and stays off,
    // F8 keeps its action under the built-in label, and the title screen
    // says once that the message file is older than the program
    test::TempDir dir;
    std::string lines;
    for (int n = 1; n <= 200; ++n) lines += (n == 149 ? "Spare" : n == 151 ? std::string(28, ' ') : "") + std::string("\r\n");
    putFile("vaprmess.txt", lines);
    putProjectFiles();
    VirtualConsole con;
    Program program(con, {}, makePrinterPort("printer.out"));
    startUp(program);
    con.functionKey(6);
    con.functionKey(8);
    con.key(kKeyEsc);
    con.functionKey(10);
    con.functionKey(10);
    con.takeWritten();
    runMainLoop(program);
    EXPECT_TRUE(program.quit);
    EXPECT_EQ(con.keysLeft(), 0u);
    EXPECT_EQ(titleScreens(con), 2);   // once at start, once after the run of F8
    EXPECT_EQ(program.settings.RunKind, 0);
    EXPECT_EQ(olderMessageFileNote(program.messages),
              "vaprmess.txt is older than VAPRIX, built-in labels: F1 F2 F3 F4 F5 F7 F8 F9 F10");
    EXPECT_EQ(program.softKeys.label(9), "Assess-ment bystand- ards   ");
    EXPECT_TRUE(program.notes.empty()) << "told on the first title screen only";
}

TEST(StartUp, AnOlderMessageFileIsToldOnTheTitleScreenButNotInABatchRun) {
    test::TempDir dir;
    putFile("vaprmess.txt", "Not a valid number\r\n");
    putProjectFiles();
    VirtualConsole con;
    Program program(con, {}, makePrinterPort("printer.out"));
    startUp(program);
    ASSERT_EQ(program.notes.size(), 1u);
    showTitleScreen(program);
    EXPECT_EQ(con.text(1, 18, 35), "vaprmess.txt is older than VAPRIX, ");

    VirtualConsole batchConsole;
    Program batch(batchConsole, {"VAPRWORK"}, makePrinterPort("printer.out"));
    startUp(batch);
    EXPECT_TRUE(batch.notes.empty());
}

TEST(StartUp, UnreadableParameterLinesAreToldOnceOnTheTitleScreen) {
    Started s("AD 3\r\nPR six\r\n");
    ASSERT_EQ(s.program.notes.size(), 1u);
    showTitleScreen(s.program);
    EXPECT_EQ(s.con.text(1, 18, 32), "VAPRWORK.PRM line 2 ignored: PR ");
    // The unreadable value is dropped and PR keeps its default.
    EXPECT_EQ(s.program.settings.PR, 4);
    showTitleScreen(s.program);
    // Drawing the title screen uses up the notes, so the second drawing leaves the line blank.
    EXPECT_EQ(s.con.line(18), std::string(80, ' '));
}

TEST(StartUp, MoreNotesThanFreeLinesAreCountedNotDropped) {
    Started s("AD x\r\nPR x\r\nFF x\r\nSI x\r\nPI x\r\nAD y\r\n");
    ASSERT_EQ(s.program.notes.size(), 6u);
    showTitleScreen(s.program);
    EXPECT_EQ(s.con.text(1, 18, 34), "VAPRWORK.PRM line 1 ignored: AD x ");
    EXPECT_EQ(s.con.text(1, 20, 34), "VAPRWORK.PRM line 3 ignored: FF x ");
    EXPECT_EQ(s.con.text(1, 21, 30), "... and 3 more lines ignored  ");
    EXPECT_EQ(s.con.line(22), std::string(80, ' '));   // the soft-key bar's lines stay free
}

TEST(BatchRun, ArgumentsSkipTheMenu) {
    test::TempDir dir;
    putProjectFiles("WALL1");
    putFile("VAPRWORK.PRM", "SI   0\r\nPI   0\r\n");   // a run without reports: no key waits
    VirtualConsole con;
    Program program(con, {"WALL1"}, makePrinterPort("printer.out"));
    // No key is queued, so a run that stopped to wait for one would throw instead of returning 0.
    EXPECT_EQ(runProgram(program), 0);
    EXPECT_TRUE(program.settings.BatchMode);
    EXPECT_EQ(program.settings.constructionFile, "WALL1.WAL");
    EXPECT_EQ(program.project.construction.fileName, "WALL1.WAL");
    EXPECT_EQ(program.project.construction.N, 4) << "the file was loaded";
    // Only the construction was named; the boundary file falls back to the default name.
    EXPECT_EQ(program.settings.boundaryFile, "VAPRWORK.BOC");
    EXPECT_EQ(con.line(2), std::string(80, ' '));    // no title screen
}

TEST(StartUp, AMissingProjectFileIsTheFatalFileError) {
    test::TempDir dir;
    putProjectFiles();
    VirtualConsole con;
    Program program(con, {"NONE"}, makePrinterPort("printer.out"));
    try {
        // The error must come out of runProgram as an exception and not as a status. A file named
        // as an argument is never replaced by a new, empty one.
        runProgram(program);
        FAIL() << "started without NONE.WAL";
    } catch (const IoError& e) {
        EXPECT_EQ(e.code(), 2);
        EXPECT_NE(std::string(e.what()).find("NONE.WAL"), std::string::npos) << e.what();
    }
}

TEST(MainLoop, TheTitleScreenNamesTheFileAnEditorSavedUnder) {
    Started s;
    s.con.functionKey(2);
    for (int key : {kKeyEnter, kKeyEsc}) s.con.key(key);
    // The new name has eight letters like the old one and covers it completely, so no Del is
    // needed.
    s.con.type("CLIMATE2");   // over the offered VAPRWORK
    s.con.key(kKeyEnter);
    s.con.functionKey(10);
    s.con.functionKey(10);
    runMainLoop(s.program);
    EXPECT_TRUE(std::filesystem::exists("CLIMATE2.BOC"));
    EXPECT_EQ(s.program.settings.boundaryFile, "CLIMATE2.BOC");
    showTitleScreen(s.program);
    EXPECT_EQ(s.con.text(50, 13, 13), "CLIMATE2.BOC ");
}

TEST(StartUp, AFirstStartInAFolderWithoutProjectFilesStartsNewOnesAndSaysSo) {
    test::TempDir dir;
    putFile("VAPRWORK.PRM", "AD 3\r\nPR 6\r\n");
    VirtualConsole con;
    Program program(con, {}, makePrinterPort("printer.out"));
    startUp(program);
    // A new construction starts with one layer, not with none.
    EXPECT_EQ(program.project.construction.N, 1);
    showTitleScreen(program);
    EXPECT_EQ(con.line(18).substr(0, 74),
              "Not found, started new and empty: VAPRWORK.WAL, VAPRWORK.BOC, VAPRWORK.PRT");
    EXPECT_TRUE(program.notes.empty()) << "told once";

    VirtualConsole batchCon;
    // Same folder, but now with an argument. The empty project was made in memory only, so the
    // construction file is still missing, and a batch run has to fail on that.
    Program batch(batchCon, {"VAPRWORK"}, makePrinterPort("printer.out"));
    try {
        startUp(batch);
        FAIL() << "a batch run started without its construction file";
    } catch (const IoError& e) {
        EXPECT_EQ(e.code(), 2);
    }
}

// A save given up with Esc at its name: the menu comes back at once, its
// line 19 says so (once), the file is as it was and the title screen still
// names it.
TEST(MainLoop, ASaveGivenUpIsToldOnTheMenusLine19) {
    Started s;
    const std::string before = test::fileBytes("VAPRWORK.BOC");
    s.con.functionKey(2);
    s.con.key(kKeyEnter);          // VAPRWORK.BOC
    s.con.key(kKeyEnter);          // the comment asked and kept: a change all the same
    s.con.key(kKeyEnter);
    s.con.key(kKeyEsc);            // leave
    s.con.key(kKeyEsc);            // give up the save
    EXPECT_THROW(runMainLoop(s.program), OutOfKeys);
    EXPECT_EQ(s.con.text(1, 19, 80), "Not saved: VAPRWORK.BOC is as it was on disk, the changes stay in memory"
                                         + std::string(8, ' '));
    EXPECT_EQ(s.con.text(50, 13, 13), "VAPRWORK.BOC ");
    EXPECT_EQ(test::fileBytes("VAPRWORK.BOC"), before);
    showTitleScreen(s.program);
    EXPECT_EQ(s.con.line(19), std::string(80, ' '));
}
