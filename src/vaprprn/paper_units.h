#pragma once
// Lengths on the paper in ticks of 1/21600 inch: every dot pitch and line
// spacing the printers use (1/60, 1/72, 1/80, 1/100, 1/144, 1/216 inch, the
// ESC * densities) is a whole number of ticks, so dots and lines land exactly
// where the printer puts them and can be compared without rounding.
#include <cstdint>

namespace vaprix::vaprprn {

using Ticks = std::int64_t;

inline constexpr Ticks kTicksPerInch = 21600;
inline constexpr Ticks kPointTicks = kTicksPerInch / 72;   // one PDF unit

// The text pitch of every printer type: 10 characters per inch, and 6 lines
// per inch until a line-spacing command says otherwise.
inline constexpr Ticks kColumnPitch = kTicksPerInch / 10;
inline constexpr Ticks kSixLinesPerInch = kTicksPerInch / 6;
inline constexpr Ticks kEightLinesPerInch = kTicksPerInch / 8;

// The sheet of continuous paper. Its length is the printer's form length:
// a form feed goes on to the top of the next sheet. On either paper printing
// starts a quarter inch from the left edge and half an inch below the top of
// form, so that 80 columns fit with a margin on both sides.
struct SheetSize {
    Ticks width = 0;
    Ticks height = 0;
};
// 210 x 297 mm, to the nearest tick
inline constexpr SheetSize kA4Sheet{178583, 252567};
// 8.5 x 11 inches
inline constexpr SheetSize kLetterSheet{kTicksPerInch * 17 / 2, kTicksPerInch * 11};
inline constexpr Ticks kLeftMargin = kTicksPerInch / 4;
inline constexpr Ticks kTopMargin = kTicksPerInch / 2;

// The dot pitch of a resolution in dots per inch; 0 when it is no whole number of ticks.
constexpr Ticks pitchOf(long dotsPerInch) {
    return dotsPerInch > 0 && kTicksPerInch % dotsPerInch == 0 ? kTicksPerInch / dotsPerInch : 0;
}

} // namespace vaprix::vaprprn
