// The printer sink tells why it cannot take a printout: a file that cannot be
// opened, a FIFO nobody reads (found without blocking), a command that fails
// or leaves part of the printout unread.
#include "platform/printer_port.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace vaprix;
namespace fs = std::filesystem;

namespace {

TEST(PrinterSink, AFileThatCannotBeOpenedSaysWhy) {
    test::TempDir tmp;
    fs::create_directory("dir.prn");
    struct Case { const char* path; int code; const char* reason; };
    // A missing parent directory gives code 3, a path that is itself a directory gives 5. The
    // reasons are the system's texts for ENOENT and EISDIR.
    const Case cases[] = {
        {"nodir/p.prn", 3, "No such file or directory"},
        {"dir.prn", 5, "Is a directory"},
    };
    for (const Case& c : cases) {
        auto port = makePrinterPort(c.path);
        EXPECT_FALSE(port->ready()) << c.path;
        EXPECT_EQ(port->name(), c.path);
        EXPECT_EQ(port->fault().code, c.code) << c.path;
        EXPECT_EQ(port->fault().reason, c.reason) << c.path;
        EXPECT_TRUE(port->close().none());
    }
}

TEST(PrinterSink, AFifoWithoutAReaderIsNotReadyAndOneWithAReaderTakesTheBytes) {
    test::TempDir tmp;
    ASSERT_EQ(::mkfifo("lpt1.fifo", 0600), 0);
    auto port = makePrinterPort("lpt1.fifo");
    EXPECT_FALSE(port->ready());   // at once: the open does not wait for a reader
    EXPECT_EQ(port->fault().reason, "nothing reads from it");
    // Non-blocking, because a plain read-only open would wait for a writer, which this one thread
    // can supply only afterwards.
    int reader = ::open("lpt1.fifo", O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_TRUE(port->ready());
    EXPECT_TRUE(port->write("page\f"));
    char buf[16] = {};
    // The bytes must be in the FIFO as soon as write returns, with no close in between.
    EXPECT_EQ(::read(reader, buf, sizeof buf), 5);
    EXPECT_STREQ(buf, "page\f");
    ::close(reader);
}

TEST(PrinterSink, ACommandThatFailsIsReportedWhenThePipeIsClosed) {
    test::TempDir tmp;
    struct Case { const char* command; const char* fault; };
    // A failing status is reported ahead of unread bytes: false reads none of the ten, yet only
    // its status is named. The shell gives 127 for a command it cannot find, and $$ is the shell's
    // own process number, so it kills itself. head succeeds after 3 of 10 bytes, which leaves 7.
    const Case cases[] = {
        {"|cat > taken.prn", ""},
        {"|false", "the command ended with status 1"},
        {"|exit 3", "the command ended with status 3"},
        {"|nonexistent_vaprix_printer_cmd 2>/dev/null", "the command ended with status 127"},
        {"|kill -9 $$", "the command was ended by signal 9"},
        {"|head -c 3 > head.prn", "the command ended with 7 bytes of the printout unread"},
    };
    for (const Case& c : cases) {
        auto port = makePrinterPort(c.command);
        ASSERT_TRUE(port->ready()) << c.command;
        // Ten bytes are accepted even if the command has already ended; its failure comes out at
        // close.
        EXPECT_TRUE(port->write("0123456789")) << c.command;
        const PrinterFault fault = port->close();
        EXPECT_EQ(fault.reason, c.fault) << c.command;
        EXPECT_EQ(fault.code, *c.fault ? 101 : 0) << c.command;
        EXPECT_EQ(port->name(), c.command);
    }
    EXPECT_EQ(test::fileBytes("taken.prn"), "0123456789");
    EXPECT_EQ(test::fileBytes("head.prn"), "012");
}

TEST(PrinterSink, APrintoutLargerThanThePipeFailsOnceTheCommandHasEnded) {
    test::TempDir tmp;
    auto port = makePrinterPort("|exit 4");
    // More than a Linux pipe holds by default (64 KiB), so write cannot leave it all there and has
    // to notice that the command is gone.
    const std::string page(256 * 1024, 'x');
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(port->write(page));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));   // no hang
    EXPECT_EQ(port->fault().code, 101);
    EXPECT_EQ(port->fault().reason, "the command ended with status 4 before it took the whole printout");
    EXPECT_EQ(port->close().reason, "the command ended with status 4");

    // a slow command that takes it all is waited for
    auto slow = makePrinterPort("|sleep 0.2; cat > slow.prn");
    // The page does not fit in the pipe, so true means that write waited until cat began to read.
    EXPECT_TRUE(slow->write(page));
    EXPECT_TRUE(slow->close().none());
    EXPECT_EQ(fs::file_size("slow.prn"), page.size());
}

} // namespace

namespace {

TEST(PrinterSink, ACommandThatTakesNoInputIsNotReadyAndIsNotWaitedForAtTheEnd) {
    test::TempDir tmp;
    const auto start = std::chrono::steady_clock::now();
    // exec puts sleep in the shell's place: the process lives for 20 seconds and reads no input.
    auto port = makePrinterPort("|exec sleep 20 >/dev/null 2>&1");
    ASSERT_TRUE(port->ready());   // nothing waits for it yet
    EXPECT_TRUE(port->write("heading"));
    // The seven bytes fitted in the pipe, so the write succeeded, but they are still unread.
    EXPECT_FALSE(port->ready());
    EXPECT_TRUE(port->fault().stalled);
    EXPECT_EQ(port->fault().reason, "the command takes no input");
    const std::string page(256 * 1024, 'x');
    // A refused page still counts as part of the printout: close reports 7 + 262144 = 262151 bytes
    // unread.
    EXPECT_FALSE(port->write(page));
    EXPECT_TRUE(port->fault().stalled);
    const PrinterFault end = port->close();
    EXPECT_EQ(end.code, 101);
    EXPECT_EQ(end.reason, "the command takes no input: " + std::to_string(7 + page.size()) +
                              " bytes of the printout unread");
    // Below the 20 seconds of the sleep, so close must have given up on the command.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));   // not until it ends

    // one that starts late loses nothing of what waited for it (probed
    // once a second, as the report channel does)
    auto late = makePrinterPort("|sleep 1.5; cat > late.prn");
    // On a stall, false means the page is kept, not lost. The caller goes on with ready() and must
    // not write the page again, or the file would hold it twice.
    bool taken = late->write(page);
    for (int probe = 0; probe < 10 && !taken; ++probe) {
        EXPECT_TRUE(late->fault().stalled);
        std::this_thread::sleep_for(std::chrono::seconds(1));
        taken = late->ready();
    }
    EXPECT_TRUE(taken);
    EXPECT_TRUE(late->write("end"));
    EXPECT_TRUE(late->close().none());
    EXPECT_EQ(test::fileBytes("late.prn"), page + "end");
}

} // namespace
