/*
 * Builds the font table from glyph text in one pass over the lines. parseGlyphSource skips
 * comments and blank lines, takes the code from a header through codeOf, then packs the next eight
 * lines with rowOf. The first fault throws with its line number, so no partly filled table is
 * returned.
 */
#include "graphics/glyph_source.h"
#include <array>
#include <cctype>
#include <cstdlib>

namespace vaprix {

namespace {
[[noreturn]] void fault(std::size_t line, const std::string& what) {
    throw GlyphSourceError("line " + std::to_string(line + 1) + ": " + what);
}

// Lines from a CRLF file can keep their carriage return, which would make a row nine characters
// long.
std::string withoutCr(const std::string& s) {
    return (!s.empty() && s.back() == '\r') ? s.substr(0, s.size() - 1) : s;
}

// For example "= 41 name" gives 65; the character after the digits must be a blank or the line's
// end.
int codeOf(const std::string& header, std::size_t line) {
    // "= HH ..." : two hex digits after "= "
    if (header.size() < 4 || header[1] != ' ') fault(line, "a glyph starts with \"= HH\"");
    const std::string hex = header.substr(2, 2);
    // strtol alone would take a sign or a leading blank: "-1" is no code
    const bool digits = std::isxdigit(static_cast<unsigned char>(hex[0])) &&
                        std::isxdigit(static_cast<unsigned char>(hex[1]));
    if (!digits || (header.size() > 4 && header[4] != ' '))
        fault(line, "\"" + hex + "\" is not a two-digit hex code");
    return static_cast<int>(std::strtol(hex.c_str(), nullptr, 16));
}

std::uint8_t rowOf(const std::string& text, std::size_t line) {
    if (text.size() != 8) fault(line, "a glyph row has eight pixels");
    std::uint8_t bits = 0;
    for (int k = 0; k < 8; ++k) {
        // The leftmost character sets the top bit: "..#....#" gives 0x20 + 0x01 = 0x21.
        if (text[k] == '#') bits |= static_cast<std::uint8_t>(0x80 >> k);
        else if (text[k] != '.') fault(line, "a pixel is \".\" or \"#\"");
    }
    return bits;
}
} // namespace

FontTable parseGlyphSource(const std::vector<std::string>& lines) {
    FontTable table{};
    std::array<bool, kGlyphCount> given{};
    std::size_t i = 0;
    while (i < lines.size()) {
        const std::string header = withoutCr(lines[i]);
        if (header.empty() || header[0] == ';') {
            ++i;
            continue;
        }
        if (header[0] != '=') fault(i, "a glyph starts with \"= HH\"");
        const int code = codeOf(header, i);
        // A repeated code is refused even when its rows are identical.
        if (given[code]) fault(i, "glyph " + header.substr(2, 2) + " is given twice");
        given[code] = true;
        for (std::size_t r = 0; r < kGlyphBytes; ++r) {
            // Rows follow their header directly; a blank or comment line among them is a fault.
            const std::size_t at = i + 1 + r;
            if (at >= lines.size()) fault(at, "the glyph has fewer than eight rows");
            table[kGlyphBytes * code + r] = rowOf(withoutCr(lines[at]), at);
        }
        i += 1 + kGlyphBytes;
    }
    return table;
}

} // namespace vaprix
