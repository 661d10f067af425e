#pragma once
// The values a typed number may take, for every number the editors ask for:
// the layer and surface values of the construction table and the cells of the
// boundary-conditions table. The editors' questions check them; a run refuses
// project data that breaks them, whichever way the data came in.
#include "model/material_catalogue.h"

#include <array>
#include <string>

namespace vaprix {

struct ValueBounds {
    double lower = 0;   // smallest accepted value (inclusive)
    double upper = 0;   // largest accepted value (inclusive)
    bool holds(double x) const { return x >= lower && x <= upper; }
};

// A value as a refusal quotes it: six significant digits.
std::string valueText(double x);
// What is wrong with a value that must lie within the bounds, as a refusal
// says it ("-60.2 is below -50.1", "is not a number"; without quoting the
// value, "is below -50.1"); empty when it holds.
std::string boundsProblem(double value, ValueBounds bounds, bool quoteValue = true);

// Material values 1..9 (kDI .. kWA), which are layer values 2..10. The lower
// bound of WM and the upper bound of WA move in the editor as WC and WM are
// confirmed; these are the bounds they start from.
inline constexpr std::array<ValueBounds, kMaterialValueCount + 1> kLayerValueBounds{{
    {},                 // [0] unused
    {1e-12, 99.9},      // DI thickness d [m]
    {0.0001, 999.9},    // LA thermal conductivity lambda [W/(m K)]
    {1e-12, 999.9},     // RE thermal resistance [m2 K/W]
    {0.1, 1e24},        // MU vapour diffusion resistance factor [-]
    {1e-12, 1e24},      // MD equivalent air-layer thickness mu*d [m]
    {0, 1.5},           // CP capillary flag
    {1e-12, 999.9},     // WC critical moisture content [kg/m3]
    {1e-12, 999.9},     // WM maximum moisture content [kg/m3]
    {0, 999.9},         // WA initial moisture content [kg/m3]
}};

// A capillary flag as the editor stores a typed one: 0 up to 0.5, 1 above,
// so that a layer stores or does not store wherever the run asks. A value
// beyond the field's bounds (or not given) is kept as it is, for the run
// check to refuse in its place.
double capillaryFlag(double typed);

// The dry density a layer is given for the assessments (LX RHO).
inline constexpr ValueBounds kDryDensityBounds{1, 20000};   // [kg/m3]

// Surface values 1..3 of the construction table: alpha, Rs, mu*d.
inline constexpr int kSurfaceAlpha = 1, kSurfaceRs = 2, kSurfaceMD = 3;
inline constexpr std::array<ValueBounds, 4> kSurfaceValueBounds{{
    {},                 // [0] unused
    {0.001, 999.9},     // alpha heat transfer coefficient [W/m2K]
    {0.001, 999.9},     // Rs surface resistance [m2 K/W]
    {1e-12, 1e24},      // mu*d equivalent air layer [m]
}};

// The cells of the boundary-conditions table.
inline constexpr ValueBounds kYearsBounds{1, 999};            // NC
inline constexpr ValueBounds kStepsBounds{1, 999};            // NS, steps per period
inline constexpr ValueBounds kDurationBounds{1e-12, 9999.99}; // D [days]
inline constexpr ValueBounds kTemperatureBounds{-50.1, 80.1}; // theta1, theta2 [C]
inline constexpr ValueBounds kHumidityBounds{0, 100};         // phi1, phi2 [%]
// A vapour pressure is asked between 0 and ps(theta) of its side at the time
// of the question.
ValueBounds vapourPressureBounds(double theta);
// The most a vapour pressure can ever be typed as: ps at the warmest
// temperature the table takes.
double highestVapourPressure();

} // namespace vaprix
