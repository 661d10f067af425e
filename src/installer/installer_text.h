#pragma once
// Texts and text helpers shared by the dialogues and the parameter file.
#include <string>

namespace vaprix::installer {

// line 1 of every dialogue
inline constexpr char kInstallerHeadline[] = "This program will install VAPRIX";

// value right-aligned in width characters (wider values are not cut)
std::string rightAligned(int value, int width);
std::string trimLeft(const std::string& text);
std::string trimRight(const std::string& text);

} // namespace vaprix::installer
