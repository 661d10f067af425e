#include "platform/answerable.h"
#include "platform/io_error.h"
#include "platform/stream_console.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

using namespace vaprix;

namespace {

// A StreamConsole on a temporary file, and what it wrote.
struct Output {
    std::FILE* file = std::tmpfile();
    ~Output() { std::fclose(file); }
    std::string text() {
        std::fflush(file);
        std::rewind(file);
        std::string s;
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, file)) > 0) s.append(buf, n);
        return s;
    }
};

// A pseudo-terminal: what the program sees as its terminal (the follower)
// and the side a user types on and reads from (the leader).
struct Pty {
    int leader = -1, follower = -1;
    Pty() {
        leader = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (leader < 0 || ::grantpt(leader) != 0 || ::unlockpt(leader) != 0) return;
        const char* name = ::ptsname(leader);
        if (name) follower = ::open(name, O_RDWR | O_NOCTTY);
    }
    ~Pty() {
        if (follower >= 0) ::close(follower);
        if (leader >= 0) ::close(leader);
    }
    bool ok() const { return follower >= 0; }
    void type(const char* text) const { ASSERT_GT(::write(leader, text, std::strlen(text)), 0); }
    // what reached the terminal's screen so far
    std::string screen() const {
        std::string s;
        char buf[4096];
        pollfd in{leader, POLLIN, 0};
        while (::poll(&in, 1, 100) > 0) {
            ssize_t n = ::read(leader, buf, sizeof buf);
            if (n <= 0) break;
            s.append(buf, static_cast<size_t>(n));
        }
        return s;
    }
};

// A FILE that counts the write calls that reach it: no buffering of its own,
// so every fflush that has bytes is one call, as a write system call would be.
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
        std::setvbuf(file, nullptr, _IONBF, 0);
    }
    ~CountingFile() { std::fclose(file); }
};

} // namespace

TEST(Answerable, OnlyWhenInputAndOutputAreBothATerminal) {
    Pty pty;
    if (!pty.ok()) GTEST_SKIP() << "no pseudo-terminal";
    Output file;
    const int fileFd = ::fileno(file.file);
    struct Case { int in, out; bool answerable; const char* what; };
    const Case cases[] = {
        {pty.follower, pty.follower, true, "typed and seen on the terminal"},
        {pty.follower, fileFd, false, "typed on the terminal, output into a file"},
        {fileFd, pty.follower, false, "input from a file"},
        {-1, pty.follower, false, "no input at all"},
    };
    for (const Case& c : cases) EXPECT_EQ(answerableFromTerminal(c.in, c.out), c.answerable) << c.what;
}

TEST(StreamConsole, OutputIntoAFileNeverWaitsForTheTerminalNorTouchesIt) {
    Pty pty;
    if (!pty.ok()) GTEST_SKIP() << "no pseudo-terminal";
    termios before{};
    ASSERT_EQ(::tcgetattr(pty.follower, &before), 0);
    Output out;
    {
        StreamConsole con(out.file, pty.follower);
        EXPECT_FALSE(con.answerable());
        termios during{};
        ASSERT_EQ(::tcgetattr(pty.follower, &during), 0);
        EXPECT_EQ(during.c_lflag, before.c_lflag) << "the terminal was put into single-key mode";
        pty.type("x");
        con.writeLine("a report line");
        // the key typed on the terminal is not taken: the wait returns at once
        EXPECT_FALSE(con.keyPressed());
        EXPECT_EQ(con.readKey(), kKeyEsc);
    }
    EXPECT_EQ(out.text(), "a report line\n");
}

TEST(StreamConsole, AnswerableWaitsShowTheScreenFirstThenReadTheKey) {
    Pty pty;
    if (!pty.ok()) GTEST_SKIP() << "no pseudo-terminal";
    std::FILE* screen = ::fdopen(::dup(pty.follower), "w");
    ASSERT_NE(screen, nullptr);
    {
        StreamConsole con(screen, pty.follower);
        EXPECT_TRUE(con.answerable());
        con.writeLine("press a key");
        EXPECT_EQ(pty.screen().find("press a key"), std::string::npos) << "written before the wait";
        pty.type("x");
        EXPECT_EQ(con.readKey(), 'x');
        EXPECT_NE(pty.screen().find("press a key"), std::string::npos);
    }
    std::fclose(screen);
}

// A batch run answered from the terminal: Ctrl+S at a report's end is a key
// like another, and the next report is not held back until Ctrl+Q.
TEST(StreamConsole, CtrlSAtAnAnswerableWaitIsAKeyNotAStop) {
    Pty pty;
    if (!pty.ok()) GTEST_SKIP() << "no pseudo-terminal";
    termios mode{};
    ASSERT_EQ(::tcgetattr(pty.follower, &mode), 0);
    mode.c_iflag |= IXON;   // as a terminal starts
    ASSERT_EQ(::tcsetattr(pty.follower, TCSANOW, &mode), 0);
    // a stopped terminal fails the write instead of holding the test
    std::FILE* screen = ::fdopen(::open(::ptsname(pty.leader), O_WRONLY | O_NONBLOCK | O_NOCTTY), "w");
    ASSERT_NE(screen, nullptr);
    {
        StreamConsole con(screen, pty.follower);
        ASSERT_TRUE(con.answerable());
        con.writeLine("first report");
        pty.type("\x13x");
        ::usleep(50000);   // until the terminal has seen them
        ASSERT_EQ(con.readKey(), 0x13) << "Ctrl+S did not reach the program";
        con.writeLine("second report");
        EXPECT_EQ(con.readKey(), 'x');
        EXPECT_NE(pty.screen().find("second report"), std::string::npos) << "the terminal stopped";
    }
    std::fclose(screen);
    ASSERT_EQ(::tcgetattr(pty.follower, &mode), 0);
    EXPECT_NE(mode.c_iflag & IXON, 0u) << "flow control is not back after the run";
}

TEST(StreamConsole, ALongRunWithManyKeyWaitsIsWrittenInAFewLargePieces) {
    // 20 000 lines with a key wait after every 23, as a long summary table
    // shown on the screen; nobody can answer, so nothing waits or writes.
    CountingFile out;
    std::string expected;
    {
        StreamConsole con(out.file, -1);
        for (int i = 1; i <= 20000; ++i) {
            const std::string row = "  1  1" + std::to_string(i) + "   0.0000   0.1234";
            con.writeLine(row);
            expected += row + "\n";
            if (i % 23 == 0) con.readKey();
        }
        con.flush();   // the end of the program
        EXPECT_EQ(out.bytes, expected);
    }
    // about 550 kB in pieces of at least 256 kB
    EXPECT_LE(out.writes, 3);
    EXPECT_GE(out.writes, 1);
}

// Ctrl+C or a kill during a batch run into a file: the reports collected so
// far are in the file, each line once, and the signal still ends the program.
TEST(StreamConsoleDeathTest, ASignalThatEndsTheRunWritesTheCollectedLinesFirst) {
    vaprix::test::TempDir dir;
    for (int sig : {SIGINT, SIGTERM}) {
        EXPECT_EXIT(
            {
                std::FILE* out = std::fopen("run.txt", "w");
                StreamConsole con(out, -1);
                con.writeLine("first table");
                con.flush();              // gone out already
                con.writeLine("second table");
                con.readKey();            // the end of a report, which nobody answers
                con.write("a line not ended");
                std::raise(sig);
                std::_Exit(0);
            },
            testing::KilledBySignal(sig), "");
        std::ifstream in("run.txt", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_EQ(text.str(), "first table\nsecond table\n") << "signal " << sig;
    }
}

// A kill while the run's output takes nothing (a terminal stopped by Ctrl+S,
// a pipe whose reader reads nothing) still ends the run, after at most a
// moment spent offering it the collected lines.
TEST(StreamConsole, ASignalEndsTheRunWhenItsOutputTakesNothing) {
    // A terminal whose user has pressed Ctrl+S; true once it takes nothing.
    auto stopped = [](const Pty& pty) {
        termios mode{};
        if (!pty.ok() || ::tcgetattr(pty.follower, &mode) != 0) return false;
        mode.c_iflag |= IXON;
        ::tcsetattr(pty.follower, TCSANOW, &mode);
        pty.type("\x13");
        const int probe = ::open(::ptsname(pty.leader), O_WRONLY | O_NONBLOCK | O_NOCTTY);
        bool taken = true;
        for (int tries = 0; probe >= 0 && taken && tries < 100; ++tries) {
            taken = ::write(probe, "", 1) == 1;
            if (taken) ::usleep(10000);
        }
        if (probe >= 0) ::close(probe);
        return !taken;
    };
    // A pipe filled to the brim, its reader reading nothing.
    auto full = [](const int fds[2]) {
        const int flags = ::fcntl(fds[1], F_GETFL);
        ::fcntl(fds[1], F_SETFL, flags | O_NONBLOCK);
        const std::string block(4096, 'x');
        while (::write(fds[1], block.data(), block.size()) > 0) {}
        ::fcntl(fds[1], F_SETFL, flags);
    };
    Pty pty;
    if (!pty.ok()) GTEST_SKIP() << "no pseudo-terminal";
    ASSERT_TRUE(stopped(pty)) << "the terminal does not stop";
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    full(pipeFds);

    const struct { const char* what; int fd; } outputs[] = {
        {"a terminal stopped by Ctrl+S", pty.follower},
        {"a pipe nobody reads", pipeFds[1]},
    };
    for (const auto& output : outputs) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            StreamConsole con(::fdopen(::dup(output.fd), "w"), -1);
            con.writeLine("a table collected, not yet written");
            con.readKey();   // the end of a report, which nobody answers
            std::raise(SIGTERM);
            std::_Exit(0);
        }
        int status = 0;
        bool ended = false;
        for (int waitedMs = 0; waitedMs < 5000 && !ended; waitedMs += 10) {
            ended = ::waitpid(pid, &status, WNOHANG) == pid;
            if (!ended) ::usleep(10000);
        }
        if (!ended) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
        }
        EXPECT_TRUE(ended) << output.what << ": the signal did not end the run within 5 s";
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << output.what;
    }
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
}

TEST(StreamConsole, AnAnsweredKeyWaitWritesWhatCameBefore) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    ASSERT_EQ(::write(fds[1], "ab", 2), 2);
    ::close(fds[1]);
    CountingFile out;
    StreamConsole con(out.file, fds[0], true);
    con.writeLine("first screen");
    EXPECT_EQ(out.writes, 0);
    EXPECT_EQ(con.readKey(), 'a');
    EXPECT_EQ(out.bytes, "first screen\n");
    con.writeLine("second screen");
    EXPECT_EQ(con.readKey(), 'b');
    EXPECT_EQ(out.writes, 2);
    ::close(fds[0]);
}

TEST(StreamConsole, ScreenWritesBecomePlainLines) {
    Output out;
    {
        StreamConsole con(out.file, -1);
        con.clearScreen();
        con.gotoXY(25, 2);
        con.write("VAPRIX");
        con.gotoXY(15, 4);
        con.write("label");
        con.gotoXY(50, 4);
        con.write("value   ");
        con.highlightColours();
        con.write("\x1b[7m\f");          // control bytes never reach the file
        con.normalColours();
        con.write("\n20 \xF8" "C\r2");  // CR returns to column 1 of the same line
        con.writeLine();
        con.setWindow(22, 25);
        con.gotoXY(1, 1);
        con.write("bar");
        con.setWindow(1, 25);
    }
    EXPECT_EQ(out.text(),
              "\n"
              "                        VAPRIX\n"
              "\n"
              "              label                              value   [7m\n"
              "20 \u00b0C\n" +
                  std::string(16, '\n') +
                  "bar\n");
}

TEST(StreamConsole, AScreenDrawnInAnyOrderComesOutWholeUntilItIsSent) {
    Output out;
    StreamConsole con(out.file, -1);
    // two blocks side by side, row by row of each (as the soft-key bar draws)
    con.setWindow(22, 25);
    for (int block = 0; block < 2; ++block) {
        for (int row = 1; row <= 2; ++row) {
            con.gotoXY(1 + 8 * block, row);
            con.write(block == 0 ? "left" : "right");
        }
    }
    con.setWindow(1, 25);
    con.gotoXY(1, 1);
    con.write("top");
    con.flush();   // a key wait sends the screen as it stands
    EXPECT_EQ(out.text(), "top\n" + std::string(20, '\n') + "left    right\nleft    right\n");
    // writing again on a line that went out starts fresh lines below
    con.gotoXY(1, 23);
    con.write("again");
    con.flush();
    EXPECT_EQ(out.text(), "top\n" + std::string(20, '\n') + "left    right\nleft    right\nagain\n");
}

TEST(StreamConsole, LinesScrollingOffTheWindowGoOutInOrder) {
    Output out;
    {
        StreamConsole con(out.file, -1);
        for (int i = 1; i <= 30; ++i) con.writeLine("row " + std::to_string(i));
    }
    std::string expected;
    for (int i = 1; i <= 30; ++i) expected += "row " + std::to_string(i) + "\n";
    EXPECT_EQ(out.text(), expected);
}

TEST(StreamConsole, LongLinesWrapAtColumn80AndClearToEndCuts) {
    Output out;
    {
        StreamConsole con(out.file, -1);
        con.write(std::string(85, 'x'));
        con.writeLine();
        con.write("keep this");
        con.gotoXY(5, con.whereY());
        con.clearToEndOfLine();
        con.writeLine();
    }
    EXPECT_EQ(out.text(), std::string(80, 'x') + "\nxxxxx\nkeep\n");
}

TEST(StreamConsole, KeyWaitsReturnAtOnceWithoutAKeyboardAndNeverForEver) {
    Output out;
    StreamConsole con(out.file, -1);
    EXPECT_FALSE(con.keyPressed());
    // Esc, F10 and Enter in turn, so that every wait of the program ends
    std::vector<int> keys;
    for (int i = 0; i < 4; ++i) keys.push_back(con.readKey());
    EXPECT_EQ(keys, (std::vector<int>{27, 0, 68, 13}));
    // a wait that no key satisfies ends in a read error instead of spinning
    int code = 0;
    try {
        for (int i = 0; i < 5000; ++i) con.readKey();
    } catch (const IoError& e) {
        code = e.code();
    }
    EXPECT_EQ(code, 100);
}

TEST(StreamConsole, EndedInputFromAPipeCountsAsNoKeyboard) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    ::close(fds[1]);
    Output out;
    StreamConsole con(out.file, fds[0]);
    EXPECT_FALSE(con.keyPressed());
    EXPECT_EQ(con.readKey(), 27);
    ::close(fds[0]);
}

TEST(StreamConsole, AFullDiskIsAWriteError) {
    std::FILE* full = std::fopen("/dev/full", "w");
    if (!full) GTEST_SKIP() << "no /dev/full";
    int code = 0;
    try {
        StreamConsole con(full, -1);
        con.writeLine("report line");
        con.flush();   // the end of the program flushes too
    } catch (const IoError& e) {
        code = e.code();
    }
    std::fclose(full);
    EXPECT_EQ(code, 101);
}
