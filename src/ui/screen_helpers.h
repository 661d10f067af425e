#pragma once
// Small screen helpers every screen shares; the text helpers come with them.
#include "platform/console.h"
#include "ui/text_helpers.h"

namespace vaprix {

// Clears lines first..last from column 1 to the end of the line; nothing
// when first > last. The cursor is left at column 1 of the last line cleared.
void clearLines(Console& console, int firstLine, int lastLine);

} // namespace vaprix
