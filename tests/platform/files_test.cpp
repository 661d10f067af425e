/*
 * Runs name matching, reading, saving and listing against real files, then checks the printer port
 * in the same surroundings. A TempDir comes first in each test, because the relative names that
 * follow are created and looked up inside it. Failures arrive as IoError, which ioCode turns into
 * a plain number for comparison. The saving tests also count directory entries, so a leftover
 * working file or a second spelling of a name shows up.
 */
#include "platform/files.h"
#include "platform/io_error.h"
#include "platform/printer_port.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include "support/file_bytes.h"

using namespace vaprix;
namespace fs = std::filesystem;

namespace {

using test::fileBytes;
using test::putFile;

// Gives 0 when the action throws nothing. An exception other than IoError passes through and fails
// the test.
int ioCode(auto&& action) {
    try {
        action();
    } catch (const IoError& e) {
        return e.code();
    }
    return 0;
}

size_t entriesIn(const fs::path& dir) {
    return static_cast<size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

} // namespace

TEST(Files, NamesMatchWithoutRegardToCaseAndBackslashReadsAsSlash) {
    test::TempDir tmp;
    fs::create_directory("Data");
    putFile("Data/wall1.wal", "x");
    // The directory and the name are both matched, and the result carries the spelling found on
    // disk.
    EXPECT_EQ(resolvePath("data\\", "WALL1.WAL"), "Data/wall1.wal");
    EXPECT_EQ(resolvePath("Data/wall1.wal"), "Data/wall1.wal");
    EXPECT_TRUE(isRegularFile("DATA\\Wall1.Wal"));
    // a name that is nowhere stays as written, slashes turned
    EXPECT_EQ(resolvePath("data\\", "NEW.WAL"), "Data/NEW.WAL");
    // An empty directory adds neither a slash nor "./" in front of the name.
    EXPECT_EQ(resolvePath("", "NEW.WAL"), "NEW.WAL");
}

TEST(Files, OnlyOrdinaryFilesCount) {
    test::TempDir tmp;
    fs::create_directory("dir.wal");
    ASSERT_EQ(::mkfifo("pipe.wal", 0600), 0);
    putFile("real.wal", "");
    EXPECT_FALSE(isRegularFile("dir.wal"));
    EXPECT_FALSE(isRegularFile("pipe.wal"));   // must not block
    EXPECT_FALSE(isRegularFile("missing.wal"));
    EXPECT_TRUE(isRegularFile("REAL.WAL"));
    // The FIFO has no writer, so an ordinary blocking open would hang here instead of giving error
    // 5.
    EXPECT_EQ(ioCode([] { readTextLines("pipe.wal"); }), 5);
    EXPECT_EQ(listFiles("", "WAL"), std::vector<std::string>{"real.wal"});
}

TEST(Files, TextLinesEndWithCrLfOrLfAndCtrlZEndsTheFile) {
    test::TempDir tmp;
    struct Case { std::string bytes; std::vector<std::string> lines; };
    // In the Ctrl-Z case the literal is split after \x1a, since a hex escape would otherwise take
    // the following c as another digit.
    const Case cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},                  // last line without its end
        {"a\r\n\r\nc", {"a", "", "c"}},        // an empty line stays
        {"a\r\nb\x1a" "c\r\n", {"a", "b"}},    // Ctrl-Z ends the file
        {"", {}},
        {"x\ry\r\n", {"x\ry"}},                // a lone CR is a character
    };
    for (const auto& c : cases) {
        putFile("t.txt", c.bytes);
        EXPECT_EQ(readTextLines("T.TXT"), c.lines) << c.bytes;
    }
}

TEST(Files, ReadingReportsDosErrorNumbers) {
    test::TempDir tmp;
    fs::create_directory("d");
    // The directory decides the number: "d" exists, so only the file is missing and the code is 2;
    // with "nodir" the path itself fails and the code is 3.
    EXPECT_EQ(ioCode([] { readTextLines("d/none.txt"); }), 2);
    EXPECT_EQ(ioCode([] { readTextLines("none.txt"); }), 2);
    EXPECT_EQ(ioCode([] { readTextLines("nodir\\none.txt"); }), 3);
    EXPECT_EQ(ioCode([] { readBinaryFile("nodir/x.fon"); }), 3);
    EXPECT_EQ(ioCode([] { readTextLines("d"); }), 5);
    try {
        readTextLines("d/none.txt");
    } catch (const IoError& e) {
        EXPECT_EQ(e.fileName(), "d/none.txt");
    }
    // The length 3 is passed because the leading NUL would otherwise end the string at once. The
    // 0x1a in the middle must come back too: Ctrl-Z ends only text files.
    putFile("f.bin", std::string("\x00\x1a\xff", 3));
    EXPECT_EQ(readBinaryFile("F.BIN"), (std::vector<std::uint8_t>{0x00, 0x1a, 0xff}));
}

TEST(Files, SavedFileReplacesTheOldOneOnlyWhenComplete) {
    test::TempDir tmp;
    putFile("WALL1.WAL", "old");
    {
        SafeFileWriter w("wall1.wal");   // the existing file is replaced, not a second one made
        w.writeLine("C1 new");
        // Until commit a reader still finds the old contents, although a line has already been
        // written.
        EXPECT_EQ(fileBytes("WALL1.WAL"), "old");
        w.commit();
    }
    EXPECT_EQ(fileBytes("WALL1.WAL"), "C1 new\r\n");
    // One entry means that no working file is left and that "wall1.wal" was not created beside
    // "WALL1.WAL".
    EXPECT_EQ(entriesIn(tmp.path()), 1u);
    {
        SafeFileWriter w("WALL1.WAL");
        w.write("partial");
        // destroyed without commit: a failed save
    }
    EXPECT_EQ(fileBytes("WALL1.WAL"), "C1 new\r\n");
    EXPECT_EQ(entriesIn(tmp.path()), 1u);
}

TEST(Files, AnExactNameIsSavedUnderThatNameBesideAnotherCase) {
    test::TempDir tmp;
    putFile("RUN.PDF", "old");
    // The ExactName tag switches off the case matching that would make this save replace RUN.PDF.
    SafeFileWriter w("run.pdf", SafeFileWriter::ExactName{});
    w.write("new");
    w.commit();
    EXPECT_EQ(fileBytes("RUN.PDF"), "old");
    EXPECT_EQ(fileBytes("run.pdf"), "new");
}

TEST(Files, SavingRefusesReadOnlyFilesAndMissingDirectories) {
    test::TempDir tmp;
    putFile("ro.wal", "keep");
    fs::permissions("ro.wal", fs::perms::owner_read | fs::perms::group_read);
    // The constructor itself throws, so a refused save is known before any output is produced.
    EXPECT_EQ(ioCode([] { SafeFileWriter w("ro.wal"); }), 5);
    EXPECT_EQ(fileBytes("ro.wal"), "keep");
    EXPECT_EQ(ioCode([] { SafeFileWriter w("nodir/x.wal"); }), 3);
    fs::create_directory("sub.wal");
    EXPECT_EQ(ioCode([] { SafeFileWriter w("sub.wal"); }), 5);
    // Just ro.wal and sub.wal: the three refused saves left nothing behind.
    EXPECT_EQ(entriesIn(tmp.path()), 2u);
}

TEST(Files, FullDiskIsAWriteErrorAndTheOldFileStays) {
    test::TempDir tmp;
    putFile("big.wal", "old contents");
    // A file-size limit stands in for a full disk: writes beyond it fail.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, a write past the limit returns an error; by default the signal would
    // end the test program.
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    // Only the soft limit is lowered. The hard limit stays, so the old value can be set again
    // without privileges.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    int code = ioCode([] {
        SafeFileWriter w("big.wal");
        // 10000 bytes exceed the 4096 allowed. Write and commit share one ioCode call, so the
        // error counts whichever of them meets it.
        w.write(std::string(10000, 'x'));
        w.commit();
    });
    // Limit and handler are process-wide, so they are put back before the checks, whose failure
    // messages may themselves go to a file.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(code, 101);
    EXPECT_EQ(fileBytes("big.wal"), "old contents");
    EXPECT_EQ(entriesIn(tmp.path()), 1u);
}

TEST(Files, ListingByExtensionIgnoresCaseAndIsSorted) {
    test::TempDir tmp;
    fs::create_directory("d");
    // "wal" has no extension and "nowal.walx" merely starts with the right one; neither may be
    // listed.
    for (auto n : {"b.WAL", "a.wal", "c.Wal", "x.boc", "wal", "nowal.walx"}) putFile(std::string("d/") + n, "");
    EXPECT_EQ(listFiles("D\\", "WAL"), (std::vector<std::string>{"a.wal", "b.WAL", "c.Wal"}));
    // The extension may also be given as a pattern with "*." in front.
    EXPECT_EQ(listFiles("d/", "*.boc"), std::vector<std::string>{"x.boc"});
    EXPECT_TRUE(listFiles("missing\\", "WAL").empty());
}

TEST(Files, ProgramFilesAreFoundHereFirstThenInTheDataDirectory) {
    test::TempDir tmp;
    fs::create_directory("share");
    putFile("share/vaprmess.txt", "shared");
    setenv("VAPRIX_DATA_DIR", "share", 1);
    EXPECT_EQ(fileBytes(findProgramFile("VAPRMESS.TXT")), "shared");
    putFile("vaprmess.txt", "local");
    // The variable is still set, so this shows the local file winning over the shared one.
    EXPECT_EQ(findProgramFile("vaprmess.txt"), "vaprmess.txt");
    unsetenv("VAPRIX_DATA_DIR");
    EXPECT_EQ(findProgramFile("no-such-file.xyz"), "no-such-file.xyz");
}

// Both ports hold the same file, so each write has to land at its current end before the other
// port writes.
TEST(PrinterPort, AppendsToTheNamedFileInOrder) {
    test::TempDir tmp;
    putFile("printer.out", "before|");
    auto port = makePrinterPort("printer.out");
    auto second = makePrinterPort("printer.out");
    EXPECT_TRUE(port->ready());
    EXPECT_TRUE(port->write(std::string("\x1b" "E\x00", 3)));
    EXPECT_TRUE(second->write("\f"));
    EXPECT_TRUE(port->write("end"));
    // 7 bytes were there before, then come 3, 1 and 3, which makes 14 with the NUL counted.
    EXPECT_EQ(fileBytes("printer.out"), std::string("before|\x1b" "E\x00\fend", 14));
}

TEST(PrinterPort, DefaultsToLpt1PrnAndPipesToACommand) {
    test::TempDir tmp;
    unsetenv("VAPRIX_PRINTER");
    auto port = makePrinterPort();
    EXPECT_FALSE(fs::exists("LPT1.PRN"));    // opened on first use only
    EXPECT_TRUE(port->write("x"));
    EXPECT_EQ(fileBytes("LPT1.PRN"), "x");

    setenv("VAPRIX_PRINTER", "|cat > piped.out", 1);
    {
        // The pipe's port is destroyed before piped.out is read; its end closes the pipe and lets
        // cat finish the file.
        auto pipe = makePrinterPort();
        EXPECT_TRUE(pipe->write("page"));
    }
    unsetenv("VAPRIX_PRINTER");
    EXPECT_EQ(fileBytes("piped.out"), "page");

    // Making a port for an impossible path does not fail; ready and write report it.
    auto bad = makePrinterPort("nodir/printer.out");
    EXPECT_FALSE(bad->ready());
    EXPECT_FALSE(bad->write("x"));
}
