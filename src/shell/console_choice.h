#pragma once
// Which console the program runs on: the terminal for the menus when both
// standard input and output are one, plain lines on standard output otherwise
// (a batch run, or output redirected to a file).
#include "platform/console.h"
#include <memory>

namespace vaprix {

std::unique_ptr<Console> makeConsole(bool interactive);

} // namespace vaprix
