#include "platform/io_error.h"
#include "platform/stream_console.h"

#include <gtest/gtest.h>
#include <cstdio>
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

} // namespace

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
