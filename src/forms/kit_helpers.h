#pragma once
// Screen and text helpers the kit shares with the shell.
#include "platform/console.h"
#include <string>

namespace vaprix::kit {

void clearLines(Console& console, int first, int last);
void trimBoth(std::string& text);
std::string realToText(double value);

} // namespace vaprix::kit
