#include "graphics/graphics_error.h"
#include "platform/console.h"

namespace vaprix {

namespace {
// A line read from a keyboard ends with Enter; a console fed from a stream
// may end its input without one, so the wait gives up after a full line.
constexpr int kLongestLine = 255;
}

int reportGraphicsFatal(Console& console, const GraphicsFatal& error) {
    console.writeLine(error.what());
    console.flush();
    if (error.waitForEnter()) {
        for (int read = 0; read < kLongestLine; ++read) {
            int key = console.readKey();
            if (key == kKeyEnter || key == '\n') break;
        }
    }
    return error.exitStatus();
}

} // namespace vaprix
