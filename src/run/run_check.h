#pragma once
// Whether the project data can be run at all. Every entered value must lie
// within the bounds the editors ask it between (a value never entered,
// NOT_GIVEN, would be computed with as -1000; a lambda, mu or alpha the editor
// derived from a typed R, mu*d or Rs is held to the bounds of that one), and
// every derived value (resistances, totals, step length, total time) must be
// finite: otherwise the run is refused before its first output, with the
// place named. The menu and the batch run share this one check.
#include "model/project.h"

#include <string>

namespace vaprix {

// Empty when the run can go ahead; otherwise one line saying what is wrong
// and where. The plain run (F7) stores no moisture, so it does not look at
// the moisture values.
std::string runRefusal(const Project& project, bool plainRun = false);

} // namespace vaprix
