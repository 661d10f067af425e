#pragma once
// Numbers typed on an input line, and the chain of checks on them: the
// parser, the count check and the bound check each do nothing once an
// earlier one has failed, so only the first failure is shown.
#include "forms/input_kit.h"
#include <array>
#include <cstdint>
#include <string_view>

namespace vaprix {

inline constexpr int kMaxNumbers = 10;

struct NumberList {
    std::int16_t count = 0;
    std::array<double, kMaxNumbers> values{};   // values[0 .. count-1]
};

// Messages of the check chain, shown at column 40 of line 19.
inline constexpr int kMsgMalformedNumber = 1;
inline constexpr int kMsgTooFewNumbers = 2;
inline constexpr int kMsgTooManyNumbers = 3;
inline constexpr int kMsgBelowLower = 24;
inline constexpr int kMsgAboveUpper = 25;

// Tokens are runs of 0-9 E e + - . (anything else separates them); a token
// that starts with "." gets a "0" in front. At most ten numbers are read,
// the rest of the line is ignored. A malformed token clears ok and shows
// message 1.
void parseNumberList(InputKit& kit, std::string_view line, bool& ok, NumberList& numbers);

// message 2 when count < expected, 3 when count > expected
void checkNumberCount(InputKit& kit, bool& ok, int count, int expected);

// message 24 below the lower bound, 25 above the upper; both inclusive
void checkBounds(InputKit& kit, bool& ok, double value, bool checkLower, bool checkUpper,
                 double lower, double upper);

} // namespace vaprix
