#pragma once
// How the screen device's surface reaches the user on this machine: a
// window, or a PNG file per diagram.
#include "graphics/screen_surface.h"

namespace vaprix {

// Keys as the console delivers them: a character, or 0 then a scan code.
class KeySource {
public:
    virtual ~KeySource() = default;
    virtual bool keyPressed() = 0;
    virtual int readKey() = 0;
};

class ScreenPresenter {
public:
    virtual ~ScreenPresenter() = default;
    // Entering graphics with a surface of this size. Throws GraphicsFatal
    // when it cannot be shown at all.
    virtual void open(int width, int height) = 0;
    // The diagram is ready to be looked at (a key wait, or closing).
    virtual void show(const ScreenImage& image) = 0;
    // A live view wants the picture while drawing goes on.
    virtual bool wantsUpdate() { return false; }
    virtual void update(const ScreenImage& image) { (void)image; }
    // Leaving graphics.
    virtual void close() = 0;
    // Where keys come from while the diagram is shown; nothing: the console.
    virtual KeySource* keySource() { return nullptr; }
};

} // namespace vaprix
