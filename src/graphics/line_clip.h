#pragma once
// Cutting a device line to the clip rectangle (Cohen-Sutherland), the cut
// points rounded to the nearest dot.

namespace vaprix {

struct ClipRect {
    int xmin = 0, xmax = 0, ymin = 0, ymax = 0;
};

struct DeviceSegment {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Out-code of a point: 8 left of, 4 right of, 2 below, 1 above the rectangle.
int outCode(const ClipRect& clip, int x, int y);

// True with the segment cut to the rectangle; false when nothing of it is inside.
bool clipSegment(const ClipRect& clip, DeviceSegment& s);

} // namespace vaprix
