#pragma once
// The text console and keyboard every screen of both programs uses: an 80 x 25
// screen with 1-based (column, line) positions, two colours and a window of
// whole lines; keys as the PC delivers them (a character, or 0 then a scan code).
#include <string_view>

namespace vaprix {

inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenLines = 25;

// Only these two colours are used: normal is light grey on black,
// highlighted is black on light grey.
enum class Colour : unsigned char { Black = 0, LightGrey = 7 };

// PC BIOS scan codes of the extended keys (after a 0 from readKey).
namespace scan {
inline constexpr int F1 = 59, F10 = 68;
inline constexpr int Home = 71, Up = 72, PgUp = 73, Left = 75, Right = 77;
inline constexpr int End = 79, Down = 80, PgDn = 81, Ins = 82, Del = 83;
} // namespace scan

inline constexpr int kKeyEnter = 13, kKeyBackspace = 8, kKeyEsc = 27;

class Console {
public:
    virtual ~Console() = default;

    // Every cell of the window blank in the current colours; cursor to
    // column 1 of the window's first line.
    virtual void clearScreen() = 0;
    // From the cursor to the last column of the line; the cursor stays.
    virtual void clearToEndOfLine() = 0;
    // Positions inside the current window (line 1 = the window's first line).
    virtual void gotoXY(int column, int line) = 0;
    virtual int whereX() const = 0;
    virtual int whereY() const = 0;
    // Code page 437 bytes at the cursor. '\n' is a line end (column 1 of the
    // next line); a line end or a write past the window's last line scrolls
    // the window up by one line. '\r' returns to column 1.
    virtual void write(std::string_view text) = 0;
    void writeLine(std::string_view text = {}) { write(text); write("\n"); }
    // A directory or file name, the file system's bytes (UTF-8), shown as
    // typed. A console that shows only code page 437 writes the nearest
    // byte of each letter, or '?'.
    virtual void writeName(std::string_view name);
    virtual void setTextColour(Colour c) = 0;
    virtual void setBackground(Colour c) = 0;
    void normalColours() { setTextColour(Colour::LightGrey); setBackground(Colour::Black); }
    void highlightColours() { setTextColour(Colour::Black); setBackground(Colour::LightGrey); }
    // Restrict output to screen lines first..last; (1, 25) is the full screen.
    virtual void setWindow(int firstLine, int lastLine) = 0;

    // True when a key is waiting; never waits.
    virtual bool keyPressed() = 0;
    // One key, waiting if necessary: a character code 1..255, or 0 followed
    // (on the next call) by the PC scan code of an extended key.
    virtual int readKey() = 0;
    // While a directory or file name is typed, a typed character comes as
    // the file system's bytes (UTF-8, one byte each read, a letter of several
    // bytes in a row) instead of its code page 437 byte. Off by default.
    virtual void setNameInput(bool on) { (void)on; }
    // False when no one can answer a key wait (plain output whose keyboard
    // has ended or is no terminal): readKey then returns at once.
    virtual bool keysCanCome() const { return true; }

    virtual void delay(int milliseconds) = 0;
    // Output is complete on the device (the terminal is refreshed).
    virtual void flush() {}

    // True when the user sees this console and can answer it from a terminal
    // (answerableFromTerminal). A console nobody can answer returns from key
    // waits at once, so nothing may wait on it for the user to act.
    virtual bool answerable() const { return true; }
};

// Typed characters come as the file system's bytes while a name is edited,
// whichever way its editor is left (Ctrl+C included).
class NameInputScope {
public:
    explicit NameInputScope(Console& console) : console_(console) { console_.setNameInput(true); }
    ~NameInputScope() { console_.setNameInput(false); }
    NameInputScope(const NameInputScope&) = delete;
    NameInputScope& operator=(const NameInputScope&) = delete;

private:
    Console& console_;
};

} // namespace vaprix
