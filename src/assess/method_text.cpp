/*
 * Words the reasons and figures that the assessments share, so that the same gap reads alike in
 * each method.
 */
#include "assess/method_text.h"

#include "assess/element.h"
#include "model/number_text.h"

#include <cstdio>

namespace vaprix {

std::string indoorSideMissing() {
    return "the indoor side (IN 1 or IN 2): the boundary conditions' coldest period does not tell it";
}

std::string noLayersLeft(const Construction& c, int ventilatedLayer) {
    return "no layer is left inside the ventilated air layer, " + layerPlace(c, ventilatedLayer);
}

std::string surfaceText(const GlaserPoint& point) {
    char text[64];
    // The size limit cuts an extremely long figure short instead of writing past the buffer.
    std::snprintf(text, sizeof text, "theta %.2f C, psat %.0f Pa", point.theta, point.psat);
    return text;
}

std::string figureText(double x) { return shortestText(x); }

} // namespace vaprix
