#pragma once
// The drawing layer's own line: a staircase of single steps in x or y with a
// 16-bit dash pattern, bit 0 for the first dot, restarted at every line.
#include <cstdint>
#include <cstdlib>

namespace vaprix {

// The five line styles and their dash patterns; anything else is style 1.
inline constexpr int kLineStyles = 5;
inline constexpr std::uint16_t dashPattern(int style) {
    constexpr std::uint16_t patterns[kLineStyles] = {0xFFFF, 0x8888, 0xF0F0, 0xFAFA, 0xEAEA};
    return (style >= 1 && style <= kLineStyles) ? patterns[style - 1] : patterns[0];
}

// Whether the end point (x2, y2) gets a dot of its own. The layer's line
// leaves it out; the screen's library-style line includes it.
enum class LineEnd { Open, Closed };

// Visits dx + dy + 1 positions from (x1, y1) to (x2, y2), setting the dots
// whose pattern bit is 1. A zero-length segment sets its one dot.
template <class SetDot>
void drawSoftwareLine(int x1, int y1, int x2, int y2, std::uint16_t style, SetDot&& setDot,
                      LineEnd end = LineEnd::Open) {
    std::uint16_t pattern = style;
    int x = x1, y = y1;
    const int sx = x1 > x2 ? -1 : 1;
    const int sy = y1 > y2 ? -1 : 1;
    const int dx = std::abs(x2 - x1);
    const int dy = std::abs(y2 - y1);
    int err = dx == 0 ? -1 : 0;
    if (dx == 0 && dy == 0) {
        setDot(x1, y1);
        return;
    }
    while (x != x2 || y != y2) {
        if (pattern == 0) pattern = style;
        if (pattern & 1) setDot(x, y);
        pattern >>= 1;
        if (err < 0) {
            y += sy;
            err += dx;
        } else {
            x += sx;
            err -= dy;
        }
    }
    if (end == LineEnd::Closed) {
        if (pattern == 0) pattern = style;
        if (pattern & 1) setDot(x, y);
    }
}

} // namespace vaprix
