#pragma once
// The cursor and the output window of a console that holds its screen
// itself, kept alike by all of them: lines count from the window's first, a
// position outside the window is ignored, and a new window puts the cursor
// at its start.
#include "platform/console.h"

#include <algorithm>

namespace vaprix {

class ConsoleCursor {
protected:
    // window-relative, 1-based
    void placeCursor(int column, int windowLine) {
        const int abs = winTop_ + windowLine - 1;
        if (column < 1 || column > kScreenColumns || abs < winTop_ || abs > winBottom_) return;
        col_ = column;
        line_ = abs;
    }
    void setWindowLines(int firstLine, int lastLine) {
        firstLine = std::clamp(firstLine, 1, kScreenLines);
        lastLine = std::clamp(lastLine, firstLine, kScreenLines);
        winTop_ = firstLine;
        winBottom_ = lastLine;
        col_ = 1;
        line_ = winTop_;
    }
    int windowX() const { return col_; }
    int windowY() const { return line_ - winTop_ + 1; }

    int col_ = 1, line_ = 1;   // absolute
    int winTop_ = 1, winBottom_ = kScreenLines;
};

} // namespace vaprix
