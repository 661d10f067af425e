#pragma once
// A text from a file, made safe to show in a message or an error line: its
// control characters are written as a caret and a letter (ESC as ^[, BEL as
// ^G, CR as ^M, DEL as ^?), so that nothing in a file can move the cursor,
// clear the screen or retitle the terminal, on the screen or on standard error.
#include <string>
#include <string_view>

namespace vaprix {

std::string visibleText(std::string_view text);

} // namespace vaprix
