#include "reports/fixed_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vaprix {

// A summary has thousands of rows, so the rounded value is written as its
// whole number of d-th decimals with the point put in: printf's digits, faster.
void appendFixed(std::string& out, double x, int w, int d) {
    static constexpr double kScales[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11};
    char text[400];
    char* end = text;
    const double scale = d >= 0 && d <= 11 ? kScales[d] : 0;
    if (scale > 0 && std::isfinite(x) && std::fabs(x) * scale < 1e15) {
        const double units = std::round(x * scale);   // a -0 keeps its sign, as printf shows it
        if (std::signbit(units)) *end++ = '-';
        char digits[24];
        char* last = std::to_chars(digits, digits + sizeof digits, static_cast<unsigned long long>(std::fabs(units))).ptr;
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
    } else {
        const auto result = std::to_chars(text, text + sizeof text, x, std::chars_format::fixed, std::clamp(d, 0, 60));
        end = result.ec == std::errc() ? result.ptr : std::copy_n("nan", 3, text);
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
