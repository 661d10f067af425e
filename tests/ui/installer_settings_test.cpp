// The parameter file is the one thing VAPRINST and VAPRIX share: what the
// installer writes, the settings reader reads with the same values.
#include "installer/installer.h"
#include "installer/parameter_file.h"
#include "platform/files.h"
#include "platform/virtual_console.h"
#include "ui/settings.h"
#include "support/temp_dir.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include "support/file_bytes.h"

using namespace vaprix;

namespace {

using test::putFile;

} // namespace

TEST(ParameterFileBetweenThePrograms, WhatTheInstallerWritesVaprixReads) {
    struct Case {
        std::string keys;   // the nine dialogues
        int AD, PR, FF, SI, PI;
        std::string D1, D2, D3;   // D4 is the absolute walls/ directory in every case
    };
    const Case cases[] = {
        // Enter in the value dialogues: the values of the old file
        {"\r\r\r\r\r\r\r\r", 3, 6, 1, 5, 0, "", "", ""},
        {"2\r8\r0\r511\r1023\rmadb\r\rHeading Files\r", 2, 8, 0, 511, 1023, "madb/", "", "Heading Files/"},
        {"4\r1\r1\r0\r1\rmadb/\rboc\\\r\r", 4, 1, 1, 0, 1, "madb/", "boc\\", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        test::TempDir tmp;
        for (const char* dir : {"madb", "boc", "Heading Files", "walls"}) std::filesystem::create_directory(dir);
        putFile("VAPRMADB.TXT", "");
        putFile("madb/VAPRMADB.TXT", "");
        putFile("VAPRWORK.BOC", "");
        putFile("boc/VAPRWORK.BOC", "");
        putFile("VAPRWORK.PRT", "");
        putFile("Heading Files/VAPRWORK.PRT", "");
        putFile("walls/VAPRWORK.WAL", "");
        putFile("VAPRWORK.PRM", "AD 3\r\nPR 6\r\nFF 1\r\nSI   5\r\nPI   0\r\nD1 \r\nD2 \r\nD3 \r\nD4 \r\n");
        const std::string walls = tmp.path().string() + "/walls";

        VirtualConsole con;
        con.type(c.keys + walls + "\r");
        ASSERT_EQ(installer::runInstaller(con, {"VAPRWORK.PRM", "VAPRWORK.PRM"}), installer::WriteOutcome::Written);

        Settings s;
        EXPECT_TRUE(readSettings(s, "VAPRWORK.PRM").empty());
        EXPECT_EQ(s.AD, c.AD);
        EXPECT_EQ(s.PR, c.PR);
        EXPECT_EQ(s.FF, c.FF);
        EXPECT_EQ(s.SI, c.SI);
        EXPECT_EQ(s.PI, c.PI);
        EXPECT_EQ(s.D1, c.D1);
        EXPECT_EQ(s.D2, c.D2);
        EXPECT_EQ(s.D3, c.D3);
        EXPECT_EQ(s.D4, walls + "/");
        // and VAPRIX finds each data file where the installer saw it
        EXPECT_TRUE(isRegularFile(resolvePath(s.D1, "VAPRMADB.TXT")));
        EXPECT_TRUE(isRegularFile(resolvePath(s.D2, "VAPRWORK.BOC")));
        EXPECT_TRUE(isRegularFile(resolvePath(s.D3, "VAPRWORK.PRT")));
        EXPECT_TRUE(isRegularFile(resolvePath(s.D4, "VAPRWORK.WAL")));
    }
}

// A number line is read alike by both programs: the whole number after the
// blanks, the rest of the line a comment; a line without one leaves the
// value at each program's default.
TEST(ParameterFileBetweenThePrograms, BothReadTheSameNumberFromALine) {
    struct Case {
        std::string line;
        int PR;   // both programs
        bool noted;   // VAPRIX tells the user it ignored the line
    };
    const Case cases[] = {
        {"PR 6x", 6, false},
        {"PR    7 ; laser printer", 7, false},
        {"PR\t2", 2, false},
        {"PR x6", 4, true},
        {"PR", 4, true},
        {"PR 99999", 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        test::TempDir tmp;
        putFile("VAPRWORK.PRM", c.line + "\r\n");
        Settings s;
        EXPECT_EQ(readSettings(s, "VAPRWORK.PRM").size(), c.noted ? 1u : 0u);
        EXPECT_EQ(s.PR, c.PR);
        EXPECT_EQ(installer::readParameterFile("VAPRWORK.PRM").PR, c.PR);
    }
}
