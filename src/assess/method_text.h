#pragma once
// Texts the methods share in their reasons, and the form of a figure in them.
#include "assess/glaser_profile.h"
#include "model/types.h"

#include <string>

namespace vaprix {

// "the indoor side (IN 1 or IN 2) ..."
std::string indoorSideMissing();
// No layer inside the ventilated layer that cuts the element.
std::string noLayersLeft(const Construction& c, int ventilatedLayer);
// "theta 8.12 C, psat 1081 Pa"
std::string surfaceText(const GlaserPoint& point);
// A figure of the standards data as its shortest text: "1", "0.5", "1.75".
std::string figureText(double x);

} // namespace vaprix
