/*
 * Blanks a range of screen lines one at a time, top to bottom.
 */
#include "ui/screen_helpers.h"

namespace vaprix {

void clearLines(Console& console, int firstLine, int lastLine) {
    for (int line = firstLine; line <= lastLine; ++line) {
        console.gotoXY(1, line);
        console.clearToEndOfLine();
    }
}

} // namespace vaprix
