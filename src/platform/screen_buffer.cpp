#include "platform/screen_buffer.h"
#include <algorithm>

namespace vaprix {

ScreenBuffer::ScreenBuffer() = default;

void ScreenBuffer::clearWindow() {
    for (int l = winTop_; l <= winBottom_; ++l)
        for (auto& c : cells_[l - 1]) c = Cell{' ', fg_, bg_};
    col_ = 1;
    line_ = winTop_;
}

void ScreenBuffer::clearToEndOfLine() {
    for (int c = col_; c <= kScreenColumns; ++c) cells_[line_ - 1][c - 1] = Cell{' ', fg_, bg_};
}

void ScreenBuffer::gotoXY(int column, int line) {
    // Out-of-window positions are ignored, as the DOS console did.
    int abs = winTop_ + line - 1;
    if (column < 1 || column > kScreenColumns || abs < winTop_ || abs > winBottom_) return;
    col_ = column;
    line_ = abs;
}

void ScreenBuffer::setWindow(int firstLine, int lastLine) {
    firstLine = std::clamp(firstLine, 1, kScreenLines);
    lastLine = std::clamp(lastLine, firstLine, kScreenLines);
    winTop_ = firstLine;
    winBottom_ = lastLine;
    col_ = 1;
    line_ = winTop_;
}

void ScreenBuffer::scrollWindow() {
    for (int l = winTop_; l < winBottom_; ++l) cells_[l - 1] = cells_[l];
    for (auto& c : cells_[winBottom_ - 1]) c = Cell{' ', fg_, bg_};
}

void ScreenBuffer::newLine() {
    col_ = 1;
    if (line_ >= winBottom_) scrollWindow();
    else ++line_;
}

void ScreenBuffer::write(std::string_view text) {
    for (char raw : text) {
        unsigned char ch = static_cast<unsigned char>(raw);
        if (ch == '\n') { newLine(); continue; }
        if (ch == '\r') { col_ = 1; continue; }
        if (col_ > kScreenColumns) newLine();
        cells_[line_ - 1][col_ - 1] = Cell{ch, fg_, bg_};
        ++col_;
        // A write into the last column moves on to the next line at once,
        // except on the window's last line, where the scroll waits for the
        // next character (so a full last line does not scroll by itself).
        if (col_ > kScreenColumns && line_ < winBottom_) { col_ = 1; ++line_; }
    }
}

std::string ScreenBuffer::lineText(int line) const {
    std::string s;
    for (const auto& c : cells_[line - 1]) s.push_back(static_cast<char>(c.ch));
    return s;
}

} // namespace vaprix
