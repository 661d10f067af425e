#pragma once
// Small text helpers shared by the dialogues and the parameter file.
#include <string>

namespace vaprix::installer {

// value right-aligned in width characters (wider values are not cut)
std::string rightAligned(int value, int width);
std::string trimLeft(const std::string& text);
std::string trimRight(const std::string& text);

} // namespace vaprix::installer
