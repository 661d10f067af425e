#pragma once
// Saturation vapour pressure of air over water (0 C and above) and over ice
// (below 0 C); the profile, the humidity of the boundary conditions and the
// diagrams' temperature scales all use this one function.
#include <string>

namespace vaprix {

// The run's own law, t in C:
// ps = 610.96 Pa * exp((linear * t - square * t^2) + cube * t^3).
struct RunSaturationLaw {
    double linear, square, cube;
};
inline constexpr double kSaturationAtZero = 610.96;                                 // [Pa]
inline constexpr RunSaturationLaw kOverWater{0.07263, 0.00029507, 9.2011e-7};   // t >= 0 C
inline constexpr RunSaturationLaw kOverIce{0.08236, 0.00030151, 1.3002e-6};     // t < 0 C

// temperature [C] -> saturation vapour pressure [Pa]; 610.96 Pa at 0 C,
// continuous there. Meant for building climates, about -40 to +80 C.
double saturationPressure(double theta);

// The law with its figures, for the record of a run.
std::string saturationLawText();

} // namespace vaprix
