/*
 * Serves scripted keys from a queue where negative entries are letters not yet encoded: -233 is é.
 * readKey() encodes them when read, because nameInput_ at that moment decides the form.
 */
#include "platform/virtual_console.h"
#include "platform/cp437.h"
#include "platform/name_text.h"

namespace vaprix {

int VirtualConsole::readKey() {
    for (;;) {
        if (keys_.empty()) throw OutOfKeys();
        int k = keys_.front();
        keys_.pop_front();
        if (k >= 0) return k;
        const char32_t letter = static_cast<char32_t>(-k);
        if (nameInput_) {
            std::string bytes;
            appendUtf8(bytes, letter);
            // Pushed last byte first, so é returns 195 now and 169 next.
            for (std::size_t i = bytes.size(); i-- > 1;) keys_.push_front(static_cast<unsigned char>(bytes[i]));
            return static_cast<unsigned char>(bytes[0]);
        }
        // A letter without a code page 437 code is skipped.
        if (int code = unicodeToCp437(letter); code > 0) return code;
    }
}

void VirtualConsole::type(std::string_view text) {
    for (char c : text) keys_.push_back(static_cast<unsigned char>(c));
}

void VirtualConsole::typeLetters(std::string_view utf8) {
    for (const NameChar& c : nameChars(utf8))
        keys_.push_back(c.utf8 ? -static_cast<int>(c.code) : static_cast<unsigned char>(utf8[c.offset]));
}

} // namespace vaprix
