#include "model/saturation.h"

#include "model/number_text.h"

#include <cmath>

namespace vaprix {

double saturationPressure(double theta) {
    // Formed and summed in this order, (linear - square) + cube: the last
    // digits of every profile table depend on it.
    const RunSaturationLaw& law = theta >= 0 ? kOverWater : kOverIce;
    const double linear = law.linear * theta;
    const double square = law.square * theta * theta;
    const double cube = law.cube * theta * theta * theta;
    return kSaturationAtZero * std::exp((linear - square) + cube);
}

namespace {

std::string lawText(const RunSaturationLaw& law) {
    return shortestText(kSaturationAtZero) + "*exp(" + shortestText(law.linear) + "*t-" + shortestText(law.square) +
           "*t^2+" + shortestText(law.cube) + "*t^3)";
}

} // namespace

std::string saturationLawText() {
    return lawText(kOverWater) + " for t>=0 C; " + lawText(kOverIce) + " for t<0 C";
}

} // namespace vaprix
