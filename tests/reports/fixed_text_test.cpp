// The summary's plain fixed form against printf, which it replaces for speed:
// the same text for every value, halves, signs, zeros and the wide ones.
#include "reports/fixed_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>

namespace vaprix {
namespace {

std::string byPrintf(double x, int w, int d) {
    const double scale = std::pow(10.0, d);
    double rounded = x;
    if (std::isfinite(x) && std::fabs(x) * scale < 1e15) rounded = std::round(x * scale) / scale;
    char text[400];
    std::snprintf(text, sizeof text, "%*.*f", w, d, rounded);
    return text;
}

TEST(PlainFixed, EdgeValues) {
    struct Case { double x; int w, d; const char* text; };
    const Case cases[] = {
        {0.00005, 9, 4, "   0.0001"},      // a half, away from zero
        {-0.00005, 9, 4, "  -0.0001"},
        {-0.00004, 9, 4, "  -0.0000"},     // too small for its decimals, sign kept
        {0, 9, 4, "   0.0000"},
        {10.25, 7, 1, "   10.3"},
        {365, 7, 1, "  365.0"},
        {123456.5, 7, 1, "123456.5"},      // wider than its columns: whole
        {12, 3, 0, " 12"},
    };
    for (const Case& c : cases) EXPECT_EQ(plainFixed(c.x, c.w, c.d), c.text) << c.x;
}

TEST(PlainFixed, SameTextAsPrintfForEveryKindOfValue) {
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> mantissa(-1, 1);
    std::uniform_int_distribution<int> exponent(-9, 16);
    const double special[] = {1e15, -1e15, 99999999999.99995, 1e300, -0.0, 0.5, 2.5, 1.00005,
                              std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    for (int d : {0, 1, 4, 11}) {
        for (double x : special) EXPECT_EQ(plainFixed(x, 9, d), byPrintf(x, 9, d)) << x << " " << d;
        for (int i = 0; i < 20000; ++i) {
            double x = mantissa(random) * std::pow(10.0, exponent(random));
            if (i % 3 == 0) x = std::round(x * 1e4) / 1e4 + 0.00005;   // near a half of the 4th decimal
            ASSERT_EQ(plainFixed(x, 9, d), byPrintf(x, 9, d)) << x << " with " << d << " decimals";
        }
    }
    std::string row;
    appendWhole(row, 7, 3);
    appendWhole(row, -12, 3);
    appendWhole(row, 12345, 3);
    EXPECT_EQ(row, "  7-1212345");
}

} // namespace
} // namespace vaprix
