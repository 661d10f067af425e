#pragma once
// The directory editor: one text of at most 64 characters on screen line 5,
// columns 1 to 64, in overwrite or insert mode (Ins switches; every entry
// starts in overwrite mode). Enter ends it with trailing blanks removed.
#include "platform/console.h"
#include <string>

namespace vaprix::installer {

inline constexpr int kDirectoryLine = 5;

void editDirectory(Console& console, std::string& text);

} // namespace vaprix::installer
