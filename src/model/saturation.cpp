#include "model/saturation.h"

#include <charconv>
#include <cmath>

namespace vaprix {

double saturationPressure(double theta) {
    // Formed and summed in this order, (linear - square) + cube: the last
    // digits of every profile table depend on it.
    const SaturationLaw& law = theta >= 0 ? kOverWater : kOverIce;
    const double linear = law.linear * theta;
    const double square = law.square * theta * theta;
    const double cube = law.cube * theta * theta * theta;
    return kSaturationAtZero * std::exp((linear - square) + cube);
}

namespace {

std::string shortest(double x) {
    char text[32];
    auto [end, error] = std::to_chars(text, text + sizeof text, x);
    return error == std::errc() ? std::string(text, end) : std::string();
}

std::string lawText(const SaturationLaw& law) {
    return shortest(kSaturationAtZero) + "*exp(" + shortest(law.linear) + "*t-" + shortest(law.square) + "*t^2+" +
           shortest(law.cube) + "*t^3)";
}

} // namespace

std::string saturationLawText() {
    return lawText(kOverWater) + " for t>=0 C; " + lawText(kOverIce) + " for t<0 C";
}

} // namespace vaprix
