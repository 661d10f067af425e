#include "platform/whole_number.h"

namespace vaprix {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The sign and the digits from `at`; `at` ends after the last digit.
std::optional<int> readNumber(std::string_view text, std::size_t& at) {
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    const std::size_t first = at;
    long n = 0;
    bool inRange = true;
    for (; at < text.size() && isDigit(text[at]); ++at) {
        // past the range the digits are still read, so the caller sees where the number ends
        if (inRange) n = n * 10 + (text[at] - '0');
        if (n > -static_cast<long>(kLeastWholeNumber)) inRange = false;
    }
    if (at == first || !inRange) return std::nullopt;
    if (negative) n = -n;
    if (n > kGreatestWholeNumber) return std::nullopt;
    return static_cast<int>(n);
}

} // namespace

std::optional<int> wholeNumber(std::string_view text) {
    std::size_t at = 0;
    std::optional<int> n = readNumber(text, at);
    if (at != text.size()) return std::nullopt;
    return n;
}

std::optional<int> leadingWholeNumber(std::string_view text) {
    std::size_t at = text.find_first_not_of(" \t");
    if (at == std::string_view::npos) return std::nullopt;
    return readNumber(text, at);
}

} // namespace vaprix
