#pragma once
// The 80 x 25 grid of characters and colours with the cursor, window and
// scrolling rules of the console. VirtualConsole is nothing else; the terminal
// console draws from one too, so both behave alike to the cell.
#include "platform/console.h"
#include <array>
#include <string>

namespace vaprix {

struct Cell {
    unsigned char ch = ' ';
    Colour fg = Colour::LightGrey;
    Colour bg = Colour::Black;
    bool operator==(const Cell&) const = default;
};

class ScreenBuffer {
public:
    ScreenBuffer();
    void clearWindow();
    void clearToEndOfLine();
    void gotoXY(int column, int line);          // window-relative, 1-based
    int whereX() const { return col_; }
    int whereY() const { return line_ - winTop_ + 1; }
    void write(std::string_view text);
    void setColours(Colour fg, Colour bg) { fg_ = fg; bg_ = bg; }
    Colour textColour() const { return fg_; }
    Colour background() const { return bg_; }
    void setWindow(int firstLine, int lastLine);

    // absolute screen positions, 1-based
    const Cell& cell(int column, int line) const { return cells_[line - 1][column - 1]; }
    // line as text, 80 characters (code page 437 bytes)
    std::string lineText(int line) const;
    int cursorColumn() const { return col_; }
    int cursorLine() const { return line_; }          // absolute
    int windowTop() const { return winTop_; }
    int windowBottom() const { return winBottom_; }

private:
    void newLine();
    void scrollWindow();
    std::array<std::array<Cell, kScreenColumns>, kScreenLines> cells_;
    int col_ = 1, line_ = 1;       // absolute
    int winTop_ = 1, winBottom_ = kScreenLines;
    Colour fg_ = Colour::LightGrey, bg_ = Colour::Black;
};

} // namespace vaprix
