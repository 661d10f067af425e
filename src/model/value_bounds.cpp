#include "model/value_bounds.h"

#include "model/saturation.h"

#include <cmath>
#include <cstdio>

namespace vaprix {

std::string valueText(double x) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", x);
    return text;
}

std::string boundsProblem(double value, ValueBounds bounds) {
    if (!std::isfinite(value)) return "is not a number";
    if (value < bounds.lower) return valueText(value) + " is below " + valueText(bounds.lower);
    if (value > bounds.upper) return valueText(value) + " is above " + valueText(bounds.upper);
    return {};
}

ValueBounds vapourPressureBounds(double theta) { return {0, saturationPressure(theta)}; }

double capillaryFlag(double typed) {
    if (!kLayerValueBounds[kCP].holds(typed)) return typed;
    return typed <= 0.5 ? 0 : 1;
}

double highestVapourPressure() { return saturationPressure(kTemperatureBounds.upper); }

} // namespace vaprix
