#include "model/value_bounds.h"

#include "model/saturation.h"

namespace vaprix {

ValueBounds vapourPressureBounds(double theta) { return {0, saturationPressure(theta)}; }

double highestVapourPressure() { return saturationPressure(kTemperatureBounds.upper); }

} // namespace vaprix
