#pragma once
// The console of a batch run, or of any run whose standard output is not a
// terminal: what is written comes out as plain text lines (UTF-8, trailing
// blanks dropped, no control sequences). Positions count as on the 80 x 25
// screen: lines are held until a key wait, a scroll or a cleared screen sends
// them, so a screen drawn in any order comes out whole; writing again on a
// line already sent starts a new page of lines below it.
// Key waits read the terminal only when the console is answerable (standard
// input and output both a terminal); otherwise, and once input has ended,
// they return at once. The lines are collected and written in large pieces:
// before a key wait that someone can answer, at the end and on an error
// (flush()), so a long run costs a handful of writes, not one per line. When
// a signal ends the program (Ctrl+C, kill), the lines collected go out first.
#include "platform/answerable.h"
#include "platform/console.h"
#include "platform/console_cursor.h"
#include "platform/output_on_signal.h"
#include "platform/terminal_restorer.h"

#include <array>
#include <cstdio>
#include <deque>
#include <memory>
#include <string>

namespace vaprix {

class StreamConsole : public Console, private ConsoleCursor {
public:
    // inputFd < 0: no keyboard at all. answerable: whether key waits read the
    // keyboard; by default when input and out are both a terminal.
    explicit StreamConsole(std::FILE* out = stdout, int inputFd = 0);
    StreamConsole(std::FILE* out, int inputFd, bool answerable);
    ~StreamConsole() override;
    StreamConsole(const StreamConsole&) = delete;
    StreamConsole& operator=(const StreamConsole&) = delete;

    void clearScreen() override;
    void clearToEndOfLine() override;
    void gotoXY(int column, int line) override;
    int whereX() const override { return windowX(); }
    int whereY() const override { return windowY(); }
    void write(std::string_view text) override;
    void setTextColour(Colour) override {}
    void setBackground(Colour) override {}
    void setWindow(int firstLine, int lastLine) override;
    bool keyPressed() override;
    int readKey() override;
    void setNameInput(bool on) override { nameInput_ = on; }
    bool keysCanCome() const override { return !keys_.empty() || !inputEnded_; }
    void delay(int milliseconds) override;
    void flush() override;
    bool answerable() const override { return answerable_; }

private:
    void touch(int line);                 // about to write on line
    void sendPending(int throughLine = 0);  // 0: through the last line with text
    void newLine();
    void putLine(const std::string& text);
    void writeOut();   // the collected bytes to out_
    bool readTerminalKey();
    int keyAfterEnd();

    std::FILE* out_;
    int inputFd_;
    bool answerable_;
    std::string outBuffer_;   // UTF-8 lines not yet written; never moves while it is not empty
    std::unique_ptr<OutputOnSignal> onSignal_;   // only when nobody answers: a terminal user sees his output
    std::unique_ptr<TerminalRestorer> restorer_;   // only when input is a terminal
    bool inputEnded_ = false;
    bool nameInput_ = false;
    std::deque<int> keys_;
    std::string pending_;
    std::array<std::string, kScreenLines + 1> page_{};   // code page 437, [0] unused
    int sent_ = 0;              // lines 1..sent_ of the page have gone out
    int idleKeys_ = 0;          // keys given after input ended with nothing written since
    int nextEndKey_ = 0;
};

} // namespace vaprix
