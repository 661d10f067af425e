/*
 * Checks loadProjectAtStart on a small project spread over three directories. The fixture writes
 * one good file of each kind, and each test then changes the settings or the files before loading.
 * A missing file ends a batch run with an IoError, but an interactive start replaces it with a new
 * one and returns its name. A file that exists but cannot be read throws at an interactive start
 * too.
 */
#include "model/project_start.h"

#include "platform/io_error.h"
#include "ui/messages.h"
#include "ui/settings.h"
#include "support/temp_dir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace vaprix {
namespace {

namespace fs = std::filesystem;

class StartUp : public ::testing::Test {
protected:
    // No file names are set here, so the loads fall back on the VAPRWORK names. The backslash in
    // D4 comes out as a slash in the paths of error messages.
    void SetUp() override {
        for (auto d : {"walls", "climate", "heads"}) fs::create_directory(d);
        settings.D4 = "walls\\";
        settings.D2 = "climate/";
        settings.D3 = "heads/";
        messages.at(114) = "Inside";
        messages.at(115) = "Outside";
        put("walls/VAPRWORK.WAL",
            "C1      Demo wall\r\n"
            "LA           Brick    0.2000    0.9000        8.0 0.0E+00 -1000 -1000 -1000\r\n");
        // The name is in lower case on disk, yet the project must list it as VAPRWORK.BOC.
        put("climate/vaprwork.boc", "C1 Demo\r\nNS  10\r\nBC         January   31.0000    20.0    1170    -1.5     480\r\n");
        put("heads/VAPRWORK.PRT", "Office\r\nEast wall\r\n");
        project.heading.lines[1] = "program";
    }
    // The stream is a temporary, so it is closed, and the bytes are on disk, when the statement
    // ends. Binary mode keeps the line ends as given.
    static void put(const char* path, const char* bytes) { std::ofstream(path, std::ios::binary) << bytes; }

    // Built before SetUp runs, so the relative paths used there already lead into the temporary
    // directory.
    test::TempDir tmp;
    Settings settings;
    MessageTable messages;
    Project project;
};

TEST_F(StartUp, LoadsTheThreeCurrentFilesWithDerivedValues) {
    loadProjectAtStart(settings, messages, project);
    const Construction& c = project.construction;
    EXPECT_EQ(c.fileName, "VAPRWORK.WAL");
    EXPECT_EQ(c.comment, "Demo wall");
    EXPECT_EQ(c.N, 1);
    EXPECT_EQ(c.left.name, "Inside") << "no BL line: the default surface";
    // The 23 and 8 belong to the default surfaces, as the file has no BL or BR line: 0.0435 +
    // 0.2222 + 0.1250 = 0.3907.
    EXPECT_DOUBLE_EQ(c.RT, 1.0 / 23 + 0.2 / 0.9 + 1.0 / 8);
    const BoundaryConditions& b = project.boundary;
    EXPECT_EQ(b.fileName, "VAPRWORK.BOC");
    EXPECT_EQ(b.NS, 10);
    EXPECT_EQ(b.periods[1].name, "January");
    // 1170 against a saturation pressure of about 2337.8 at 20 degrees gives 50.05 percent.
    EXPECT_NEAR(b.periods[1].phi1, 50, 0.1);
    EXPECT_EQ(project.heading.lines[1], "program");
    EXPECT_EQ(project.heading.lines[3], "Office");
    EXPECT_EQ(project.heading.lines[4], "East wall");
}

TEST_F(StartUp, ABatchRunEndsAtAMissingFile) {
    settings.BatchMode = true;
    settings.constructionFile = "WALL1.WAL";
    try {
        loadProjectAtStart(settings, messages, project);
        FAIL() << "loaded without WALL1.WAL";
    } catch (const IoError& e) {
        EXPECT_EQ(e.code(), 2);
        EXPECT_NE(std::string(e.what()).find("walls/WALL1.WAL"), std::string::npos) << e.what();
    }
    // With the construction now in place, the load gets as far as the heading file and must stop
    // there.
    fs::copy_file("walls/VAPRWORK.WAL", "walls/WALL1.WAL");
    fs::remove("heads/VAPRWORK.PRT");
    try {
        loadProjectAtStart(settings, messages, project);
        FAIL() << "loaded without the heading file";
    } catch (const IoError& e) {
        EXPECT_EQ(e.code(), 2);
        EXPECT_NE(std::string(e.what()).find("VAPRWORK.PRT"), std::string::npos) << e.what();
    }
    // The exception does not roll the project back: the construction name is still set.
    EXPECT_EQ(project.construction.fileName, "WALL1.WAL");
}

TEST_F(StartUp, AnInteractiveStartMakesAMissingFileANewEmptyOne) {
    for (auto f : {"walls/VAPRWORK.WAL", "climate/vaprwork.boc", "heads/VAPRWORK.PRT"}) fs::remove(f);
    project.heading.lines[5] = "left from before";
    std::vector<std::string> started = loadProjectAtStart(settings, messages, project);
    // The names come in load order: construction, boundary, heading.
    EXPECT_EQ(started, (std::vector<std::string>{"VAPRWORK.WAL", "VAPRWORK.BOC", "VAPRWORK.PRT"}));
    const Construction& c = project.construction;
    EXPECT_EQ(c.fileName, "VAPRWORK.WAL");
    EXPECT_EQ(c.N, 1);
    EXPECT_EQ(c.layers[1].DI, NOT_GIVEN);
    EXPECT_EQ(c.left.name, "Inside");
    // A layer without thickness adds nothing, so only the two surface resistances remain.
    EXPECT_DOUBLE_EQ(c.RT, 1.0 / 23 + 1.0 / 8);
    EXPECT_EQ(project.boundary.fileName, "VAPRWORK.BOC");
    EXPECT_EQ(project.boundary.P, 1);
    EXPECT_EQ(project.boundary.periods[1].D, NOT_GIVEN);
    EXPECT_EQ(project.heading.lines[5], "");
    EXPECT_EQ(project.heading.lines[1], "program");

    // one missing file, the others read
    put("walls/VAPRWORK.WAL", "LA           Brick    0.2000    0.9000        8.0 0.0E+00 -1000 -1000 -1000\r\n");
    put("heads/VAPRWORK.PRT", "Office\r\n");
    // The boundary file is still reported as missing, which shows that the first load created its
    // new file in memory only and wrote nothing to disk.
    started = loadProjectAtStart(settings, messages, project);
    EXPECT_EQ(started, std::vector<std::string>{"VAPRWORK.BOC"});
    EXPECT_EQ(project.construction.layerNames[1], "Brick");
}

TEST_F(StartUp, AFileThatIsThereButCannotBeReadStaysFatalAtAnInteractiveStart) {
    put("walls/BAD.WAL", "LA           Brick    0.2x00    0.9000        8.0 0 -1000 -1000 -1000\r\n");
    // A directory under the wanted name exists, so it must not be taken for a missing file and
    // replaced by a new one.
    fs::create_directory("walls/DIR.WAL");
    for (auto [name, code] : {std::pair{"BAD.WAL", 106}, std::pair{"DIR.WAL", 5}}) {
        settings.constructionFile = name;
        try {
            loadProjectAtStart(settings, messages, project);
            // ADD_FAILURE lets the loop go on to the second name, where FAIL would leave the test.
            ADD_FAILURE() << name << " was taken";
        } catch (const IoError& e) {
            EXPECT_EQ(e.code(), code) << name;
        }
    }
}

} // namespace
} // namespace vaprix
