#include "model/saturation.h"

#include <cmath>

namespace vaprix {

double saturationPressure(double theta) {
    // Formed and summed in this order, (linear - square) + cube: the last
    // digits of every profile table depend on it.
    double linear, square, cube;
    if (theta >= 0) {
        linear = 0.07263 * theta;
        square = 0.00029507 * theta * theta;
        cube = 9.2011e-7 * theta * theta * theta;
    } else {
        linear = 0.08236 * theta;
        square = 0.00030151 * theta * theta;
        cube = 1.3002e-6 * theta * theta * theta;
    }
    return 610.96 * std::exp((linear - square) + cube);
}

} // namespace vaprix
