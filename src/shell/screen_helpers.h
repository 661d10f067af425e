#pragma once
// Small text and screen helpers every screen shares.
#include "platform/console.h"
#include <string>

namespace vaprix {

// Clears lines first..last from column 1 to the end of the line; nothing
// when first > last. The cursor is left at column 1 of the last line cleared.
void clearLines(Console& console, int firstLine, int lastLine);

// Blanks are the space character only, as in the data files.
void trimRight(std::string& text);
void trimBoth(std::string& text);

// The value's shortest decimal text: fixed notation with 12 decimals,
// trailing zeros and a trailing point removed (0.5 -> "0.5", 20 -> "20").
std::string realToText(double value);
inline void realToText(double value, std::string& text) { text = realToText(value); }

} // namespace vaprix
