#pragma once
// Puts the terminal back as it was on every way out: when the console is
// destroyed (a normal end, or an error that main reports), and when a signal
// ends the program (the handler removes the temporary files of writers at
// work, restores the terminal without ever waiting on it, then lets the
// signal take its usual course, so the exit status still tells which signal
// it was).
#include <string_view>
#include <termios.h>

namespace vaprix {

class TerminalRestorer {
public:
    // Saves the terminal settings of fd (when it is a terminal) and arms the handlers.
    explicit TerminalRestorer(int fd);
    ~TerminalRestorer();
    TerminalRestorer(const TerminalRestorer&) = delete;
    TerminalRestorer& operator=(const TerminalRestorer&) = delete;

    // Bytes that undo what the console did to the display (leave the
    // alternate screen, show the cursor, normal colours), written on a signal.
    void setResetSequence(std::string_view bytes);
    // The saved settings back, now.
    void restore();
    bool isTerminal() const { return saved_; }

private:
    int fd_;
    bool saved_ = false;
    termios mode_{};
};

} // namespace vaprix
