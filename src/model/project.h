#pragma once
// The project data that lives for the whole program run.
#include "model/types.h"

namespace vaprix {

struct Project {
    Construction construction;
    BoundaryConditions boundary;
    ReportHeading heading;
};

} // namespace vaprix
