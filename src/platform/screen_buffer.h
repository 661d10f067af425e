#pragma once
// The 80 x 25 grid of characters and colours with the cursor, window and
// scrolling rules of the console. VirtualConsole is nothing else; the terminal
// console draws from one too, so both behave alike to the cell.
#include "platform/console.h"
#include "platform/console_cursor.h"
#include <array>
#include <string>

namespace vaprix {

// The right half of a wide character, drawn by the cell before it.
inline constexpr char32_t kWideTail = 0xFFFFFFFF;

struct Cell {
    unsigned char ch = ' ';   // code page 437; for a letter of a name, its nearest byte or '?'
    Colour fg = Colour::LightGrey;
    Colour bg = Colour::Black;
    char32_t glyph = 0;       // a letter of a name shown as itself; 0: ch as code page 437
    bool operator==(const Cell&) const = default;
};

class ScreenBuffer : private ConsoleCursor {
public:
    ScreenBuffer();
    void clearWindow();
    void clearToEndOfLine();
    void gotoXY(int column, int line);          // window-relative, 1-based
    int whereX() const { return windowX(); }
    int whereY() const { return windowY(); }
    void write(std::string_view text);
    // A directory or file name (UTF-8) at the cursor, each character as
    // itself in one cell or two; a wide character that would not fit on the
    // line goes to the next. Control bytes take a cell and move nothing.
    void writeName(std::string_view name);
    void setColours(Colour fg, Colour bg) { fg_ = fg; bg_ = bg; }
    Colour textColour() const { return fg_; }
    Colour background() const { return bg_; }
    void setWindow(int firstLine, int lastLine);

    // absolute screen positions, 1-based
    const Cell& cell(int column, int line) const { return cells_[line - 1][column - 1]; }
    // line as text, 80 characters (code page 437 bytes)
    std::string lineText(int line) const;
    // line as it looks, in UTF-8: code page 437 glyphs and the letters of names
    std::string lineUtf8(int line) const;
    int cursorColumn() const { return col_; }
    int cursorLine() const { return line_; }          // absolute
    int windowTop() const { return winTop_; }
    int windowBottom() const { return winBottom_; }

private:
    void put(const Cell& cell);   // at the cursor, which then moves on
    void clearCell(int column, int line, char32_t next);
    void newLine();
    void scrollWindow();
    std::array<std::array<Cell, kScreenColumns>, kScreenLines> cells_;
    Colour fg_ = Colour::LightGrey, bg_ = Colour::Black;
};

} // namespace vaprix
