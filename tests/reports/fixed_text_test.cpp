// The summary's plain fixed form against the number writer's fixed form,
// which it stands for in the summary rows for speed: the same bytes for every
// value, halves of the last decimal, signs, zeros, the wide and odd ones.
#include "reports/fixed_text.h"
#include "model/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace vaprix {
namespace {

TEST(PlainFixed, EdgeValues) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case { double x; int w, d; const char* text; };
    const Case cases[] = {
        {0.00005, 9, 4, "   0.0001"},      // a half, away from zero
        {-0.00005, 9, 4, "  -0.0001"},
        {0.00015, 9, 4, "   0.0002"},      // a half as typed, a little below it as stored
        {-0.00004, 9, 4, "  -0.0000"},     // too small for its decimals, sign kept
        {-0.0, 9, 4, "   0.0000"},         // a negative zero is no negative value
        {0, 9, 4, "   0.0000"},
        {9.99995, 9, 4, "  10.0000"},      // grows a digit
        {10.25, 7, 1, "   10.3"},
        {365, 7, 1, "  365.0"},
        {123456.5, 7, 1, "123456.5"},      // wider than its columns: whole
        {-1000, 9, 4, "-1000.0000"},       // no dash: that is writeNumber's rule
        {inf, 9, 4, "      Inf"},
        {std::nan(""), 9, 4, "      NaN"},
        {12, 3, 0, " 12"},
    };
    for (const Case& c : cases) EXPECT_EQ(plainFixed(c.x, c.w, c.d), c.text) << c.x;
}

TEST(PlainFixed, SameTextAsTheNumberWritersFixedForm) {
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> mantissa(-1, 1);
    std::uniform_int_distribution<int> exponent(-9, 16);
    const double special[] = {1e15, -1e15, 99999999999.99995, 99999.99995, 1e300, -1e300, 1e-300,
                              std::numeric_limits<double>::denorm_min(), -0.0, 0.5, 2.5, 1.00005, 0.125,
                              std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    for (int d : {0, 1, 2, 3, 4, 11}) {
        for (int k = -60; k <= 30; ++k) {   // powers of two: the shortest text is closest on one side only
            ASSERT_EQ(plainFixed(std::ldexp(1.0, k), 9, d), formatFixed(std::ldexp(1.0, k), 9, d)) << k;
            ASSERT_EQ(plainFixed(std::ldexp(1.0, k) * 1.5, 9, d), formatFixed(std::ldexp(1.0, k) * 1.5, 9, d)) << k;
        }
        for (double x : special) EXPECT_EQ(plainFixed(x, 9, d), formatFixed(x, 9, d)) << x << " " << d;
        for (int i = 0; i < 5000; ++i) {
            double x = mantissa(random) * std::pow(10.0, exponent(random));
            if (i % 3 == 0) x = std::round(x * 1e4) / 1e4 + 0.00005;   // near a half of the 4th decimal
            ASSERT_EQ(plainFixed(x, 9, d), formatFixed(x, 9, d)) << x << " with " << d << " decimals";
        }
    }
    // every half of the 4th decimal up to 5 kg/m2, and the days of summary rows
    for (long units = 0; units < 50000; ++units) {
        const double x = (units + 0.5) / 1e4;
        ASSERT_EQ(plainFixed(x, 9, 4), formatFixed(x, 9, 4)) << x;
        ASSERT_EQ(plainFixed(-x, 9, 4), formatFixed(-x, 9, 4)) << -x;
    }
    double elapsed = 0;
    for (int step = 0; step < 7200; ++step) {
        elapsed += 31.0 / 20;
        ASSERT_EQ(plainFixed(elapsed, 7, 1), formatFixed(elapsed, 7, 1)) << elapsed;
    }
    std::string row;
    appendWhole(row, 7, 3);
    appendWhole(row, -12, 3);
    appendWhole(row, 12345, 3);
    EXPECT_EQ(row, "  7-1212345");
}

} // namespace
} // namespace vaprix
