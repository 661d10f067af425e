#pragma once
// Saturation vapour pressure of air over water (0 C and above) and over ice
// (below 0 C); the profile, the humidity of the boundary conditions and the
// diagrams' temperature scales all use this one function.

namespace vaprix {

// temperature [C] -> saturation vapour pressure [Pa]; 610.96 Pa at 0 C,
// continuous there. Meant for building climates, about -40 to +80 C.
double saturationPressure(double theta);

} // namespace vaprix
