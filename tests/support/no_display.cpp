// Linked into every test program: screen diagrams are shown as a user's are,
// by the automatic choice, on a display that leads nowhere. No window opens
// on the desktop of whoever runs the tests, and a window that cannot be seen
// must give way to PNG files. A test that wants a window starts its own Xvfb.
// The programs the tests start inherit the same environment.
#include <cstdlib>

namespace {

struct NoDisplay {
    NoDisplay() {
        unsetenv("VAPRIX_GRAPHICS");
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
        setenv("DISPLAY", ":65535", 1);
    }
};

const NoDisplay noDisplay;

} // namespace
