/*
 * Starts the program in a fresh folder under different D1 settings and checks whether the material
 * database is loaded, reported missing or left alone. The files are written under bare names, so
 * each test makes its temporary folder before calling startIn.
 */
#include "platform/io_error.h"
#include "platform/virtual_console.h"
#include "shell/program.h"
#include "shell/startup.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>

using namespace vaprix;
namespace fs = std::filesystem;

namespace {

void startIn(const std::string& parameters) {
    std::ofstream("VAPRWORK.PRM", std::ios::binary) << parameters;
    fs::path demo = test::TempDir::source("examples/demo");
    for (const char* f : {"VAPRWORK.WAL", "VAPRWORK.BOC", "VAPRWORK.PRT"}) fs::copy_file(demo / f, f);
}

} // namespace

TEST(CatalogueAtStart, AnEmptyD1FindsTheDeliveredDatabase) {
    test::TempDir dir;
    startIn("AD 3\r\nD1 \r\n");
    VirtualConsole con;
    Program program(con, {}, makePrinterPort("printer.out"));
    startUp(program);
    EXPECT_GE(program.catalogue.count(), 60);
}

TEST(CatalogueAtStart, AD1WithoutTheDatabaseIsTheFatalFileError) {
    test::TempDir dir;
    // The folder exists but is empty, so it is the database file itself that the error must name.
    fs::create_directory("materials");
    startIn("D1 materials/\r\n");
    VirtualConsole con;
    Program program(con, {}, makePrinterPort("printer.out"));
    try {
        startUp(program);
        FAIL() << "started without the material database";
    } catch (const IoError& e) {
        EXPECT_EQ(e.code(), 2);
        EXPECT_NE(std::string(e.what()).find("VAPRMADB.TXT"), std::string::npos) << e.what();
    }
}

TEST(CatalogueAtStart, ABatchRunNeverReadsTheDatabase) {
    test::TempDir dir;
    // This folder does not exist, so any attempt to read the database would fail the start.
    startIn("D1 nowhere/\r\n");
    VirtualConsole con;
    Program program(con, {"VAPRWORK"}, makePrinterPort("printer.out"));
    EXPECT_NO_THROW(startUp(program));
    EXPECT_EQ(program.catalogue.count(), 0);
}
