/*
 * Splits a name into characters with their byte offsets and screen widths, and measures or cuts
 * names on that basis. The width and cutting functions all go through nameChars, so they agree on
 * where a character begins, also in names that are not valid UTF-8. Encoding a character back into
 * bytes is separate and shares nothing with them.
 */
#include "platform/name_text.h"

namespace vaprix {

// C0h, C1h and F5h upward give 1: they could only begin overlong forms or values above 10FFFFh.
std::size_t utf8Length(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 1;
}

// Anything outside the table counts as one cell.
int cellWidth(char32_t c) {
    struct Range { char32_t first, last; };
    static constexpr Range wide[] = {
        {0x1100, 0x115F}, {0x2E80, 0x303E}, {0x3041, 0x33FF}, {0x3400, 0x4DBF}, {0x4E00, 0x9FFF},
        {0xA000, 0xA4CF}, {0xAC00, 0xD7A3}, {0xF900, 0xFAFF}, {0xFE30, 0xFE4F}, {0xFF00, 0xFF60},
        {0xFFE0, 0xFFE6}, {0x1F300, 0x1F64F}, {0x1F900, 0x1F9FF}, {0x20000, 0x3FFFD},
    };
    for (const Range& r : wide)
        if (c >= r.first && c <= r.last) return 2;
    return 1;
}

std::vector<NameChar> nameChars(std::string_view name) {
    std::vector<NameChar> chars;
    for (std::size_t i = 0; i < name.size();) {
        const unsigned char lead = static_cast<unsigned char>(name[i]);
        // Starts as a single byte and is replaced only when a whole sequence passes every test.
        // After a failure the loop moves on by one byte, so the following bytes are examined
        // afresh and none is lost.
        NameChar ch{i, 1, lead, false, 1};
        const std::size_t length = utf8Length(lead);
        if (length > 1 && i + length <= name.size()) {
            char32_t c = lead & (0xFF >> (length + 1));
            bool valid = true;
            for (std::size_t k = 1; k < length && valid; ++k) {
                const unsigned char b = static_cast<unsigned char>(name[i + k]);
                valid = (b & 0xC0) == 0x80;
                c = (c << 6) | (b & 0x3F);
            }
            // the shortest form only, and no surrogates
            const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
            // E0 80 AF decodes to 2Fh, below the least value 800h for three bytes, so it becomes
            // three characters of one byte each.
            if (valid && c >= least && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF))
                ch = NameChar{i, length, c, true, cellWidth(c)};
        }
        chars.push_back(ch);
        i += ch.length;
    }
    return chars;
}

int nameWidth(std::string_view name) {
    int cells = 0;
    for (const NameChar& c : nameChars(name)) cells += c.width;
    return cells;
}

std::string nameStart(std::string_view name, std::size_t count) {
    std::vector<NameChar> chars = nameChars(name);
    if (chars.size() <= count) return std::string(name);
    // The first character left out begins where the cut falls; the test above ensures that it
    // exists.
    return std::string(name.substr(0, chars[count].offset));
}

std::string nameWithinBytes(std::string_view name, std::size_t maxBytes) {
    std::size_t end = 0;
    for (const NameChar& c : nameChars(name)) {
        if (c.offset + c.length > maxBytes) break;
        end = c.offset + c.length;
    }
    return std::string(name.substr(0, end));
}

// Stops at the first character that does not fit instead of trying narrower ones later, so the
// result stays a start of the name. Two wide letters in 3 cells give one letter and leave a cell
// free.
std::string nameWithinCells(std::string_view name, int cells) {
    std::size_t end = 0;
    int used = 0;
    for (const NameChar& c : nameChars(name)) {
        if (used + c.width > cells) break;
        used += c.width;
        end = c.offset + c.length;
    }
    return std::string(name.substr(0, end));
}

// Expects a valid Unicode character, at most 10FFFFh. U+00E9 takes the two-byte branch: C0h | 3 =
// C3h, then 80h | 29h = A9h.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

} // namespace vaprix
