#pragma once
// The steady profile of one climate as the assessments draw and report it:
// every point from the inside surface to the outside surface over the
// cumulative diffusion-equivalent air thickness sd (the layer boundaries and
// the slices inside the layers), the vapour-pressure line of the tangent
// construction, and where it touches saturation.
#include <string>
#include <vector>

namespace vaprix {

struct GlaserPoint {
    double sd = 0;        // diffusion-equivalent air thickness from the inside surface [m]
    double x = 0;         // depth from the inside surface [m]
    double theta = 0;     // temperature [C]; only where saturationKnown
    double psat = 0;      // saturation vapour pressure [Pa]; only where saturationKnown
    double p = 0;         // vapour pressure on the line [Pa]
    int layer = 0;        // layer of the construction file the point lies in, or, at a
                          // boundary, the layer on its outside; 0 at the outside surface
    int interfaceNumber = 0;   // IF k of the construction file at a boundary or surface
                               // (1 = the left surface); 0 inside a layer
    bool saturationKnown = true;   // false in the block method's evaporation period, away
                                   // from the planes: the method fixes psat only there
    bool wet = false;     // the line touches saturation here (p = psat)
};

// A plane or a zone where the line touches saturation.
struct GlaserPlace {
    int first = 0;        // index into points of its inner end
    int last = 0;         // of its outer end; first == last for a plane
    double sd = 0;        // where its water is held: the plane, or the zone's middle [m]
    std::string where;    // "IF 3" (a boundary), "LA 2" (inside layer 2), "IF 3 - LA 4" (a zone)
    bool zone() const { return last > first; }
};

struct GlaserProfile {
    std::string climate;          // "condensation period", "January", ...
    double days = 0;              // length of the period [d]
    double thetaInside = 0;       // air [C]
    double thetaOutside = 0;      // [C]
    double pInside = 0;           // [Pa]
    double pOutside = 0;          // [Pa]
    double sdTotal = 0;           // [m]
    std::vector<GlaserPoint> points;   // inside surface first
    std::vector<GlaserPlace> places;   // from the inside outwards
    // The boundary points (layer boundaries and the two surfaces) and the
    // ends of the places inside layers: the rows of a report.
    std::vector<int> reportedPoints() const;
};

} // namespace vaprix
