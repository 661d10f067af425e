#pragma once
// Text helpers shared by the screens and the data files: no console in them.
#include "platform/broken_lines.h"

#include <string>
#include <string_view>
#include <vector>

namespace vaprix {

// Blanks are the space character only, as in the data files.
void trimRight(std::string& text);
void trimBoth(std::string& text);

// The value's shortest decimal text: fixed notation with 12 decimals,
// trailing zeros and a trailing point removed (0.5 -> "0.5", 20 -> "20").
std::string realToText(double value);
inline void realToText(double value, std::string& text) { text = realToText(value); }

} // namespace vaprix
