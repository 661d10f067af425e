#pragma once
// Directory and file names as the file system holds them: UTF-8, not code
// page 437. A name is kept, written to files and shown as typed; on the
// screen each of its characters takes one cell, or two for the wide letters
// of East Asian scripts. A byte that is not part of a UTF-8 character counts
// as a character of its own (its code page 437 glyph is shown).
#include <string>
#include <string_view>
#include <vector>

namespace vaprix {

struct NameChar {
    std::size_t offset = 0;   // first byte in the name
    std::size_t length = 1;   // bytes
    char32_t code = 0;        // the Unicode character; for a stray byte, the byte
    bool utf8 = false;        // false: a byte of its own (ASCII, or not UTF-8)
    int width = 1;            // screen cells
};

std::vector<NameChar> nameChars(std::string_view name);
// The cells the name takes on one line.
int nameWidth(std::string_view name);
// At most `count` characters of the name, never a character cut in two.
std::string nameStart(std::string_view name, std::size_t count);
// The longest start of the name of whole characters within maxBytes bytes.
std::string nameWithinBytes(std::string_view name, std::size_t maxBytes);
// The longest start of the name of whole characters within `cells` cells.
std::string nameWithinCells(std::string_view name, int cells);
// Two cells for the wide letters (CJK, Hangul, full-width forms).
int cellWidth(char32_t c);
// The number of bytes of the UTF-8 character that `lead` begins, 1 for any
// byte that begins none.
std::size_t utf8Length(unsigned char lead);
void appendUtf8(std::string& out, char32_t c);

} // namespace vaprix
