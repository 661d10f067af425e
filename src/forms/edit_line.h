#pragma once
// The two-line text editor of every question: lines 20 and 21, 80
// characters each, overwrite and insert mode, until Enter.
#include "platform/console.h"
#include <string>

namespace vaprix {

// Edits text in place (blanks at both ends are removed first); the cursor
// starts at column 1 of line 20 in overwrite mode. `offered`: the text is a
// value the question offers, which VAPRIX_EDIT=replace lets the first
// character typed at its start replace whole; false for the user's own
// answer given back to be corrected.
void editLine(Console& console, std::string& text, bool offered = true);

// The same for a directory or file name: the text is the file system's bytes
// (UTF-8), shown and kept as typed; a letter takes one cell, or two for the
// wide letters of East Asian scripts.
void editName(Console& console, std::string& text, bool offered = true);

// The same for the name of a project file to create or save under, where
// Esc gives the question up: false then, and the text is as Esc found it.
bool editFileName(Console& console, std::string& text);

} // namespace vaprix
