/*
 * Exercises the file layer on a real directory tree: finding names whatever their case, reading
 * text and binary files, replacing files safely and sending bytes to the printer port. Failures
 * come as IoError with DOS-style numbers, which ioCode makes comparable. A SafeFileWriter resolves
 * and checks its target when constructed, changes it only at commit and drops its temporary file
 * when destroyed. The tests therefore put writers in a block of their own and count directory
 * entries afterwards. Each test works in a fresh TempDir, to which the relative names refer.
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
#include <unistd.h>
#include "support/file_bytes.h"

using namespace vaprix;
namespace fs = std::filesystem;

namespace {

using test::fileBytes;
using test::putFile;

// Gives 0 when the action throws nothing, so a test that expects a code also notices a missing
// error. Exceptions other than IoError are not caught.
int ioCode(auto&& action) {
    try {
        action();
    } catch (const IoError& e) {
        return e.code();
    }
    return 0;
}

// Counts files, folders and links directly in dir, without going into subfolders. A leftover
// temporary file shows up as one entry too many.
size_t entriesIn(const fs::path& dir) {
    return static_cast<size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

} // namespace

TEST(Files, NamesMatchWithoutRegardToCaseAndBackslashReadsAsSlash) {
    test::TempDir tmp;
    fs::create_directory("Data");
    putFile("Data/wall1.wal", "x");
    EXPECT_EQ(resolvePath("data\\", "WALL1.WAL"), "Data/wall1.wal");
    EXPECT_EQ(resolvePath("Data/wall1.wal"), "Data/wall1.wal");
    EXPECT_TRUE(isRegularFile("DATA\\Wall1.Wal"));
    // a name that is nowhere stays as written, slashes turned
    EXPECT_EQ(resolvePath("data\\", "NEW.WAL"), "Data/NEW.WAL");
    EXPECT_EQ(resolvePath("", "NEW.WAL"), "NEW.WAL");
    // every level matched in turn, the last name too; below a folder that
    // is not there, the rest stays as written
    fs::create_directories("Data/Sub");
    putFile("Data/Sub/File.txt", "x");
    EXPECT_EQ(resolvePath("DATA/sub/FILE.TXT"), "Data/Sub/File.txt");
    EXPECT_EQ(resolvePath("data"), "Data");
    EXPECT_EQ(resolvePath("nowhere/data/sub/"), "nowhere/data/sub/");
    // Matching stops at the first level that is missing: DATA becomes Data, but SUB keeps its case
    // although Data/Sub exists.
    EXPECT_EQ(resolvePath("DATA/nowhere/SUB"), "Data/nowhere/SUB");
}

TEST(Files, OnlyOrdinaryFilesCount) {
    test::TempDir tmp;
    fs::create_directory("dir.wal");
    // The pipe and the folder both carry the .wal ending, so the listing below has to leave them
    // out by their kind and not by their name.
    ASSERT_EQ(::mkfifo("pipe.wal", 0600), 0);
    putFile("real.wal", "");
    EXPECT_FALSE(isRegularFile("dir.wal"));
    EXPECT_FALSE(isRegularFile("pipe.wal"));   // must not block
    EXPECT_FALSE(isRegularFile("missing.wal"));
    EXPECT_TRUE(isRegularFile("REAL.WAL"));
    EXPECT_EQ(ioCode([] { readTextLines("pipe.wal"); }), 5);
    EXPECT_EQ(listFiles("", "WAL"), std::vector<std::string>{"real.wal"});
}

TEST(Files, TextLinesEndWithCrLfOrLfAndCtrlZEndsTheFile) {
    test::TempDir tmp;
    struct Case { std::string bytes; std::vector<std::string> lines; };
    // The literal is split after \x1a because the c that follows is a hex digit and would
    // otherwise be read as part of the escape.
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
    EXPECT_EQ(ioCode([] { readTextLines("d/none.txt"); }), 2);
    EXPECT_EQ(ioCode([] { readTextLines("none.txt"); }), 2);
    // 3 means that the folder is missing, 2 that the folder is there but the file is not. Callers
    // can tell the two apart by the number alone.
    EXPECT_EQ(ioCode([] { readTextLines("nodir\\none.txt"); }), 3);
    EXPECT_EQ(ioCode([] { readBinaryFile("nodir/x.fon"); }), 3);
    // A directory exists but cannot be read as a file, so it gives 5 and not 2.
    EXPECT_EQ(ioCode([] { readTextLines("d"); }), 5);
    try {
        // That this name throws is already checked above; here only the file name carried by the
        // error matters.
        readTextLines("d/none.txt");
    } catch (const IoError& e) {
        EXPECT_EQ(e.fileName(), "d/none.txt");
    }
    // The length is given because the zero byte would end the string at once. In a binary read 1Ah
    // is an ordinary byte and does not end the file.
    putFile("f.bin", std::string("\x00\x1a\xff", 3));
    EXPECT_EQ(readBinaryFile("F.BIN"), (std::vector<std::uint8_t>{0x00, 0x1a, 0xff}));
}

TEST(Files, ASaveThroughASymbolicLinkReplacesItsTarget) {
    test::TempDir tmp;
    fs::create_directories("shared/sub");
    putFile("shared/sub/VAPRWORK.PRM", "old");
    fs::create_symlink("shared/link.prm", "VAPRWORK.PRM");       // a chain, relative links
    // This target counts from shared, where the link lies, so the chain ends at
    // shared/sub/VAPRWORK.PRM.
    fs::create_symlink("sub/VAPRWORK.PRM", "shared/link.prm");
    {
        SafeFileWriter w("VAPRWORK.PRM");
        w.writeLine("AD 1");
        w.commit();
    }
    EXPECT_TRUE(fs::is_symlink("VAPRWORK.PRM"));
    EXPECT_TRUE(fs::is_symlink("shared/link.prm"));
    // Both links survive because the rename happens at the end of the chain. Renaming onto the
    // first name would have put a plain file in place of the link.
    EXPECT_EQ(fileBytes("shared/sub/VAPRWORK.PRM"), "AD 1\r\n");
    EXPECT_EQ(entriesIn("shared/sub"), 1u);   // no temporary file left beside the target
    // Only the link and the folder shared: the temporary file was not left beside the link either.
    EXPECT_EQ(entriesIn("."), 2u);

    // a link to nothing yet: the save makes its target
    fs::create_symlink("shared/sub/NEW.WAL", "NEW.WAL");
    {
        SafeFileWriter w("NEW.WAL");
        w.write("x");
        w.commit();
    }
    EXPECT_TRUE(fs::is_symlink("NEW.WAL"));
    EXPECT_EQ(fileBytes("shared/sub/NEW.WAL"), "x");

    // a link round in a circle names no file
    fs::create_symlink("LOOP.WAL", "LOOP.WAL");
    // The code is that of a missing path, and it comes from the constructor, before anything is
    // written.
    EXPECT_EQ(ioCode([] { SafeFileWriter w("LOOP.WAL"); }), 3);
}

TEST(Files, ASaveNeverFollowsALinkIntoADirectoryThatCannotBeWritten) {
    test::TempDir tmp;
    // the kernel's own directory takes no file, not even from root
    if (fs::is_directory("/sys")) {
        fs::create_symlink("/sys/VAPRWORK.WAL", "SYS.WAL");
        // The current folder is writable, so replacing the link itself would have worked.
        // Expecting 5 rules out that way round, and the link must still be one afterwards.
        EXPECT_EQ(ioCode([] { SafeFileWriter w("SYS.WAL"); }), 5);
        EXPECT_TRUE(fs::is_symlink("SYS.WAL"));
    }
    // Stands after the /sys part so that root still runs that one.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes in any ordinary directory";
    fs::create_directory("locked");
    putFile("locked/WALL.WAL", "old");
    fs::create_symlink("locked/WALL.WAL", "WALL.WAL");
    fs::permissions("locked", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(ioCode([] { SafeFileWriter w("WALL.WAL"); }), 5);
    // Without write permission on the folder the file in it could not be removed, so it is given
    // back before the scratch folder is cleared away.
    fs::permissions("locked", fs::perms::owner_all);
    EXPECT_EQ(fileBytes("locked/WALL.WAL"), "old");
    EXPECT_TRUE(fs::is_symlink("WALL.WAL"));
    EXPECT_EQ(entriesIn("locked"), 1u);
}

TEST(Files, AFileLargerThanTheLimitIsRefusedUnread) {
    test::TempDir tmp;
    // sparse: refused from its size, before a byte of it is read
    { std::ofstream("HUGE.WAL"); }
    // The suffix ull matters: 3 << 30 is 3221225472, more than a 32-bit int holds.
    fs::resize_file("HUGE.WAL", 3ull << 30);
    try {
        readTextLines("huge.wal");
        FAIL() << "a 3 GB file was read";
    } catch (const IoError& e) {
        EXPECT_EQ(e.code(), 100);
        // The error names the file as it is spelled on disk, not as it was asked for.
        EXPECT_EQ(e.fileName(), "HUGE.WAL");
        EXPECT_NE(std::string(e.what()).find("larger than 4 MB"), std::string::npos) << e.what();
    }
    EXPECT_EQ(ioCode([] { readBinaryFile("HUGE.WAL"); }), 100);
    // the start of it can be read all the same (the font takes its first record)
    EXPECT_EQ(readFileStart("HUGE.WAL", 2048), std::vector<std::uint8_t>(2048, 0));

    { std::ofstream("LIMIT.TXT"); }
    // The limit itself is still allowed and one byte more is not. The file holds only zero bytes
    // and no line end, hence a single line.
    fs::resize_file("LIMIT.TXT", kMaxFileBytes);
    EXPECT_EQ(readTextLines("LIMIT.TXT").size(), 1u);
    fs::resize_file("LIMIT.TXT", kMaxFileBytes + 1);
    EXPECT_EQ(ioCode([] { readTextLines("LIMIT.TXT"); }), 100);
}

TEST(Files, AFifoOrADeviceIsRefusedWithoutBeingOpened) {
    test::TempDir tmp;
    ASSERT_EQ(::mkfifo("pipe.txt", 0600), 0);
    // opening a FIFO without a writer would wait for ever
    EXPECT_EQ(ioCode([] { readTextLines("pipe.txt"); }), 5);
    // Reading just the start is exempt from the size limit but not from the check for ordinary
    // files.
    EXPECT_EQ(ioCode([] { readFileStart("pipe.txt", 2048); }), 5);
    // This device never comes to an end, so a read up to its end would not return.
    EXPECT_EQ(ioCode([] { readTextLines("/dev/zero"); }), 5);
}

TEST(Files, SavedFileReplacesTheOldOneOnlyWhenComplete) {
    test::TempDir tmp;
    putFile("WALL1.WAL", "old");
    {
        SafeFileWriter w("wall1.wal");   // the existing file is replaced, not a second one made
        w.writeLine("C1 new");
        // What was written so far sits in a separate file; until commit, readers keep seeing the
        // old contents.
        EXPECT_EQ(fileBytes("WALL1.WAL"), "old");
        w.commit();
    }
    EXPECT_EQ(fileBytes("WALL1.WAL"), "C1 new\r\n");
    EXPECT_EQ(entriesIn(tmp.path()), 1u);
    {
        SafeFileWriter w("WALL1.WAL");
        w.write("partial");
        // destroyed without commit: a failed save
    }
    EXPECT_EQ(fileBytes("WALL1.WAL"), "C1 new\r\n");
    // The destructor has removed the temporary file of the save that was given up.
    EXPECT_EQ(entriesIn(tmp.path()), 1u);
}

TEST(Files, AnExactNameIsSavedUnderThatNameBesideAnotherCase) {
    test::TempDir tmp;
    putFile("RUN.PDF", "old");
    // Without the tag the name would be matched to RUN.PDF and that file replaced, as happens to
    // WALL1.WAL in the test above.
    SafeFileWriter w("run.pdf", SafeFileWriter::ExactName{});
    w.write("new");
    w.commit();
    EXPECT_EQ(fileBytes("RUN.PDF"), "old");
    EXPECT_EQ(fileBytes("run.pdf"), "new");
}

TEST(Files, SavingRefusesReadOnlyFilesAndMissingDirectories) {
    test::TempDir tmp;
    putFile("ro.wal", "keep");
    // The folder allows a rename over this file, so the refusal depends on the writer checking the
    // permissions of the file it would replace.
    fs::permissions("ro.wal", fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(ioCode([] { SafeFileWriter w("ro.wal"); }), 5);
    EXPECT_EQ(fileBytes("ro.wal"), "keep");
    EXPECT_EQ(ioCode([] { SafeFileWriter w("nodir/x.wal"); }), 3);
    fs::create_directory("sub.wal");
    EXPECT_EQ(ioCode([] { SafeFileWriter w("sub.wal"); }), 5);
    // Just ro.wal and sub.wal: a constructor that throws leaves no temporary file, although no
    // destructor runs for that writer.
    EXPECT_EQ(entriesIn(tmp.path()), 2u);
}

TEST(Files, FullDiskIsAWriteErrorAndTheOldFileStays) {
    test::TempDir tmp;
    putFile("big.wal", "old contents");
    // A file-size limit stands in for a full disk: writes beyond it fail.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The writer lives inside the lambda, so it is destroyed and its temporary file gone before
    // the entries are counted. The 10000 bytes exceed the limit of 4096, and it does not matter
    // whether write or commit reports it.
    int code = ioCode([] {
        SafeFileWriter w("big.wal");
        w.write(std::string(10000, 'x'));
        w.commit();
    });
    // Put back before the checks, since the limit would also cut off output that the test program
    // writes to a file.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(code, 101);
    EXPECT_EQ(fileBytes("big.wal"), "old contents");
    EXPECT_EQ(entriesIn(tmp.path()), 1u);
}

// Files put in place together: when one cannot be renamed into place (here a
// folder has been put where it goes), those renamed before it are put back as
// they were, a new one removed again; nothing of the attempt is left.
TEST(Files, FilesPutInPlaceTogetherAllChangeOrNone) {
    test::TempDir tmp;
    putFile("a.csv", "old a");
    putFile("c.csv", "old c");
    putFile("stale.csv", "old stale");
    {
        // All four are opened before b.csv becomes a folder, because a constructor refuses a
        // folder with 5 and the commit would never be reached.
        SafeFileWriter fresh("new.csv"), a("a.csv"), b("b.csv"), c("c.csv");
        for (SafeFileWriter* w : {&fresh, &a, &b, &c}) w->write("new");
        fs::create_directory("b.csv");
        // b stands third, so new.csv and a.csv come before the failure and have to be undone.
        // stale.csv is on the list for removal but may go only once the whole set is in place.
        EXPECT_EQ(ioCode([&] { commitTogether({&fresh, &a, &b, &c}, ".lock", {"stale.csv"}); }), 101);
    }
    EXPECT_EQ(fileBytes("a.csv"), "old a");
    EXPECT_EQ(fileBytes("c.csv"), "old c");
    EXPECT_EQ(fileBytes("stale.csv"), "old stale");
    EXPECT_FALSE(fs::exists("new.csv"));
    EXPECT_TRUE(fs::is_directory("b.csv"));
    EXPECT_EQ(entriesIn(tmp.path()), 5u) << "a.csv, b.csv, c.csv, stale.csv and .lock only";

    // all in place: the file of the set that this writing does not make is gone
    fs::remove("b.csv");
    {
        SafeFileWriter a("a.csv"), b("b.csv");
        for (SafeFileWriter* w : {&a, &b}) w->write("new");
        // A listed name that does not exist, like missing.csv, is no error. c.csv belonged to the
        // earlier set and is not written this time, so it goes too.
        commitTogether({&a, &b}, ".lock", {"stale.csv", "c.csv", "missing.csv"});
    }
    EXPECT_EQ(fileBytes("a.csv"), "new");
    EXPECT_EQ(fileBytes("b.csv"), "new");
    EXPECT_FALSE(fs::exists("stale.csv"));
    EXPECT_FALSE(fs::exists("c.csv"));
    // a.csv, b.csv and .lock; the lock file stays after a successful commit as well.
    EXPECT_EQ(entriesIn(tmp.path()), 3u);
}

TEST(Files, ListingByExtensionIgnoresCaseAndIsSorted) {
    test::TempDir tmp;
    fs::create_directory("d");
    // The last two names are near misses: wal has no dot, and walx only begins with the extension.
    for (auto n : {"b.WAL", "a.wal", "c.Wal", "x.boc", "wal", "nowal.walx"}) putFile(std::string("d/") + n, "");
    EXPECT_EQ(listFiles("D\\", "WAL"), (std::vector<std::string>{"a.wal", "b.WAL", "c.Wal"}));
    // The extension may also be given as a pattern with star and dot.
    EXPECT_EQ(listFiles("d/", "*.boc"), std::vector<std::string>{"x.boc"});
    // A missing folder gives an empty list, not an IoError as reading from it would.
    EXPECT_TRUE(listFiles("missing\\", "WAL").empty());
}

TEST(Files, ProgramFilesAreFoundHereFirstThenInTheDataDirectory) {
    test::TempDir tmp;
    fs::create_directory("share");
    putFile("share/vaprmess.txt", "shared");
    setenv("VAPRIX_DATA_DIR", "share", 1);
    EXPECT_EQ(fileBytes(findProgramFile("VAPRMESS.TXT")), "shared");
    // The variable is still set, so this shows that the copy in the current folder wins over the
    // shared one.
    putFile("vaprmess.txt", "local");
    EXPECT_EQ(findProgramFile("vaprmess.txt"), "vaprmess.txt");
    unsetenv("VAPRIX_DATA_DIR");
    // A name found nowhere comes back unchanged, which leaves it to the later opening to report
    // the missing file.
    EXPECT_EQ(findProgramFile("no-such-file.xyz"), "no-such-file.xyz");
}

TEST(PrinterPort, AppendsToTheNamedFileInOrder) {
    test::TempDir tmp;
    putFile("printer.out", "before|");
    auto port = makePrinterPort("printer.out");
    // Two ports on the same file must not overwrite each other: each write goes to the current end
    // of the file and behind what was there before.
    auto second = makePrinterPort("printer.out");
    EXPECT_TRUE(port->ready());
    // The literal is split because E is a hex digit, and the length 3 keeps the zero byte at the
    // end.
    EXPECT_TRUE(port->write(std::string("\x1b" "E\x00", 3)));
    EXPECT_TRUE(second->write("\f"));
    EXPECT_TRUE(port->write("end"));
    // Both ports are still open here, so the bytes must have reached the file with each write and
    // not wait for a port to close. The 14 bytes are 7 + 3 + 1 + 3.
    EXPECT_EQ(fileBytes("printer.out"), std::string("before|\x1b" "E\x00\fend", 14));
}

TEST(PrinterPort, DefaultsToLpt1PrnAndPipesToACommand) {
    test::TempDir tmp;
    // A setting from the environment of the test run would otherwise send the output elsewhere.
    unsetenv("VAPRIX_PRINTER");
    auto port = makePrinterPort();
    EXPECT_FALSE(fs::exists("LPT1.PRN"));    // opened on first use only
    EXPECT_TRUE(port->write("x"));
    EXPECT_EQ(fileBytes("LPT1.PRN"), "x");

    // The leading bar marks a command to pipe to instead of a file name.
    setenv("VAPRIX_PRINTER", "|cat > piped.out", 1);
    {
        // The block closes the pipe before piped.out is read; the check relies on the command
        // having finished by then.
        auto pipe = makePrinterPort();
        EXPECT_TRUE(pipe->write("page"));
    }
    unsetenv("VAPRIX_PRINTER");
    EXPECT_EQ(fileBytes("piped.out"), "page");

    // Making the port succeeds even for a path that cannot be opened. The failure shows as false
    // from ready and write, not as an exception.
    auto bad = makePrinterPort("nodir/printer.out");
    EXPECT_FALSE(bad->ready());
    EXPECT_FALSE(bad->write("x"));
}
