#pragma once
// What the drawing layer needs of a device: enter it, clear its surface, set
// a dot, draw a line segment in the current dash pattern, leave it.
// Device coordinates grow upward (y = 0 is the bottom edge); the back end
// turns them over for its own rows.
#include "graphics/software_line.h"
#include <cstdint>

namespace vaprix {

class GraphicsBackEnd {
public:
    virtual ~GraphicsBackEnd() = default;
    // setting: the adapter AD for the screen, the printer type PR for the
    // page; the layer has checked that it has a surface.
    virtual void enter(int setting) = 0;
    virtual void clear() = 0;
    // A dot outside the surface is discarded.
    virtual void setDot(int x, int y) = 0;
    // A segment already clipped to the surface.
    virtual void line(int x1, int y1, int x2, int y2, std::uint16_t pattern) {
        drawSoftwareLine(x1, y1, x2, y2, pattern, [this](int x, int y) { setDot(x, y); });
    }
    // Finishes the device: the screen shows its last picture and leaves
    // graphics, the printer page is sent and released.
    virtual void leave() = 0;
    // Leaves the device without showing or sending its picture: a run that
    // stopped half-way through a diagram.
    virtual void discard() { leave(); }
};

} // namespace vaprix
