/*
 * Tests numbers against inclusive bounds and words the refusal, where an empty text means
 * accepted; pressure bounds are computed from temperature through saturationPressure.
 */
#include "model/value_bounds.h"

#include "model/saturation.h"

#include <cmath>
#include <cstdio>

namespace vaprix {

namespace {

std::string valueText(double x, int digits) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*g", digits, x);
    return text;
}

// "V is below B", V and B with as many digits as tell them apart
// (-50.100001 is below -50.1, never -50.1 is below -50.1)
std::string beyond(double value, const char* side, double bound, bool quoteValue) {
    // Two different doubles always read differently at 17 significant digits, so the loop ends
    // with distinct texts.
    int digits = 6;
    while (digits < 17 && valueText(value, digits) == valueText(bound, digits)) ++digits;
    return (quoteValue ? valueText(value, digits) + " " : std::string()) + side + valueText(bound, digits);
}

} // namespace

std::string valueText(double x) { return valueText(x, 6); }

std::string boundsProblem(double value, ValueBounds bounds, bool quoteValue) {
    // NaN fails both comparisons below, so without this test it would pass as accepted.
    if (!std::isfinite(value)) return "is not a number";
    if (value < bounds.lower) return beyond(value, "is below ", bounds.lower, quoteValue);
    if (value > bounds.upper) return beyond(value, "is above ", bounds.upper, quoteValue);
    return {};
}

ValueBounds vapourPressureBounds(double theta) { return {0, saturationPressure(theta)}; }

double capillaryFlag(double typed) {
    // Tested before rounding: otherwise -1000 (not given) would become 0, a valid flag.
    if (!kLayerValueBounds[kCP].holds(typed)) return typed;
    return typed <= 0.5 ? 0 : 1;
}

// ps rises with temperature, so the upper bound, 80.1 C, gives the largest pressure.
double highestVapourPressure() { return saturationPressure(kTemperatureBounds.upper); }

} // namespace vaprix
