#pragma once
// Numbers as text: the one number writer behind every table and file
// (fixed and exponent forms, NOT_GIVEN as a dash), and the reader of
// decimal numbers typed or stored in files (locale-independent).
#include <string>
#include <string_view>

namespace vaprix {

// x into exactly width columns where it fits: the writeNumber rules
// (NOT_GIVEN -> "-", tiny positive values and wide ones in exponent form,
// halves rounded away from zero).
std::string formatNumber(double x, int width, int decimals);

// The fixed form alone: x rounded to decimals (at most 11, halves away from
// zero), "-" for negative values, right-aligned in width; a longer text is
// written whole. Infinities and NaN give "Inf", "-Inf", "NaN".
std::string formatFixed(double x, int width, int decimals);

// For the project files, whose readers take any decimal number: the text of
// formatNumber or formatFixed where it reads back as x, else x in exponent
// form with every digit it needs (a 0.15 mm foil is not kept as 0.0002 m).
// Not given keeps formatNumber's dash.
std::string formatNumberExactly(double x, int width, int decimals);
std::string formatFixedExactly(double x, int width, int decimals);

// The shortest text that reads back to exactly x ("450", "0.1", "1e-12"),
// with a dot; "nan", "inf" or "-inf" for a value that is not finite.
std::string shortestText(double x);

// A decimal number as files and input lines hold it ("1.5", "-3", ".5",
// "1E-3"); false for anything else, including a value too large for a real.
bool parseDecimal(std::string_view text, double& value);

} // namespace vaprix
