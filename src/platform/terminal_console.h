#pragma once
// The console on a real terminal (ncurses, wide characters): the 80 x 25
// screen drawn at the top left from a ScreenBuffer, keys decoded from the
// terminal's byte sequences into PC codes. A terminal smaller than 80 x 25 is
// asked to grow; if it does not, the user is told and the console waits (at
// start Esc quits; later only a larger terminal goes on, and the screen is
// drawn again whole). Ctrl+S and Ctrl+Q are keys, not the terminal's flow
// control.
#include "platform/console.h"
#include "platform/screen_buffer.h"
#include "platform/terminal_restorer.h"

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

struct screen;   // ncurses

namespace vaprix {

// The user quit at start while the terminal was too small (Esc).
struct TerminalTooSmall : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The text a too-small terminal shows, e.g. for 80 x 24.
std::string terminalSizeMessage(int columns, int lines);

// What the console shows while it waits for a larger terminal, in lines
// that fit one of columns x lines: the full wording where it fits, broken
// between words (a size stays whole), else a shorter one.
std::vector<std::string> terminalSizeLines(int columns, int lines, bool started);

class TerminalConsole : public Console {
public:
    // Throws std::runtime_error when the terminal cannot be used, and
    // TerminalTooSmall when the user gives up waiting for a larger one.
    TerminalConsole();
    ~TerminalConsole() override;
    TerminalConsole(const TerminalConsole&) = delete;
    TerminalConsole& operator=(const TerminalConsole&) = delete;

    void clearScreen() override { screen_.clearWindow(); dirty_ = true; }
    void clearToEndOfLine() override { screen_.clearToEndOfLine(); dirty_ = true; }
    void gotoXY(int column, int line) override { screen_.gotoXY(column, line); dirty_ = true; }
    int whereX() const override { return screen_.whereX(); }
    int whereY() const override { return screen_.whereY(); }
    void write(std::string_view text) override { screen_.write(text); dirty_ = true; }
    void writeName(std::string_view name) override { screen_.writeName(name); dirty_ = true; }
    void setTextColour(Colour c) override { screen_.setColours(c, screen_.background()); }
    void setBackground(Colour c) override { screen_.setColours(screen_.textColour(), c); }
    void setWindow(int firstLine, int lastLine) override { screen_.setWindow(firstLine, lastLine); }
    bool keyPressed() override;
    int readKey() override;
    void setNameInput(bool on) override { nameInput_ = on; }
    void delay(int milliseconds) override;
    void flush() override;

private:
    void render();
    bool readInput(int timeoutMs);
    void decodePending(bool paused);
    void checkSize();
    void waitUntilLargeEnough();

    ScreenBuffer screen_;
    TerminalRestorer restorer_;
    ::screen* term_ = nullptr;
    std::deque<int> keys_;
    std::string pending_;
    bool colours_ = false;
    bool dirty_ = true;
    bool nameInput_ = false;
    int rows_ = 0, columns_ = 0;
    bool started_ = false;   // past start-up, where a too-small terminal may be given up
};

} // namespace vaprix
