// A whole batch run as the program makes it, with its output going to a file
// nobody watches: the summary of a 7200-step run reaches the file complete,
// in a handful of write calls, not one per line.
#include "platform/stream_console.h"
#include "shell/program.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <regex>

using namespace vaprix;
namespace fs = std::filesystem;

namespace {

// A file that counts the write calls reaching it and keeps the bytes.
struct CountingFile {
    long writes = 0;
    std::string bytes;
    std::FILE* file = nullptr;
    CountingFile() {
        cookie_io_functions_t io{};
        io.write = [](void* self, const char* data, size_t size) -> ssize_t {
            auto* me = static_cast<CountingFile*>(self);
            ++me->writes;
            me->bytes.append(data, size);
            return static_cast<ssize_t>(size);
        };
        file = ::fopencookie(this, "w", io);
    }
    ~CountingFile() { std::fclose(file); }
};

TEST(BatchOutput, ALongSummaryGoesOutWholeInAFewWrites) {
    test::TempDir dir;
    const fs::path demo = test::TempDir::source("examples/demo");
    for (const char* f : {"VAPRWORK.WAL", "VAPRWORK.PRT", "VAPRWORK.PRM"}) fs::copy_file(demo / f, f);
    // the demo year twice, 300 steps a month: 7200 steps
    std::string boundary = test::fileBytes((demo / "VAPRWORK.BOC").string());
    boundary.replace(boundary.find("NC   1"), 6, "NC   2");
    boundary.replace(boundary.find("NS   3"), 6, "NS 300");
    test::putFile("VAPRWORK.BOC", boundary);

    CountingFile out;
    int status = -1;
    {
        StreamConsole console(out.file, -1);
        Program program(console, {"VAPRWORK", "VAPRWORK", "VAPRWORK", "4", "0"}, makePrinterPort("printer.out"));
        status = runProgram(program);
    }
    EXPECT_EQ(status, 0);
    const std::regex row(R"(^[ 0-9]{9} *[0-9]+\.[0-9] {4}( *-?[0-9]+\.[0-9]{4}){3}$)");
    long rows = 0;
    std::size_t from = 0;
    for (std::size_t at; (at = out.bytes.find('\n', from)) != std::string::npos; from = at + 1)
        rows += std::regex_match(out.bytes.substr(from, at - from), row);
    EXPECT_EQ(rows, 2000) << "the rows the history holds";
    EXPECT_NE(out.bytes.find("5200 further steps computed, not listed\n"), std::string::npos);
    EXPECT_NE(out.bytes.find("\nConstruction dries out each year\n"), std::string::npos);
    // about 110 kB of summary
    EXPECT_LE(out.writes, 2);
}

} // namespace
