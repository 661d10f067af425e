#pragma once
// A whole number as the programs read one from text (the parameter file,
// the command lines, the project and data files, a typed value): an
// optional sign and decimal digits, within the 16-bit range. VAPRIX and
// VAPRINST read the parameter file through this one rule.
#include <optional>
#include <string_view>

namespace vaprix {

inline constexpr int kLeastWholeNumber = -32768, kGreatestWholeNumber = 32767;

// The whole text is the number: "12", "-3", "+7"; a blank, a second sign
// or a letter anywhere makes it none.
std::optional<int> wholeNumber(std::string_view text);

// The number after the blanks (and tabs) that begin the text, as far as its
// digits go; what follows is not looked at, so "PR 6x" gives 6. None when
// no digit follows the blanks and the sign, or when the number leaves the
// range.
std::optional<int> leadingWholeNumber(std::string_view text);

} // namespace vaprix
