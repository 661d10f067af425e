/*
 * Checks saving and loading of constructions, boundary conditions and report headings against real
 * files in a scratch folder. Each test makes a TempDir first, so the relative names that follow
 * land in it and directory counts start from nothing. Writers answer with a SaveResult that also
 * carries path and reason, while readers throw IoError, which ioCode turns into a number. The
 * later tests follow the source record that a read fills in and a save compares with the file on
 * disk before replacing it.
 */
#include "model/boundary_file.h"
#include "model/construction_file.h"
#include "model/derive.h"
#include "model/heading_file.h"
#include "platform/io_error.h"
#include "ui/messages.h"
#include "support/temp_dir.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <unistd.h>
#include <gtest/gtest.h>
#include "support/file_bytes.h"

namespace vaprix {
namespace {

using test::fileBytes;
using test::putFile;

namespace fs = std::filesystem;

// Only the two texts needed here are filled: newConstruction takes the names on the BL and BR
// lines from them.
MessageTable messages() {
    MessageTable m;
    m.at(114) = "Inside";
    m.at(115) = "Outside";
    return m;
}

// A wall with one layer whose remaining values come from newConstruction. Moisture values that are
// not set stay at -1000, which is what the expected LA line shows.
Construction brickWall() {
    Construction c;
    newConstruction(c, messages());
    c.comment = "Brick";
    c.layerNames[1] = "Brick";
    c.layers[1].DI = 0.2;
    c.layers[1].LA = 0.9;
    c.layers[1].MU = 8;
    c.layers[1].CP = 0;
    return c;
}

// Returns 0 when nothing was thrown, so expecting a code also fails if the call succeeds. The text
// in what is then left as it was, and exceptions of other types pass through to the test.
int ioCode(const std::function<void()>& f, std::string* what = nullptr) {
    try {
        f();
    } catch (const IoError& e) {
        if (what) *what = e.what();
        return e.code();
    }
    return 0;
}

TEST(ProjectFiles, SavedFilesHaveDosLineEnds) {
    test::TempDir tmp;
    fs::create_directory("walls");
    ASSERT_EQ(writeConstruction("walls\\", "WALL1.WAL", brickWall()), SaveResult::Saved);
    // The comparison is byte for byte, column widths included. CP is 0 and overflows its two
    // columns, so it appears as 0.0E+00 and pushes the rest of the line to the right.
    EXPECT_EQ(fileBytes("walls/WALL1.WAL"),
              "C1           Brick\r\n"
              "BL          Inside      23.0  0.001400\r\n"
              "LA           Brick    0.2000    0.9000        8.0 0.0E+00 -1000 -1000 -1000\r\n"
              "BR         Outside       8.0  0.008400\r\n");

    ReportHeading h;
    // Index 3 comes out as the first of six lines; the five empty ones still get their own CR LF.
    h.lines[3] = "Office";
    ASSERT_EQ(writeReportHeading("", "X.PRT", h), SaveResult::Saved);
    EXPECT_EQ(fileBytes("X.PRT"), "Office\r\n\r\n\r\n\r\n\r\n\r\n");
}

TEST(ProjectFiles, ReadLowerCaseNamesAndUnixLineEnds) {
    test::TempDir tmp;
    fs::create_directory("bc");
    // One BC line gives P = 1. Its last number, 1300, must still stand in p2 after the humidity
    // has been recomputed.
    putFile("bc/winter.boc", "C1 Winter\nNC   2\nNS  10\nBC         January   31.0000     2.0     560    20.0    1300\n");
    BoundaryConditions b;
    readBoundaryConditions("bc/", "WINTER.BOC", b);
    recomputeHumidityAfterLoad(b);
    EXPECT_EQ(b.comment, "Winter");
    EXPECT_EQ(b.NC, 2);
    EXPECT_EQ(b.NS, 10);
    EXPECT_EQ(b.P, 1);
    EXPECT_EQ(b.periods[1].name, "January");
    EXPECT_EQ(b.periods[1].p2, 1300);

    // The Ctrl-Z ends the text, so the bytes after it must not be taken for another line. The four
    // numbers after 8.0 begin with CP, and the third of them is WM.
    putFile("wall.wal", "C1 w\nLA           Brick    0.2000    0.9000        8.0 1 20 200 -1000\n\x1a" "garbage");
    Construction c = brickWall();
    readConstruction("", "WALL.WAL", c);
    EXPECT_EQ(c.N, 1);
    EXPECT_EQ(c.layers[1].WM, 200);
}

TEST(ProjectFiles, MissingFileAndBadNumberNameTheFile) {
    test::TempDir tmp;
    Construction c = brickWall();
    std::string what;
    EXPECT_EQ(ioCode([&] { readConstruction("./", "NONE.WAL", c); }, &what), 2);
    EXPECT_NE(what.find("NONE.WAL"), std::string::npos) << what;
    ReportHeading h;
    EXPECT_EQ(ioCode([&] { readReportHeading("", "NONE.PRT", h); }), 2);

    // The file is there and opens, but x is no number, so the code differs from the 2 of a missing
    // file. The message must name the file in both cases.
    putFile("BAD.BOC", "NC x\r\n");
    BoundaryConditions b;
    EXPECT_EQ(ioCode([&] { readBoundaryConditions("", "BAD.BOC", b); }, &what), 106);
    EXPECT_NE(what.find("BAD.BOC"), std::string::npos) << what;
}

TEST(ProjectFiles, SaveThatCannotCreateSaysSoWithTheFileAndWhyAndKeepsTheOldFile) {
    test::TempDir tmp;
    putFile("OLD.WAL", "old contents");
    // The folder stays writable, so a rename over this file would succeed; the writer has to look
    // at the file itself. Unlike the locked folder, this case is expected to be refused for root
    // as well.
    fs::permissions("OLD.WAL", fs::perms::owner_read);
    putFile("plain", "a file, not a folder");
    fs::create_directory("locked");
    // Names in the folder can still be looked up, but no file can be created there.
    fs::permissions("locked", fs::perms::owner_read | fs::perms::owner_exec);
    struct Case {
        const char* directory;
        const char* name;
        std::string path, reason;
    } cases[] = {
        {"", "OLD.WAL", "OLD.WAL", "the file is read-only"},
        {"missing/", "X.WAL", "missing/X.WAL", "No such file or directory"},
        {"plain\\", "X.WAL", "plain/X.WAL", "Not a directory"},
        {"locked/", "X.WAL", "locked/X.WAL", "Permission denied"},
    };
    for (const Case& c : cases) {
        if (c.path == "locked/X.WAL" && geteuid() == 0) continue;   // permissions do not bind root
        const SaveResult saved = writeConstruction(c.directory, c.name, brickWall());
        EXPECT_EQ(saved, SaveResult::CannotCreate) << c.path;
        // The path is reported with slashes, even where the directory was given with a backslash.
        EXPECT_EQ(saved.path, c.path);
        EXPECT_EQ(saved.reason, c.reason) << c.path;
    }
    EXPECT_EQ(fileBytes("OLD.WAL"), "old contents");
    fs::permissions("locked", fs::perms::owner_all);
}

TEST(ProjectFiles, SaveOntoAFullDiskSaysWriteFailedAndKeepsTheOldFile) {
    test::TempDir tmp;
    putFile("OLD.WAL", "old contents");
    // A wall with one layer takes only 20 + 40 + 77 + 40 = 177 bytes and would fit under the limit
    // of 512, so every layer is filled.
    Construction big = brickWall();
    big.N = kMaxLayers;
    for (int i = 2; i <= kMaxLayers; ++i) big.layers[i] = big.layers[1];
    // a file-size limit stands in for a full disk
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    // Only the soft limit is lowered, so the old value can be set again without privileges. With
    // SIGXFSZ ignored, a write past the limit fails with an error instead of ending the process.
    small.rlim_cur = 512;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    SaveResult saved = writeConstruction("", "OLD.WAL", big);
    // The limit holds for the whole process, test output included, so it is lifted before anything
    // is checked.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(saved, SaveResult::WriteFailed);
    EXPECT_EQ(saved.reason, "File too large");
    EXPECT_EQ(fileBytes("OLD.WAL"), "old contents");
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp.path()), fs::directory_iterator()), 1)
        << "no temporary file left behind";
    EXPECT_EQ(big.N, kMaxLayers) << "data in memory unchanged";
}

} // namespace
} // namespace vaprix

namespace vaprix {
namespace {

TEST(ProjectFiles, ASymlinkedProjectFileIsSavedThroughTheLink) {
    test::TempDir tmp;
    fs::create_directories("walls");
    fs::create_directories("library");
    putFile("library/WALL1.WAL", "old contents");
    // A relative target counts from the folder of the link, here walls, and not from the current
    // folder.
    fs::create_symlink("../library/WALL1.WAL", "walls/WALL1.WAL");
    ASSERT_EQ(writeConstruction("walls/", "WALL1.WAL", brickWall()), SaveResult::Saved);
    EXPECT_TRUE(fs::is_symlink("walls/WALL1.WAL"));
    EXPECT_EQ(fileBytes("library/WALL1.WAL").substr(0, 20), "C1           Brick\r\n");
    Construction back;
    readConstruction("walls/", "WALL1.WAL", back);
    // The name comes back as its full field of 15 characters, padded on the left, not as the bare
    // "Brick" that was saved.
    EXPECT_EQ(back.layerNames[1], "          Brick");
}

// Another program (another VAPRIX in the same folder) saves the file
// between the read and the save: by replacing it as this system does, or by
// writing it over in place.
TEST(ProjectFiles, AFileSavedBySomeoneElseSinceItWasReadIsReplacedOnlyWhenAskedTo) {
    // The lambdas capture nothing, so they fit a plain function pointer. The first one writes the
    // very bytes that were read, so neither size nor contents can give the change away.
    struct Case {
        const char* what;
        void (*other)();
    } cases[] = {
        {"replaced, the same size", [] { ASSERT_EQ(writeConstruction("", "WALL1.WAL", brickWall()), SaveResult::Saved); }},
        {"written over in place, longer", [] { std::ofstream("WALL1.WAL", std::ios::app) << "C1 more\r\n"; }},
        {"removed and made again", [] { fs::remove("WALL1.WAL"); putFile("WALL1.WAL", "made again\r\n"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir tmp;
        ASSERT_EQ(writeConstruction("", "WALL1.WAL", brickWall()), SaveResult::Saved);
        Construction mine;
        readConstruction("", "wall1.wal", mine);
        // The source holds the name as found on disk, not the lower-case spelling asked for.
        EXPECT_EQ(mine.source.path, "WALL1.WAL");
        // Makes this copy differ from the other program's file even in the first case, so that the
        // forced save below visibly changes the bytes.
        mine.layers[1].DI = 0.3;
        c.other();
        const std::string theirs = fileBytes("WALL1.WAL");
        const SaveResult refused = writeConstruction("", "WALL1.WAL", mine, &mine.source);
        EXPECT_EQ(refused, SaveResult::ChangedSinceRead);
        EXPECT_EQ(refused.path, "WALL1.WAL");
        EXPECT_EQ(fileBytes("WALL1.WAL"), theirs);
        EXPECT_EQ(std::distance(fs::directory_iterator(tmp.path()), fs::directory_iterator()), 1)
            << "no temporary file left behind";

        EXPECT_EQ(writeConstruction("", "WALL1.WAL", mine, &mine.source, Overwrite::Always), SaveResult::Saved);
        EXPECT_NE(fileBytes("WALL1.WAL"), theirs);
        // the file written is now the one read: saving again asks nothing
        EXPECT_EQ(writeConstruction("", "WALL1.WAL", mine, &mine.source), SaveResult::Saved);
    }
}

TEST(ProjectFiles, WhatIsNotTheFileThatWasReadIsSavedAsBefore) {
    test::TempDir tmp;
    ASSERT_EQ(writeConstruction("", "WALL1.WAL", brickWall()), SaveResult::Saved);
    Construction mine;
    readConstruction("", "WALL1.WAL", mine);
    // saved under another name that is there: the user chose to replace it
    putFile("OTHER.WAL", "other");
    // OTHER.WAL is not the path in the source, so its being there does not count as a change. The
    // save then makes it the new source, which is why WALL1.WAL is read again before the next
    // step.
    EXPECT_EQ(writeConstruction("", "OTHER.WAL", mine, &mine.source), SaveResult::Saved);
    EXPECT_EQ(mine.source.path, "OTHER.WAL");
    // removed since it was read: nothing is lost by writing it
    readConstruction("", "WALL1.WAL", mine);
    fs::remove("WALL1.WAL");
    EXPECT_EQ(writeConstruction("", "WALL1.WAL", mine, &mine.source), SaveResult::Saved);
    // a new file that someone else made meanwhile is theirs
    Construction fresh = brickWall();
    // Records that no file of this name exists yet. A file that turns up later is therefore a
    // change, unlike OTHER.WAL, for which no such record was held.
    fresh.source = sourceAsItStands("", "NEW.WAL");
    EXPECT_FALSE(fresh.source.stamp.exists);
    putFile("NEW.WAL", "theirs");
    EXPECT_EQ(writeConstruction("", "NEW.WAL", fresh, &fresh.source), SaveResult::ChangedSinceRead);
    EXPECT_EQ(fileBytes("NEW.WAL"), "theirs");
}

} // namespace
} // namespace vaprix
