#include "reports/fixed_text.h"

#include "model/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

namespace vaprix {

namespace {
// "00" to "99": the digits go out two at a time.
constexpr auto kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int n = 0; n < 100; ++n) {
        pairs[static_cast<std::size_t>(2 * n)] = static_cast<char>('0' + n / 10);
        pairs[static_cast<std::size_t>(2 * n + 1)] = static_cast<char>('0' + n % 10);
    }
    return pairs;
}();

// The last two digits of units in front of `first`; units loses them.
char* putPair(char* first, unsigned long long& units) {
    first -= 2;
    std::memcpy(first, &kDigitPairs[static_cast<std::size_t>(2 * (units % 100))], 2);
    units /= 100;
    return first;
}

// Below this many units of the last decimal the scaled value is off the
// decimal one by far less than kNearHalf of a unit.
constexpr double kFastUnits = 1e9;
constexpr double kNearHalf = 1e-6;

// |x| in units of the d-th decimal, rounded as the number writer rounds: its
// shortest decimal text, halves away from zero (0.00015 gives 2 at d = 4).
unsigned long long unitsOfShortestText(double x, int d) {
    char text[40];
    const char* end = std::to_chars(text, text + sizeof text, std::fabs(x), std::chars_format::scientific).ptr;
    // text is "D.DDDe+XX" or "De-XX": the digits, then the exponent of the first
    const char* e = std::find(static_cast<const char*>(text), end, 'e');
    int exponent = 0;
    std::from_chars(e + 1 + (e[1] == '+'), end, exponent);
    char digits[24];
    int count = 0;
    for (const char* c = text; c < e && count < 20; ++c)
        if (*c != '.') digits[count++] = *c;
    const int keep = exponent + 1 + d;   // digits before the d-th decimal's end
    if (keep < 0) return 0;
    unsigned long long units = 0;
    for (int i = 0; i < keep; ++i) units = units * 10 + static_cast<unsigned>(i < count ? digits[i] - '0' : 0);
    if (keep < count && digits[keep] >= '5') ++units;
    return units;
}
} // namespace

// A summary has thousands of rows, so the value is written as its whole
// number of d-th decimals with the point put in. The number writer rounds the
// shortest decimal text of the value; away from a half of the last decimal
// that is the same as rounding the scaled value, near one (0.00015) that text
// decides. The wide values and infinities are left to the number writer.
void appendFixed(std::string& out, double x, int w, int d) {
    static constexpr double kScales[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11};
    const double scaled = d >= 0 && d <= 11 && std::isfinite(x) ? std::fabs(x) * kScales[d] : kFastUnits;
    if (scaled >= kFastUnits) {
        out += formatFixed(x, w, d);
        return;
    }
    const auto below = static_cast<unsigned long long>(scaled);   // scaled >= 0: its whole part
    const double fraction = scaled - static_cast<double>(below);
    unsigned long long units =
        std::fabs(fraction - 0.5) <= kNearHalf ? unitsOfShortestText(x, d) : below + (fraction > 0.5 ? 1 : 0);
    // the text from its last digit back, right-aligned in one piece
    char text[64];
    char* const end = text + sizeof text;
    char* first = end;
    int decimals = d;
    for (; decimals >= 2; decimals -= 2) first = putPair(first, units);
    if (decimals == 1) {
        *--first = static_cast<char>('0' + units % 10);
        units /= 10;
    }
    if (d > 0) *--first = '.';
    // the whole part, a 0 at least
    while (units >= 100) first = putPair(first, units);
    if (units >= 10)
        first = putPair(first, units);
    else
        *--first = static_cast<char>('0' + units);
    if (x < 0) *--first = '-';   // also when it rounds to zero; a -0 is no negative value
    long pad = w - (end - first);
    for (; pad > 0 && first > text; --pad) *--first = ' ';
    if (pad > 0) out.append(static_cast<std::size_t>(pad), ' ');
    out.append(first, static_cast<std::size_t>(end - first));
}

std::string plainFixed(double x, int w, int d) {
    std::string s;
    appendFixed(s, x, w, d);
    return s;
}

void appendWhole(std::string& out, long value, int w) {
    char text[48];
    char* const digits = text + 24;   // room for the blanks in front
    const char* const last = std::to_chars(digits, text + sizeof text, value).ptr;
    char* first = digits;
    long pad = w - (last - digits);
    for (; pad > 0 && first > text; --pad) *--first = ' ';
    if (pad > 0) out.append(static_cast<std::size_t>(pad), ' ');
    out.append(first, static_cast<std::size_t>(last - first));
}

} // namespace vaprix
