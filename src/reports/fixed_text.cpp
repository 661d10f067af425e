#include "reports/fixed_text.h"

#include "model/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vaprix {

namespace {
// Below this many units of the last decimal the scaled value is off the
// decimal one by far less than kNearHalf of a unit.
constexpr double kFastUnits = 1e9;
constexpr double kNearHalf = 1e-6;
} // namespace

// A summary has thousands of rows, so the value is written as its whole
// number of d-th decimals with the point put in. The number writer rounds the
// shortest decimal text of the value; away from a half of the last decimal
// that is the same as rounding the scaled value, and the few values near a
// half (0.00015), the wide ones and infinities are left to the number writer.
void appendFixed(std::string& out, double x, int w, int d) {
    static constexpr double kScales[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11};
    const double scaled = d >= 0 && d <= 11 && std::isfinite(x) ? std::fabs(x) * kScales[d] : kFastUnits;
    const double below = std::floor(scaled);
    const double fraction = scaled - below;
    if (scaled >= kFastUnits || std::fabs(fraction - 0.5) <= kNearHalf) {
        out += formatFixed(x, w, d);
        return;
    }
    const auto units = static_cast<unsigned long long>(below) + (fraction > 0.5 ? 1 : 0);
    char text[32];
    char* end = text;
    if (x < 0) *end++ = '-';   // also when it rounds to zero; a -0 is no negative value
    char digits[24];
    char* last = std::to_chars(digits, digits + sizeof digits, units).ptr;
    const long count = last - digits;
    const long whole = count > d ? count - d : 0;   // digits before the point
    if (whole > 0)
        end = std::copy(digits, digits + whole, end);
    else
        *end++ = '0';
    if (d > 0) {
        *end++ = '.';
        for (long zeros = d - (count - whole); zeros > 0; --zeros) *end++ = '0';
        end = std::copy(digits + whole, last, end);
    }
    const long length = end - text;
    if (length < w) out.append(static_cast<std::size_t>(w - length), ' ');
    out.append(text, end);
}

std::string plainFixed(double x, int w, int d) {
    std::string s;
    appendFixed(s, x, w, d);
    return s;
}

void appendWhole(std::string& out, long value, int w) {
    char text[24];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    const long length = end - text;
    if (length < w) out.append(static_cast<std::size_t>(w - length), ' ');
    out.append(text, end);
}

} // namespace vaprix
