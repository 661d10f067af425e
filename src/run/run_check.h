#pragma once
// Whether the project data can be run at all. A value that was never entered
// (NOT_GIVEN) would be computed with as -1000, and a zero conductivity or heat
// transfer coefficient gives an infinite resistance: such a run is refused
// before its first stage, with the layer, surface or period named.
#include "model/project.h"

#include <string>

namespace vaprix {

// Empty when the run can go ahead; otherwise one line saying what is missing.
std::string runRefusal(const Project& project);

} // namespace vaprix
