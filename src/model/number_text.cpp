// The number writer and the decimal reader. Both work on decimal digit
// strings so that rounding is done on the decimal value the user typed
// (0.15 rounds to 0.2, 0.125 to 0.13), halves away from zero, in fixed and in
// exponent form alike.
#include "model/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vaprix {
namespace {

constexpr int kMaxDecimals = 11;      // fixed form
constexpr int kMaxSignificant = 11;   // exponent form

// |x| as significant digits and a decimal exponent: |x| = 0.digits * 10^point,
// the shortest digit string that reads back as x. Zero gives "0", point 1.
struct Decimal {
    std::string digits;
    int point = 1;
};

Decimal shortestDecimal(double x) {
    double a = std::fabs(x);
    Decimal d;
    if (a == 0) {
        d.digits = "0";
        return d;
    }
    char buf[64];
    for (int precision = 0; precision <= 16; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*e", precision, a);
        if (std::strtod(buf, nullptr) == a) break;
    }
    // buf is "d.ddde[+-]xx" (or "de[+-]xx" at precision 0)
    std::string s(buf);
    std::size_t e = s.find('e');
    std::string mantissa = s.substr(0, e);
    mantissa.erase(std::remove(mantissa.begin(), mantissa.end(), '.'), mantissa.end());
    while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
    d.digits = mantissa;
    d.point = std::atoi(s.c_str() + e + 1) + 1;
    return d;
}

// Keeps the first `keep` digits of d, rounding half away from zero; a carry
// out of the first digit moves the point. keep <= 0 rounds to nothing or to
// one unit in the position before the first digit.
void roundDigits(Decimal& d, int keep) {
    if (keep >= static_cast<int>(d.digits.size())) return;
    if (keep < 0) {
        d.digits = "0";
        d.point = 1;
        return;
    }
    bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        }
    }
    if (d.digits.empty()) {
        d.digits = "0";
        d.point = 1;
    }
}

std::string padLeft(std::string s, int width) {
    if (static_cast<int>(s.size()) < width) s.insert(0, width - s.size(), ' ');
    return s;
}

// Infinities and NaN (a zero lambda read from a file gives an infinite R):
// a short word in place of digits, right-aligned like a number.
std::string nonFinite(double x, int width) {
    if (std::isnan(x)) return padLeft("NaN", width);
    return padLeft(x < 0 ? "-Inf" : "Inf", width);
}

// x rounded to d decimals, "-" for negative values, a point only when d > 0,
// right-aligned in w; a longer text is written whole.
std::string fixedForm(double x, int w, int d) {
    d = std::min(d, kMaxDecimals);
    Decimal dec = shortestDecimal(x);
    roundDigits(dec, dec.point + d);
    bool zero = dec.digits == "0";
    std::string intPart, fracPart;
    if (zero || dec.point <= 0) {
        intPart = "0";
    } else {
        for (int i = 0; i < dec.point; ++i)
            intPart += i < static_cast<int>(dec.digits.size()) ? dec.digits[i] : '0';
    }
    for (int i = 0; i < d; ++i) {
        int pos = dec.point + i;   // index into digits of decimal i + 1
        char c = '0';
        if (!zero && pos >= 0 && pos < static_cast<int>(dec.digits.size())) c = dec.digits[pos];
        fracPart += c;
    }
    std::string s = (x < 0 ? "-" : "") + intPart;
    if (d > 0) s += "." + fracPart;
    return padLeft(s, w);
}

// n significant digits: sign or blank, one digit, ".", n - 1 digits, "E",
// exponent sign and two digits (three beyond 99).
std::string exponentDigits(double x, int n) {
    Decimal dec = shortestDecimal(x);
    roundDigits(dec, n);
    dec.digits.resize(n, '0');
    int exponent = dec.digits[0] == '0' ? 0 : dec.point - 1;
    char exp[16];
    std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    std::string s;
    s += x < 0 ? '-' : ' ';
    s += dec.digits[0];
    s += '.';
    s += dec.digits.substr(1);
    s += exp;
    return s;
}

// n = max(v - 6, 2), at most 11, significant digits, right-aligned in v.
std::string exponentForm(double x, int v) {
    return padLeft(exponentDigits(x, std::min(std::max(v - 6, 2), kMaxSignificant)), v);
}

bool readsBackAs(const std::string& text, double x) {
    std::size_t first = text.find_first_not_of(' ');
    double back = 0;
    return first != std::string::npos && parseDecimal(std::string_view(text).substr(first), back) && back == x;
}

// The text when it reads back as x; else, after a blank, the exponent form
// with the digits of the field's own exponent form or as many more as x
// needs, right-aligned in the width.
std::string exactly(const std::string& text, double x, int width) {
    if (!std::isfinite(x) || readsBackAs(text, x)) return text;
    const int fieldDigits = std::max(width - 7, 2);
    const int needed = static_cast<int>(shortestDecimal(x).digits.size());
    return padLeft(" " + exponentDigits(x, std::max(fieldDigits, needed)), width);
}

} // namespace

std::string formatNumber(double x, int width, int decimals) {
    int w = std::clamp(width, 0, 255);
    int d = std::clamp(decimals, 0, 255);
    if (x == -1000.0) return padLeft("-", w);
    if (!std::isfinite(x)) return nonFinite(x, w);
    if (x > 0 && x < std::pow(10.0, -d)) return exponentForm(x, w);
    // log10 as the rule forms it, 0.434295 * ln|x|; it decides the form at
    // the boundaries, so it is kept as it stands
    double L = x == 0 ? 1.0 : 0.434295 * std::log(std::fabs(x));
    if (x < 0) L += 1;
    if (d == 0) return w - 1 > L ? fixedForm(x, w, 0) : exponentForm(x, w);
    return w - d - 2 > L ? fixedForm(x, w, d) : " " + exponentForm(x, w - 1);
}

std::string formatFixed(double x, int width, int decimals) {
    int w = std::clamp(width, 0, 255);
    if (!std::isfinite(x)) return nonFinite(x, w);
    return fixedForm(x, w, std::clamp(decimals, 0, 255));
}

std::string formatNumberExactly(double x, int width, int decimals) {
    if (x == -1000.0) return formatNumber(x, width, decimals);
    return exactly(formatNumber(x, width, decimals), x, std::clamp(width, 0, 255));
}

std::string formatFixedExactly(double x, int width, int decimals) {
    return exactly(formatFixed(x, width, decimals), x, std::clamp(width, 0, 255));
}

std::string shortestText(double x) {
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof text, x);
    if (error != std::errc()) return "nan";
    return std::string(text, end);
}

bool parseDecimal(std::string_view text, double& value) {
    // optional sign, digits, optional point and decimals (one digit at least
    // in all), optional exponent "E" or "e" with optional sign and digits
    std::size_t i = 0, n = text.size();
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::size_t mantissaStart = i;
    int intDigits = 0, fracDigits = 0;
    while (i < n && text[i] >= '0' && text[i] <= '9') ++i, ++intDigits;
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && text[i] >= '0' && text[i] <= '9') ++i, ++fracDigits;
    }
    if (intDigits + fracDigits == 0) return false;
    std::size_t mantissaEnd = i;
    long exponent = 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool expNegative = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) expNegative = text[i++] == '-';
        int expDigits = 0;
        while (i < n && text[i] >= '0' && text[i] <= '9') {
            exponent = std::min(exponent * 10 + (text[i] - '0'), 100000L);
            ++i, ++expDigits;
        }
        if (expDigits == 0) return false;
        if (expNegative) exponent = -exponent;
    }
    if (i != n) return false;

    std::string_view number = text.substr(mantissaStart, n - mantissaStart);
    double result = 0;
    auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), result,
                                     std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // too large is an error; too small to hold is zero
        std::string_view mantissa = text.substr(mantissaStart, mantissaEnd - mantissaStart);
        std::size_t firstNonZero = mantissa.find_first_not_of("0.");
        if (firstNonZero == std::string_view::npos) {
            result = 0;
        } else {
            std::size_t pointPos = mantissa.find('.');
            if (pointPos == std::string_view::npos) pointPos = mantissa.size();
            long magnitude = static_cast<long>(pointPos) - static_cast<long>(firstNonZero) + exponent;
            if (magnitude > 0) return false;
            result = 0;
        }
    } else if (ec != std::errc() || end != number.data() + number.size() || !std::isfinite(result)) {
        return false;
    }
    value = negative ? -result : result;
    return true;
}

} // namespace vaprix
