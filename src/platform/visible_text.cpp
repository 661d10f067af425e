#include "platform/visible_text.h"

namespace vaprix {

std::string visibleText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F) {
            out += '^';
            out += static_cast<char>(c ^ 0x40);
        } else if (c == 0xC2 && i + 1 < text.size() &&
                   static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            // a control of the range U+0080..U+009F as a terminal reads it from
            // UTF-8 (U+009B is a second CSI): shown as its Esc form, ^[[ for CSI
            out += "^[";
            out += static_cast<char>(static_cast<unsigned char>(text[++i]) - 0x40);
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

} // namespace vaprix
