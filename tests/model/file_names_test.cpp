/*
 * Checks how a file name leads to its directory, how names are cut and compared, and how the disk
 * is asked about them. The first three tests work on strings alone. The FileTests create real
 * directories and call fileExists and canCreate, which find the place through the Settings.
 * canCreate answers whether a file could be written, and several tests make sure that asking
 * leaves the disk as it was.
 */
#include "model/file_names.h"
#include "support/temp_dir.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace vaprix::test {
namespace {

namespace fs = std::filesystem;

// D3 ends in a backslash while the fixture creates a plain "prt", so the tests also cover the
// handling of DOS style directory texts.
Settings directories() {
    Settings s;
    s.D1 = "db/";
    s.D2 = "boc/";
    s.D3 = "prt\\";
    s.D4 = "wal/";
    return s;
}

TEST(DirectoryOf, FollowsTheLastThreeCharacters) {
    Settings s = directories();
    // Just the last three characters count, with or without a point: "WAL" itself matches, "WA" is
    // too short, and "X.WALL" ends in "ALL" and falls to D1.
    struct { const char* name; const std::string* dir; } cases[] = {
        {"WINTER.BOC", &s.D2}, {"HEAD.PRT", &s.D3}, {"WALL1.WAL", &s.D4},
        {"wall1.wal", &s.D4},          // names are matched in any case here
        {"VAPRMADB.TXT", &s.D1}, {"WAL", &s.D4}, {"WA", &s.D1}, {"", &s.D1}, {"X.WALL", &s.D1}};
    // Addresses are compared, so the result must be the member of s itself and not a copy with the
    // same text.
    for (const auto& c : cases) EXPECT_EQ(&directoryOf(s, c.name), c.dir) << c.name;
}

TEST(BaseName, StopsAtTheFirstBlankOrPoint) {
    // Leading blanks are skipped first, then the name ends at the first blank or point, or after
    // 64 characters. So "  my wall  " gives "my", and ".WAL" gives an empty name.
    struct { std::string in, out; } cases[] = {
        {"WALL1.WAL", "WALL1"}, {"  my wall  ", "my"}, {"my.wall.wal", "my"}, {"", ""}, {"    ", ""},
        {".WAL", ""}, {"NOEXT", "NOEXT"}, {std::string(70, 'x'), std::string(64, 'x')},
        {"  LONGWALLNAME.WAL", "LONGWALLNAME"}};
    for (auto c : cases) {
        std::string s = c.in;
        baseName(s);
        EXPECT_EQ(s, c.out) << '"' << c.in << '"';
    }
}

TEST(UpperCase, OnlyLettersChange) {
    // The byte \x84 lies outside ASCII and is negative where char is signed; it has to come
    // through unchanged.
    std::string s = "my wall-2.wal\x84";
    upperCase(s);
    EXPECT_EQ(s, "MY WALL-2.WAL\x84");
    EXPECT_TRUE(sameFileName("wall1.WAL", "WALL1.wal"));
    EXPECT_FALSE(sameFileName("WALL1.WAL", "WALL2.WAL"));
    EXPECT_FALSE(sameFileName("WALL1.WAL", "WALL1.WA"));
}

class FileTests : public ::testing::Test {
protected:
    // Declared first, so that it exists before the constructor body creates the relative
    // directories.
    TempDir temp;
    Settings s = directories();
    FileTests() {
        for (const char* d : {"db", "boc", "prt", "wal"}) fs::create_directories(d);
    }
    static void write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
    static std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Counts everything in the directory, so a trial file left under another name would be noticed
    // too.
    static std::size_t entries(const fs::path& dir) {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
    }
};

TEST_F(FileTests, ExistsLooksInTheKindsDirectory) {
    write("wal/WALL1.WAL", "x");
    write("prt/HEAD.PRT", "x");
    write("wal/lower.wal", "x");
    EXPECT_TRUE(fileExists(s, "WALL1.WAL"));
    EXPECT_TRUE(fileExists(s, "HEAD.PRT"));        // through a directory text ending in "\"
    EXPECT_TRUE(fileExists(s, "LOWER.WAL"));       // a name that differs only in case
    // The extension picks the directory: this name is looked for in boc/, where there is no such
    // file, although wal/ holds WALL1.WAL.
    EXPECT_FALSE(fileExists(s, "WALL1.BOC"));
    EXPECT_FALSE(fileExists(s, ""));
    s.D4 = "missing/";
    EXPECT_FALSE(fileExists(s, "WALL1.WAL"));
}

TEST_F(FileTests, AnythingButAnOrdinaryFileIsNotThere) {
    fs::create_directories("wal/DIR.WAL");
    ASSERT_EQ(mkfifo("wal/PIPE.WAL", 0600), 0);
    // neither test may open the FIFO: that would wait for a writer for ever
    EXPECT_FALSE(fileExists(s, "DIR.WAL"));
    EXPECT_FALSE(fileExists(s, "PIPE.WAL"));
    EXPECT_FALSE(canCreate(s, "PIPE.WAL"));
    EXPECT_FALSE(canCreate(s, "DIR.WAL"));
    // The FIFO and the directory must still be what they were, neither removed nor replaced by an
    // ordinary file.
    EXPECT_TRUE(fs::is_fifo("wal/PIPE.WAL"));
    EXPECT_TRUE(fs::is_directory("wal/DIR.WAL"));
}

TEST_F(FileTests, CanCreateLeavesNothingBehind) {
    EXPECT_TRUE(canCreate(s, "NEW.WAL"));
    EXPECT_EQ(entries("wal"), 0u);
    EXPECT_TRUE(canCreate(s, "NEW.TXT"));          // other extensions belong to D1
    EXPECT_EQ(entries("db"), 0u);
    s.D4 = "missing/";
    EXPECT_FALSE(canCreate(s, "NEW.WAL"));
    // A missing directory is reported, not created.
    EXPECT_FALSE(fs::exists("missing"));
    write("plain", "x");
    s.D4 = "plain/";                                // a directory text naming a file
    EXPECT_FALSE(canCreate(s, "NEW.WAL"));
    EXPECT_FALSE(canCreate(s, ""));
}

TEST_F(FileTests, CanCreateNeverTouchesAnExistingFile) {
    write("wal/OLD.WAL", "old contents");
    // The contents alone would not reveal a rewrite with the same bytes; the time of the last
    // change does.
    auto before = fs::last_write_time("wal/OLD.WAL");
    EXPECT_TRUE(canCreate(s, "OLD.WAL"));
    EXPECT_TRUE(canCreate(s, "old.wal"));
    EXPECT_EQ(read("wal/OLD.WAL"), "old contents");
    EXPECT_EQ(fs::last_write_time("wal/OLD.WAL"), before);
    // "old.wal" has to find OLD.WAL; a trial under the lower-case name would have left a second
    // entry.
    EXPECT_EQ(entries("wal"), 1u);
}

TEST_F(FileTests, AnUnreadableFileIsNeitherOpenedNorReplacedByTheTrial) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    write("wal/LOCKED.WAL", "kept");
    fs::permissions("wal/LOCKED.WAL", fs::perms::none);
    EXPECT_FALSE(fileExists(s, "LOCKED.WAL"));
    EXPECT_FALSE(canCreate(s, "LOCKED.WAL"));
    // Reading is allowed again only after both questions were asked, so that the contents can be
    // compared.
    fs::permissions("wal/LOCKED.WAL", fs::perms::owner_read);
    EXPECT_EQ(read("wal/LOCKED.WAL"), "kept");
}

TEST_F(FileTests, AReadOnlyDirectoryCannotTakeANewFile) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    // The directory can still be searched and listed, but no entry can be added.
    fs::permissions("wal", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(canCreate(s, "NEW.WAL"));
    // Given back so that the directory can be emptied and removed afterwards.
    fs::permissions("wal", fs::perms::owner_all);
}

} // namespace
} // namespace vaprix::test
