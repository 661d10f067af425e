#include "graphics/line_clip.h"
#include <cmath>

namespace vaprix {

namespace {
constexpr int kLeft = 8, kRight = 4, kBottom = 2, kTop = 1;

// Each pass puts one end point on an edge; a line that only grazes a corner
// can swing between two edges by the rounding, so the passes are bounded.
constexpr int kMostPasses = 16;

int roundHalfAway(double v) { return static_cast<int>(std::lround(v)); }

// Moves (x, y) along the line of direction (dx, dy) to the first edge of
// its out-code in the order left, right, bottom, top.
void moveToEdge(const ClipRect& clip, int code, double dx, double dy, int& x, int& y) {
    if (code & (kLeft | kRight)) {
        const int edge = (code & kLeft) ? clip.xmin : clip.xmax;
        y += roundHalfAway((edge - x) * dy / dx);
        x = edge;
    } else {
        const int edge = (code & kBottom) ? clip.ymin : clip.ymax;
        x += roundHalfAway((edge - y) * dx / dy);
        y = edge;
    }
}
} // namespace

int outCode(const ClipRect& clip, int x, int y) {
    int code = 0;
    if (x < clip.xmin) code |= kLeft;
    if (x > clip.xmax) code |= kRight;
    if (y < clip.ymin) code |= kBottom;
    if (y > clip.ymax) code |= kTop;
    return code;
}

bool clipSegment(const ClipRect& clip, DeviceSegment& s) {
    int code1 = outCode(clip, s.x1, s.y1);
    int code2 = outCode(clip, s.x2, s.y2);
    for (int pass = 0; pass < kMostPasses; ++pass) {
        if (code1 == 0 && code2 == 0) return true;
        if (code1 & code2) return false;
        // The moving point has a bit the other lacks, so the divisor of its
        // edge is never zero.
        const double dx = static_cast<double>(s.x2) - s.x1;
        const double dy = static_cast<double>(s.y2) - s.y1;
        if (code1 != 0) {
            moveToEdge(clip, code1, dx, dy, s.x1, s.y1);
            code1 = outCode(clip, s.x1, s.y1);
        } else {
            moveToEdge(clip, code2, dx, dy, s.x2, s.y2);
            code2 = outCode(clip, s.x2, s.y2);
        }
    }
    return code1 == 0 && code2 == 0;
}

} // namespace vaprix
