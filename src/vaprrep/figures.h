#pragma once
// The report's figures, each drawn into a box of its own from its top-left
// corner, so that a page and an SVG file of the figure draw the same.
#include "vaprrep/results.h"

#include <cairo.h>

#include <string>

namespace vaprix::vaprrep {

struct Figure {
    std::string name;    // the SVG file's name without .svg
    double width = 0, height = 0;
    // draws it with (0, 0) at its top-left corner
    void (*draw)(cairo_t*, const Results&, const Figure&) = nullptr;
    int period = 0;      // the profile's period, for the Glaser diagram and the temperature
};

Figure sectionFigure(double width);
Figure climateFigure(double width);
Figure glaserFigure(double width, int period);
Figure temperatureFigure(double width, int period);
Figure historyFigure(double width);

// Cumulative sd [m] from the left surface at a position [m] from it.
double sdAt(const Construction& c, double position);

} // namespace vaprix::vaprrep
