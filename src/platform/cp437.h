#pragma once
// Code page 437, the character set of every text the program holds, and
// Unicode, which the terminal shows and the keyboard delivers.
#include <string>
#include <string_view>

namespace vaprix {

char32_t cp437ToUnicode(unsigned char byte);
// The byte for a typed character, or -1 when code page 437 lacks it.
int unicodeToCp437(char32_t c);
// A text as UTF-8, every byte shown as its glyph.
std::string cp437ToUtf8(std::string_view bytes);
// The same, appended to out.
void appendCp437AsUtf8(std::string& out, std::string_view bytes);

} // namespace vaprix
