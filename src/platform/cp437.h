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
// A directory or file name (the file system's bytes, UTF-8) for a device that
// shows code page 437 only: each letter as its nearest byte, or '?' (a wide
// letter as two), the other bytes as they are.
std::string nameToCp437(std::string_view name);
// The same, appended to out.
void appendCp437AsUtf8(std::string& out, std::string_view bytes);

// How many bytes from `from` on, at most `limit`, are not control bytes
// (below 20h); with `asciiOnly` also none at or above 7Fh. A report line is
// such bytes nearly throughout, so they are looked at eight at a time.
std::size_t plainRun(std::string_view bytes, std::size_t from, std::size_t limit, bool asciiOnly);

} // namespace vaprix
