#include "model/number_text.h"

#include <cmath>
#include <limits>
#include <gtest/gtest.h>

namespace vaprix {
namespace {

struct FormatCase {
    double x;
    int width, decimals;
    const char* text;
};

TEST(FormatNumber, WritesEachCaseExactly) {
    const double inf = std::numeric_limits<double>::infinity();
    const FormatCase cases[] = {
        // the reference examples of the number writer
        {1234.5, 9, 1, "   1234.5"},
        {4e-5, 9, 4, " 4.00E-05"},           // positive, would show as zero
        {2e8, 8, 0, " 2.0E+08"},             // too wide for its field
        {-1000, 8, 3, "       -"},           // not given
        {-0.5, 6, 3, "-0.500"},
        {0, 9, 4, "   0.0000"},
        {-4e-5, 9, 4, "  -0.0000"},          // negative keeps the fixed form
        // construction file fields
        {23, 10, 1, "      23.0"},
        {0.0014, 10, 6, "  0.001400"},
        {0.2, 10, 4, "    0.2000"},
        {8, 10, 1, "       8.0"},
        {0, 2, 0, " 0.0E+00"},               // CP 0 overflows its two columns
        {1, 2, 0, " 1"},
        {5e-5, 10, 4, " 5.000E-05"},
        // halves away from zero, fixed and exponent form
        {0.125, 6, 2, "  0.13"},
        {-0.125, 6, 2, " -0.13"},
        {0.15, 5, 1, "  0.2"},               // the decimal typed, not its binary neighbour
        {2.5, 3, 0, "  3"},
        {-2.5, 3, 0, " -3"},
        {2.25e8, 8, 0, " 2.3E+08"},
        {9.96e8, 8, 0, " 1.0E+09"},          // carry into a new leading digit
        {999.96, 7, 1, " 1000.0"},
        {560.4, 8, 0, "     560"},
        {1299.5, 8, 0, "    1300"},
        // a longer fixed text is written whole; wide exponents widen too
        {31, 10, 4, "   31.0000"},
        {-1000.0001, 6, 4, " -1.0E+03"},
        {1e-300, 9, 4, " 1.00E-300"},
        {1.5e300, 8, 0, " 1.5E+300"},
        // never more than 11 decimals or 11 significant digits
        {1.0 / 3, 16, 14, "   0.33333333333"},
        {1.0 / 3, 20, 20, "    3.3333333333E-01"},
        // infinities and NaN
        {inf, 8, 2, "     Inf"},
        {-inf, 8, 2, "    -Inf"},
        {std::nan(""), 8, 2, "     NaN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatNumber(c.x, c.width, c.decimals), c.text)
            << c.x << " width " << c.width << " decimals " << c.decimals;
}

// The project files' fields: the writer's text where it reads back as the
// value, else every digit the value needs in exponent form after a blank.
TEST(FormatNumber, FileFieldsKeepEveryValue) {
    const FormatCase number[] = {
        {0.2, 10, 4, "    0.2000"},              // the fixed form holds it
        {5e-5, 10, 4, " 5.000E-05"},              // so does the writer's own exponent form
        {1e24, 10, 1, "  1.00E+24"},
        {0, 2, 0, " 0.0E+00"},
        {-1000, 10, 4, "         -"},             // not given keeps its dash
        {0.00015, 10, 4, "  1.50E-04"},           // a 0.15 mm foil, not 0.0002
        {1 / 0.13, 10, 1, "  7.692307692307692E+00"},
        {250.25, 8, 1, "  2.5025E+02"},
        {-4e-5, 9, 4, " -4.0E-05"},               // not -0.0000
        {1e-300 / 3, 9, 4, "  3.3333333333333334E-301"},
    };
    for (const auto& c : number) {
        const std::string text = formatNumberExactly(c.x, c.width, c.decimals);
        EXPECT_EQ(text, c.text) << c.x;
        double back = 0;
        if (c.x != -1000) {
            EXPECT_TRUE(parseDecimal(text.substr(text.find_first_not_of(' ')), back)) << text;
            EXPECT_EQ(back, c.x) << text;
        }
    }
    const FormatCase fixed[] = {
        {560, 8, 0, "     560"},
        {-5.3, 8, 1, "    -5.3"},
        {-1000, 10, 4, "-1000.0000"},
        {560.4, 8, 0, "  5.604E+02"},
        {-5.25, 8, 1, " -5.25E+00"},
        {365.0 / 12, 10, 4, "  3.0416666666666668E+01"},
    };
    for (const auto& c : fixed) EXPECT_EQ(formatFixedExactly(c.x, c.width, c.decimals), c.text) << c.x;
}

TEST(FormatNumber, DecidesFormByTheWrittenLogarithm) {
    // 0.434295 ln x is a little above log10 x, so just below a power of ten
    // the exponent form is taken where the true logarithm would still fit
    EXPECT_EQ(formatNumber(99999.9, 6, 0), " 1.0E+05");
    EXPECT_EQ(formatNumber(12345, 6, 0), " 12345");
    EXPECT_EQ(formatNumber(123456, 6, 0), " 1.2E+05");
}

TEST(ParseDecimal, AcceptsTheNumberGrammarOnly) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    } const cases[] = {
        {"1.5", true, 1.5},      {"-3", true, -3},       {".5", true, 0.5},
        {"1E-3", true, 1e-3},    {"+2", true, 2},        {"5.", true, 5},
        {"-.25", true, -0.25},   {"2.5e2", true, 250},   {"0.0E+00", true, 0},
        {"5.000E-05", true, 5e-5}, {"-1000", true, -1000}, {"1E-400", true, 0},
        {"", false, 0},          {".", false, 0},        {"-", false, 0},
        {"E5", false, 0},        {"1E", false, 0},       {"1E+", false, 0},
        {" 1", false, 0},        {"1 ", false, 0},       {"1,5", false, 0},
        {"abc", false, 0},       {"1.2.3", false, 0},    {"inf", false, 0},
        {"nan", false, 0},       {"0x10", false, 0},     {"1E400", false, 0},
        {"--1", false, 0},
    };
    for (const auto& c : cases) {
        double v = 12345;
        EXPECT_EQ(parseDecimal(c.text, v), c.ok) << '"' << c.text << '"';
        if (c.ok) EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        else EXPECT_EQ(v, 12345) << "value untouched for " << c.text;
    }
}

TEST(ParseDecimal, RejectsOverflowFromManyDigits) {
    double v = 0;
    EXPECT_FALSE(parseDecimal(std::string(400, '9'), v));
    EXPECT_TRUE(parseDecimal("0." + std::string(400, '0') + "1", v));
    EXPECT_EQ(v, 0);
}

TEST(ParseDecimal, ReadsBackEveryWrittenFixedField) {
    for (double x : {0.0014, 23.0, -999.5, 0.2, 1299.5, 5e-5, -0.5, 3e12}) {
        std::string text = formatNumber(x, 10, 4);
        double v = 0;
        ASSERT_TRUE(parseDecimal(text.substr(text.find_first_not_of(' ')), v)) << text;
        EXPECT_NEAR(v, x, 5e-5 + 1e-6 * std::fabs(x)) << text;
    }
}

} // namespace
} // namespace vaprix
