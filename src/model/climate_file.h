#pragma once
// The climate file VAPRWORK.CLD: a location's monthly outdoor temperatures
// and the linear laws the climate generator derives twelve monthly periods
// from. Every law is linear in the monthly value te of the month.
#include <array>
#include <string>
#include <vector>

namespace vaprix {

inline constexpr const char* kClimateFileName = "VAPRWORK.CLD";
inline constexpr int kMonths = 12;
inline constexpr int kInclinationClasses = 7;   // 0, 15, ... 90 degrees
inline constexpr int kOrientationClasses = 5;
inline constexpr int kIndoorClasses = 4;

// Tables indexed from 1 as the rules number them; element 0 is unused.
struct ClimateData {
    std::string location;                     // C1, at most 15 characters
    std::array<double, kMonths + 1> te{};     // CV: monthly values January..December [C]
    // CM, CA: equivalent outdoor temperature A[s][o] + B[s][o] * te [C] of
    // inclination class s and orientation class o
    std::array<std::array<double, kOrientationClasses + 1>, kInclinationClasses + 1> A{}, B{};
    double A0 = 0, B0 = 1;                    // MT: reference law A0 + B0 * te [C]
    // CC: indoor vapour pressure x[k] + y[k] * te of indoor climate class k [Pa]
    std::array<double, kIndoorClasses + 1> x{}, y{};
    std::array<double, 5> e{};                // CE: e[1]..e[4]; outdoor vapour pressure e3 + e4 * te [Pa]
    double a = 0, b = 0;                      // CI: indoor temperature a + b * te [C]
};

// Reads the lines of a climate file in any order; a line with another key
// is skipped, CM and CA lines fill the rows of A and B in their order. A
// number that is not one throws IoError 106; a file with more than seven
// CM or CA lines, or without a line the generator needs (C1, CV, MT, CE,
// CI, CC and seven each of CM and CA), throws IoError 100 naming the key.
// A law that gives a month a temperature or a vapour pressure outside the
// bounds of the boundary-conditions table (or not a number) throws IoError
// 106 naming the line, the key and the month. The data is only changed when
// the whole file could be taken.
void parseClimate(const std::vector<std::string>& lines, const std::string& path, ClimateData& climate);

// The climate file where the program's own files are (the current
// directory first). Throws IoError as above, 2 when it is nowhere.
void readClimate(ClimateData& climate);

} // namespace vaprix
