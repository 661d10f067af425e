#include "platform/screen_buffer.h"
#include "platform/cp437.h"
#include "platform/name_text.h"
#include <algorithm>

namespace vaprix {

ScreenBuffer::ScreenBuffer() = default;

void ScreenBuffer::clearWindow() {
    for (int l = winTop_; l <= winBottom_; ++l)
        for (auto& c : cells_[l - 1]) c = Cell{' ', fg_, bg_};
    col_ = 1;
    line_ = winTop_;
}

// The cell at (column, line) is about to take `next`: a wide character that
// is only half overwritten goes as a whole.
void ScreenBuffer::clearCell(int column, int line, char32_t next) {
    auto& row = cells_[line - 1];
    const Cell& cell = row[column - 1];
    auto blank = [](Cell& c) { c = Cell{' ', c.fg, c.bg}; };
    if (cell.glyph == kWideTail && next != kWideTail && column > 1) blank(row[column - 2]);
    if (cell.glyph != 0 && cell.glyph != kWideTail && column < kScreenColumns && row[column].glyph == kWideTail)
        blank(row[column]);
}

void ScreenBuffer::clearToEndOfLine() {
    if (col_ > kScreenColumns) return;
    clearCell(col_, line_, ' ');
    for (int c = col_; c <= kScreenColumns; ++c) cells_[line_ - 1][c - 1] = Cell{' ', fg_, bg_};
}

// Out-of-window positions are ignored, as the DOS console did.
void ScreenBuffer::gotoXY(int column, int line) { placeCursor(column, line); }

void ScreenBuffer::setWindow(int firstLine, int lastLine) { setWindowLines(firstLine, lastLine); }

void ScreenBuffer::scrollWindow() {
    for (int l = winTop_; l < winBottom_; ++l) cells_[l - 1] = cells_[l];
    for (auto& c : cells_[winBottom_ - 1]) c = Cell{' ', fg_, bg_};
}

void ScreenBuffer::newLine() {
    col_ = 1;
    if (line_ >= winBottom_) scrollWindow();
    else ++line_;
}

void ScreenBuffer::put(const Cell& cell) {
    if (col_ > kScreenColumns) newLine();
    clearCell(col_, line_, cell.glyph);
    cells_[line_ - 1][col_ - 1] = cell;
    ++col_;
    // A write into the last column moves on to the next line at once,
    // except on the window's last line, where the scroll waits for the
    // next character (so a full last line does not scroll by itself).
    if (col_ > kScreenColumns && line_ < winBottom_) { col_ = 1; ++line_; }
}

void ScreenBuffer::write(std::string_view text) {
    for (char raw : text) {
        unsigned char ch = static_cast<unsigned char>(raw);
        if (ch == '\n') { newLine(); continue; }
        if (ch == '\r') { col_ = 1; continue; }
        put(Cell{ch, fg_, bg_});
    }
}

void ScreenBuffer::writeName(std::string_view name) {
    for (const NameChar& c : nameChars(name)) {
        if (!c.utf8) {
            put(Cell{static_cast<unsigned char>(name[c.offset]), fg_, bg_});
            continue;
        }
        const int near = unicodeToCp437(c.code);
        const unsigned char stand = near > 0 ? static_cast<unsigned char>(near) : '?';
        if (c.width == 2 && col_ >= kScreenColumns) put(Cell{' ', fg_, bg_});   // both halves on one line
        put(Cell{stand, fg_, bg_, c.code});
        if (c.width == 2) put(Cell{' ', fg_, bg_, kWideTail});
    }
}

std::string ScreenBuffer::lineText(int line) const {
    std::string s;
    for (const auto& c : cells_[line - 1]) s.push_back(static_cast<char>(c.ch));
    return s;
}

std::string ScreenBuffer::lineUtf8(int line) const {
    std::string s;
    for (const auto& c : cells_[line - 1]) {
        if (c.glyph == kWideTail) continue;
        appendUtf8(s, c.glyph != 0 ? c.glyph : cp437ToUnicode(c.ch));
    }
    return s;
}

} // namespace vaprix
