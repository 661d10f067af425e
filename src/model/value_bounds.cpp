/*
 * Works out the bounds that depend on saturation pressure, and rounds typed capillary flags.
 */
#include "model/value_bounds.h"

#include "model/saturation.h"

namespace vaprix {

ValueBounds vapourPressureBounds(double theta) { return {0, saturationPressure(theta)}; }

double capillaryFlag(double typed) {
    // 1.2 becomes 1, but 1.6 stays 1.6.
    if (!kLayerValueBounds[kCP].holds(typed)) return typed;
    return typed <= 0.5 ? 0 : 1;
}

double highestVapourPressure() { return saturationPressure(kTemperatureBounds.upper); }

} // namespace vaprix
