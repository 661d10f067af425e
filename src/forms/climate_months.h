#pragma once
// The twelve monthly periods the climate generator makes from the climate
// file: the outdoor side from the inclination and orientation of the
// construction and the exposure factor F, the indoor side from the indoor
// climate class; the comment line and the file name that name the choice.
#include "model/climate_file.h"
#include "model/types.h"
#include "ui/messages.h"

#include <array>
#include <string>

namespace vaprix {

inline constexpr int kMsgOrientationCodes = 116;
inline constexpr int kOrientationCodeCount = 8;
inline constexpr int kMsgFirstMonth = 173;   // January; December is 184

// The eight two-character codes of message 116, at its characters 2, 5, 8,
// ... 23 (indexed 1..8), and the orientation class of each: the first code
// faces class 1, the second and eighth class 2, the third and seventh 3,
// the fourth and sixth 4, the fifth (and any other code) class 5.
struct OrientationCodes {
    explicit OrientationCodes(const MessageTable& messages);
    std::array<std::string, kOrientationCodeCount + 1> code{};
    // 0 when the text is none of the eight
    int find(const std::string& text) const;
    int orientationClass(const std::string& text) const;
};

// What the user chooses in the generator; the start values are its own.
struct ClimateParameters {
    int outdoorSide = 1;            // 1: the side of the left surface; 2 the other
    double inclination = 90;        // of the construction [degrees], 0..90
    std::string orientationCode;    // one of the codes of message 116
    int orientationClass = 1;       // of that code, 1..5
    double F = 1;                   // exposure factor, 0.001..1
    int indoorClass = 3;            // 1..4
};

// Start values: side 1 outdoors, 90 degrees, the first code, F 1, class 3.
ClimateParameters startParameters(const OrientationCodes& codes);

// (inclination / 15 rounded, halves away from zero) + 1, within 1..7.
int inclinationClass(double inclination);

// Twelve periods named by messages 173-184 (15 characters, trailing blanks
// removed), February of 28.25 days, one year, one step a period.
void startClimateYear(BoundaryConditions& b, const MessageTable& messages);

// theta and p of the outdoor side of the twelve months.
void computeOutdoorMonths(BoundaryConditions& b, const ClimateData& climate, const ClimateParameters& q);
// theta and p of the indoor side.
void computeIndoorMonths(BoundaryConditions& b, const ClimateData& climate, const ClimateParameters& q);
// phi of both sides of the twelve months; a phi of 99 % or more becomes 99 %
// and its vapour pressure 0.99 ps(theta).
void capHumidity(BoundaryConditions& b);

// The first month the boundary-conditions table would not take (a
// temperature outside its bounds, a vapour pressure outside 0 .. ps of its
// temperature, or no number at all), named for the error place of line 19:
// "July: temp 2 90 is above 80.1", without the value where the whole does
// not fit from column 40. Empty when all twelve hold.
std::string monthRefusal(const BoundaryConditions& b);

// Location, orientation, inclination, factor and indoor class, the indoor
// part first when the outdoors is side 2; at most 60 characters. Messages
// 169-172 are shortened to 10 characters in the table itself.
std::string buildClimateComment(MessageTable& messages, const ClimateData& climate, const ClimateParameters& q);
// The proposed base name: location (two letters), code, inclination and
// class ("C3"), the class first when the outdoors is side 2.
std::string buildClimateFileName(const ClimateData& climate, const ClimateParameters& q);

// The outdoor side moves to the other side: theta, p and phi of the twelve
// months change sides.
void exchangeSides(BoundaryConditions& b, ClimateParameters& q);

} // namespace vaprix
