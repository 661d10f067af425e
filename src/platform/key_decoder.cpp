/*
 * Decodes one key from the front of the buffer, choosing the path by its first byte: Esc leads
 * into the escape sequences, bytes from 80h up into UTF-8, the rest is settled at once. Nothing is
 * remembered between calls, so the caller removes `consumed` bytes before asking for the next key.
 * When `consumed` is 0 it keeps the bytes and calls again with more of them, or with the pause
 * flag set, which resolves whatever is still unfinished.
 */
#include "platform/key_decoder.h"
#include "platform/console.h"
#include "platform/cp437.h"

#include <string>

namespace vaprix {

namespace {

// The modifier parameter xterm-style terminals send: 1 plus a bit set of Shift 1, Alt 2 and Ctrl
// 4, so Ctrl is 1 + 4 = 5. Combinations such as Ctrl+Shift (6) have no name here and end up
// ignored.
enum Modifier { Plain = 1, Shift = 2, Alt = 3, Ctrl = 5 };

// Bytes used but no codes: the caller skips them. This differs from an empty DecodedKey, whose 0
// asks for more bytes.
DecodedKey ignored(std::size_t consumed) { return {consumed, {}}; }
DecodedKey character(std::size_t consumed, int code) { return {consumed, {code}}; }
DecodedKey extended(std::size_t consumed, int scanCode) { return {consumed, {0, scanCode}}; }

// F1..F12 with the PC's shifted, Ctrl and Alt codes; other combinations are ignored.
DecodedKey functionKey(std::size_t consumed, int n, int mod) {
    // Ten consecutive codes for each modifier: Ctrl+F3 is 94 + 3 - 1 = 96.
    if (n >= 1 && n <= 10) {
        switch (mod) {
        case Plain: return extended(consumed, scan::F1 + n - 1);
        case Shift: return extended(consumed, 84 + n - 1);
        case Ctrl: return extended(consumed, 94 + n - 1);
        case Alt: return extended(consumed, 104 + n - 1);
        default: return ignored(consumed);
        }
    }
    // F11 and F12 lie outside those runs and come in pairs: Alt+F12 is 139 + 1 = 140.
    if (n == 11 || n == 12) {
        int k = n - 11;
        switch (mod) {
        case Plain: return extended(consumed, 133 + k);
        case Shift: return extended(consumed, 135 + k);
        case Ctrl: return extended(consumed, 137 + k);
        case Alt: return extended(consumed, 139 + k);
        default: return ignored(consumed);
        }
    }
    return ignored(consumed);
}

// Cursor and editing keys: shifted they are the plain key (as on the PC),
// with Ctrl or Alt the PC's own codes.
DecodedKey navigationKey(std::size_t consumed, int scanCode, int mod) {
    // The plain code is also the key the row is found by.
    struct Row { int plain, ctrl, alt; };
    static constexpr Row rows[] = {
        {scan::Home, 119, 151}, {scan::Up, 141, 152}, {scan::PgUp, 132, 153},
        {scan::Left, 115, 155}, {scan::Right, 116, 157}, {scan::End, 117, 159},
        {scan::Down, 145, 160}, {scan::PgDn, 118, 161}, {scan::Ins, 146, 162},
        {scan::Del, 147, 163},
    };
    for (const auto& r : rows) {
        if (r.plain != scanCode) continue;
        if (mod == Plain || mod == Shift) return extended(consumed, r.plain);
        if (mod == Ctrl) return extended(consumed, r.ctrl);
        if (mod == Alt) return extended(consumed, r.alt);
        return ignored(consumed);
    }
    return ignored(consumed);
}

// Scan codes rise by one along a keyboard row, so the place in the row gives the code: 'd' is at 2
// in the second row, 30 + 2 = 32. Either case gives the same code; 0 means not a letter.
int letterScanCode(char c) {
    static constexpr std::string_view rows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
    static constexpr int first[] = {16, 30, 44};
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    for (int r = 0; r < 3; ++r) {
        auto at = rows[r].find(c);
        if (at != std::string_view::npos) return first[r] + static_cast<int>(at);
    }
    return 0;
}

int letterNavigation(char final) {
    switch (final) {
    case 'A': return scan::Up;
    case 'B': return scan::Down;
    case 'C': return scan::Right;
    case 'D': return scan::Left;
    case 'H': return scan::Home;
    case 'F': return scan::End;
    default: return 0;
    }
}

// Splits at every byte that is not a digit and gives an empty field as 0: ";5" becomes {0, 5}. The
// result has at least one element even for empty text, which lets decodeCsi read p[0] unchecked.
std::vector<int> numbers(std::string_view params) {
    std::vector<int> out;
    int n = 0;
    bool any = false;
    for (char c : params) {
        if (c >= '0' && c <= '9') {
            // Further digits are dropped once n reaches 10000, so a long run of digits cannot
            // overflow the int.
            if (n < 10000) n = n * 10 + (c - '0');
            any = true;
        } else {
            out.push_back(any ? n : 0);
            n = 0;
            any = false;
        }
    }
    out.push_back(any ? n : 0);
    return out;
}

// ESC [ params final
DecodedKey decodeCsi(std::string_view bytes, bool paused) {
    if (bytes.size() < 3) return paused ? ignored(bytes.size()) : DecodedKey{};
    if (bytes[2] == '[') {   // Linux console F1..F5: ESC [ [ A..E
        if (bytes.size() < 4) return paused ? ignored(bytes.size()) : DecodedKey{};
        char c = bytes[3];
        if (c >= 'A' && c <= 'E') return functionKey(4, c - 'A' + 1, Plain);
        return ignored(4);
    }
    // Parameter bytes come first, then intermediate bytes, then one final byte; each loop stops at
    // the first byte outside its range.
    std::size_t i = 2;
    while (i < bytes.size() && bytes[i] >= 0x30 && bytes[i] <= 0x3F) ++i;
    std::size_t paramsEnd = i;
    while (i < bytes.size() && bytes[i] >= 0x20 && bytes[i] <= 0x2F) ++i;
    // The final byte has not arrived: wait for it, or after a pause drop what is there.
    if (i == bytes.size()) return paused ? ignored(bytes.size()) : DecodedKey{};
    char final = bytes[i];
    std::size_t used = i + 1;
    if (final < 0x40 || final > 0x7E) return ignored(used);
    std::vector<int> p = numbers(bytes.substr(2, paramsEnd - 2));
    // A missing or zero modifier counts as plain: ESC [ 3 ~ is Del, ESC [ 3 ; 5 ~ is Ctrl+Del with
    // code 147.
    int mod = p.size() > 1 && p[1] > 0 ? p[1] : Plain;
    if (final == '~') {
        switch (p[0]) {
        case 1: case 7: return navigationKey(used, scan::Home, mod);
        case 2: return navigationKey(used, scan::Ins, mod);
        case 3: return navigationKey(used, scan::Del, mod);
        case 4: case 8: return navigationKey(used, scan::End, mod);
        case 5: return navigationKey(used, scan::PgUp, mod);
        case 6: return navigationKey(used, scan::PgDn, mod);
        // The numbering skips 16 and 22, so the offset grows by one after each gap: 15 is F5, 17
        // is F6, 21 is F10, 23 is F11.
        case 11: case 12: case 13: case 14: case 15: return functionKey(used, p[0] - 10, mod);
        case 17: case 18: case 19: case 20: case 21: return functionKey(used, p[0] - 11, mod);
        case 23: case 24: return functionKey(used, p[0] - 12, mod);
        default: return ignored(used);
        }
    }
    // Here the first parameter is not looked at, only the modifier: ESC [ 1 ; 5 A is Ctrl+Up, code
    // 141.
    if (int nav = letterNavigation(final)) return navigationKey(used, nav, mod);
    if (final >= 'P' && final <= 'S') return functionKey(used, final - 'P' + 1, mod);
    if (final == 'Z') return extended(used, 15);   // Shift+Tab
    return ignored(used);
}

// ESC O [modifier] final
DecodedKey decodeSs3(std::string_view bytes, bool paused) {
    // A digit before the final byte is the modifier, the last one if there are several: ESC O 5 P
    // is Ctrl+F1, code 94.
    std::size_t i = 2;
    int mod = Plain;
    while (i < bytes.size() && bytes[i] >= '0' && bytes[i] <= '9') mod = bytes[i++] - '0';
    if (i == bytes.size()) return paused ? ignored(bytes.size()) : DecodedKey{};
    char final = bytes[i];
    std::size_t used = i + 1;
    if (mod == 0) mod = Plain;
    if (int nav = letterNavigation(final)) return navigationKey(used, nav, mod);
    if (final >= 'P' && final <= 'S') return functionKey(used, final - 'P' + 1, mod);
    if (final == 'M') return character(used, kKeyEnter);              // keypad Enter
    // Keypad digits in application mode: 't' is four after 'p' and gives '4'.
    if (final >= 'p' && final <= 'y') return character(used, '0' + (final - 'p'));
    switch (final) {
    case 'j': return character(used, '*');
    case 'k': return character(used, '+');
    case 'l': return character(used, ',');
    case 'm': return character(used, '-');
    case 'n': return character(used, '.');
    case 'o': return character(used, '/');
    default: return ignored(used);
    }
}

// A lone Esc may be the key or the start of a sequence; only the pause tells them apart. '[' and
// 'O' are tested before the Alt keys, so Alt with a capital O reads as the start of a sequence,
// while Alt+o gives scan code 24.
DecodedKey decodeEscape(std::string_view bytes, bool paused) {
    if (bytes.size() == 1) return paused ? character(1, kKeyEsc) : DecodedKey{};
    char next = bytes[1];
    if (next == '[') return decodeCsi(bytes, paused);
    if (next == 'O') return decodeSs3(bytes, paused);
    // Alt+1 .. Alt+9, Alt+0 stand in for F1 .. F10, which terminals often keep.
    if (next >= '1' && next <= '9') return functionKey(2, next - '0', Plain);
    if (next == '0') return functionKey(2, 10, Plain);
    if (int sc = letterScanCode(next)) return extended(2, sc);
    // Alt with another printable character is dropped whole; otherwise its second byte would be
    // typed as text.
    if (next > 0x20 && next < 0x7F) return ignored(2);
    // Esc followed by another key: the Esc key on its own.
    return character(1, kKeyEsc);
}

DecodedKey decodeUtf8(std::string_view bytes, bool paused, bool nameInput) {
    unsigned char lead = static_cast<unsigned char>(bytes[0]);
    // The lead byte alone fixes the length, so an incomplete character can be recognised before
    // its other bytes arrive.
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (length == 1 || lead >= 0xF8) return ignored(1);    // a stray continuation byte
    if (bytes.size() < length) return paused ? ignored(bytes.size()) : DecodedKey{};
    // Keeps the payload bits of the lead byte: for three bytes the mask is FFh >> 4 = 0Fh.
    char32_t c = lead & (0xFF >> (length + 1));
    for (std::size_t i = 1; i < length; ++i) {
        unsigned char b = static_cast<unsigned char>(bytes[i]);
        // Consumes only the bytes before the one that does not fit, which may itself begin the
        // next key.
        if ((b & 0xC0) != 0x80) return ignored(i);
        c = (c << 6) | (b & 0x3F);
    }
    // One key then yields two to four codes, one for each byte.
    if (nameInput) {
        DecodedKey k{length, {}};
        for (std::size_t i = 0; i < length; ++i) k.codes.push_back(static_cast<unsigned char>(bytes[i]));
        return k;
    }
    // A character without a code page 437 equivalent still uses up all its bytes, or its tail
    // would be read as stray bytes.
    int code = unicodeToCp437(c);
    return code < 0 ? ignored(length) : character(length, code);
}

} // namespace

DecodedKey decodeKey(std::string_view bytes, bool inputPaused, bool nameInput) {
    if (bytes.empty()) return {};
    unsigned char b = static_cast<unsigned char>(bytes[0]);
    if (b == 0x1B) return decodeEscape(bytes, inputPaused);
    // Terminals differ in which of the two the Backspace key sends.
    if (b == 0x7F || b == 0x08) return character(1, kKeyBackspace);
    if (b == '\r' || b == '\n') return character(1, kKeyEnter);
    if (b == 0) return ignored(1);   // would read as the start of an extended key
    // Other control bytes pass unchanged, so Ctrl+A arrives as 1.
    if (b < 0x80) return character(1, b);
    return decodeUtf8(bytes, inputPaused, nameInput);
}

} // namespace vaprix
