#pragma once
// The steady profile of an element in one climate and the vapour-pressure
// line of the tangent construction over cumulative sd: the lowest convex
// line from the inside air's pressure to the outside air's that never lies
// above saturation, passing through the points held at saturation (where
// water is kept from an earlier month). The layers are cut into slices, so
// that a plane or a zone inside a thick layer is found as well as one at a
// boundary; a plane at a boundary is the boundary point itself.
#include "assess/element.h"

#include <vector>

namespace vaprix {

// Slices of every layer: a plane inside a layer is placed to 1 % of its
// thickness, and a zone is told from a plane once it spans three slices.
inline constexpr int kSlicesPerLayer = 100;

struct ProfileClimate {
    std::string name;
    double days = 0;            // [d]
    double thetaInside = 0, pInside = 0;     // [C], [Pa]
    double thetaOutside = 0, pOutside = 0;
};

// A run of points on saturation, as the line's vertices give it: the water
// of a place, the rates at its ends.
struct WetRun {
    int firstVertex = 0, lastVertex = 0;   // into VapourLine::vertices
    double netFlux = 0;                    // in minus out, per delta0 [Pa/m]; > 0 condenses
};

struct VapourLine {
    GlaserProfile profile;
    std::vector<int> vertices;   // points the line bends at, the two surfaces included
    std::vector<WetRun> runs;    // parallel to profile.places
    bool insideAboveSaturation = false;   // the inside air holds more vapour than its surface can
    bool outsideAboveSaturation = false;
    // per delta0 [Pa/m]: flux in minus out at vertex v (into vertices); 0 at the surfaces
    double vertexNetFlux(std::size_t v) const;
};

// The points of the element's profile: every boundary and the slices inside
// the layers, their temperatures from the thermal resistances with Rsi and
// Rse, their saturation pressures.
GlaserProfile profilePoints(const Element& element, double Rsi, double Rse, const SaturationLaw& law,
                            const ProfileClimate& climate);

// The line through profile (pinned: points held at saturation, by index),
// its wet points, places and runs.
VapourLine drawVapourLine(GlaserProfile profile, const std::vector<char>& pinned);

// "IF 3" at a boundary, "LA 2" inside a layer.
std::string pointLabel(const GlaserPoint& point);

} // namespace vaprix
