#pragma once
// Text broken to the width of a screen: in the programs' screens and in the
// console's own message about the terminal's size.
#include <string_view>
#include <vector>

namespace vaprix {

// A text broken into lines of at most `columns` characters, each at its
// last blank within the line (the blank dropped), or cut where it has none.
std::vector<std::string_view> brokenLines(std::string_view text, std::size_t columns);

} // namespace vaprix
