#pragma once
// Turns the bytes a terminal sends for a key into the codes the PC keyboard
// gives: a code page 437 character, or 0 followed by a scan code. Kept apart
// from the terminal so that every sequence can be checked in a table.
#include <string_view>
#include <vector>

namespace vaprix {

struct DecodedKey {
    std::size_t consumed = 0;   // bytes used; 0 = the sequence is not complete yet
    std::vector<int> codes;     // empty when the key has no meaning here (ignored)
};

// The first key in `bytes`. `inputPaused` says that no further byte arrived
// within the escape delay: a lone Esc is then the Esc key, and an unfinished
// sequence is dropped. With `nameInput` a letter beyond ASCII gives its UTF-8
// bytes (a name is kept as the file system's bytes), otherwise its code page
// 437 byte or nothing.
DecodedKey decodeKey(std::string_view bytes, bool inputPaused, bool nameInput = false);

} // namespace vaprix
