#include "assess/vapour_line.h"

#include <algorithm>
#include <cmath>

namespace vaprix {

namespace {

// Two runs apart by points whose line lies this close to saturation are one
// zone: the line bridges the bend of the saturation curve at 0 C there.
constexpr double kNearSaturation = 2;   // [Pa]
// A point closer than this to the straight line of its neighbours is no
// bend of the line: rounding, not a plane.
constexpr double kStraight = 1e-9;   // [Pa]
// A run of at most this many points is a plane, not a zone.
constexpr int kPlanePoints = 3;

struct Node {
    double x, y;   // sd [m], pressure [Pa]
    int index;
};

// Whether a lies below the straight line from o to b, by more than rounding.
bool bendsAt(const Node& o, const Node& a, const Node& b) {
    const double cross = (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    return cross > kStraight * (b.x - o.x);
}

// The lower convex hull of the nodes (in order of sd, the first and the last
// the line's ends): the taut line between the ends that no node lies below.
std::vector<Node> lowerHull(const std::vector<Node>& nodes) {
    std::vector<Node> hull;
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        const Node& n = nodes[k];
        const bool end = k + 1 == nodes.size();
        // at one sd the lower pressure holds, but the ends stay
        if (!hull.empty() && n.x <= hull.back().x) {
            const bool backIsStart = hull.size() == 1;
            if (!end && (n.y >= hull.back().y || backIsStart)) continue;
            if (!backIsStart) hull.pop_back();
        }
        while (hull.size() >= 2 && !bendsAt(hull[hull.size() - 2], hull.back(), n)) hull.pop_back();
        hull.push_back(n);
    }
    return hull;
}

double slope(const GlaserPoint& a, const GlaserPoint& b) {
    const double dx = b.sd - a.sd;
    return dx > 0 ? (a.p - b.p) / dx : 0;
}

} // namespace

std::string pointLabel(const GlaserPoint& point) {
    if (point.interfaceNumber != 0) return "IF " + std::to_string(point.interfaceNumber);
    return "LA " + std::to_string(point.layer);
}

GlaserProfile profilePoints(const Element& element, double Rsi, double Rse, const SaturationLaw& law,
                            const ProfileClimate& climate) {
    GlaserProfile profile;
    profile.climate = climate.name;
    profile.days = climate.days;
    profile.thetaInside = climate.thetaInside;
    profile.thetaOutside = climate.thetaOutside;
    profile.pInside = climate.pInside;
    profile.pOutside = climate.pOutside;
    const double RT = Rsi + element.R() + Rse;
    const double drop = climate.thetaInside - climate.thetaOutside;
    auto add = [&](double sd, double x, double R, int layer, int interfaceNumber) {
        GlaserPoint point;
        point.sd = sd;
        point.x = x;
        point.theta = climate.thetaInside - drop * R / RT;
        point.psat = law.psat(point.theta);
        point.layer = layer;
        point.interfaceNumber = interfaceNumber;
        profile.points.push_back(point);
    };
    double sd = 0, x = 0, R = Rsi;
    for (std::size_t i = 0; i < element.layers.size(); ++i) {
        const ElementLayer& layer = element.layers[i];
        for (int k = 0; k < kSlicesPerLayer; ++k) {
            const double f = static_cast<double>(k) / kSlicesPerLayer;
            add(sd + f * layer.sd, x + f * layer.d, R + f * layer.R, layer.number,
                k == 0 ? element.interfaceBefore(i) : 0);
        }
        sd += layer.sd;
        x += layer.d;
        R += layer.R;
    }
    add(sd, x, R, 0, element.interfaceBefore(element.layers.size()));
    profile.sdTotal = sd;
    return profile;
}

double VapourLine::vertexNetFlux(std::size_t v) const {
    if (v == 0 || v + 1 >= vertices.size()) return 0;
    const auto& pts = profile.points;
    return slope(pts[vertices[v - 1]], pts[vertices[v]]) - slope(pts[vertices[v]], pts[vertices[v + 1]]);
}

VapourLine drawVapourLine(GlaserProfile profile, const std::vector<char>& pinned) {
    VapourLine line;
    auto& pts = profile.points;
    const int last = static_cast<int>(pts.size()) - 1;
    if (last < 1) {
        line.profile = std::move(profile);
        return line;
    }
    // The surfaces take the air's pressures; air above saturation there
    // condenses on the surface, and the line starts at saturation.
    line.insideAboveSaturation = profile.pInside > pts[0].psat;
    line.outsideAboveSaturation = profile.pOutside > pts[last].psat;
    const double pStart = std::min(profile.pInside, pts[0].psat);
    const double pEnd = std::min(profile.pOutside, pts[last].psat);

    // between two points the line must pass through, the hull of the saturation pressures
    std::vector<int> anchors{0};
    for (int i = 1; i < last; ++i)
        if (i < static_cast<int>(pinned.size()) && pinned[i]) anchors.push_back(i);
    anchors.push_back(last);
    auto anchorPressure = [&](int i) { return i == 0 ? pStart : i == last ? pEnd : pts[i].psat; };
    line.vertices.push_back(0);
    for (std::size_t a = 0; a + 1 < anchors.size(); ++a) {
        std::vector<Node> nodes;
        for (int i = anchors[a]; i <= anchors[a + 1]; ++i) {
            const bool end = i == anchors[a] || i == anchors[a + 1];
            nodes.push_back({pts[i].sd, end ? anchorPressure(i) : pts[i].psat, i});
        }
        const std::vector<Node> hull = lowerHull(nodes);
        for (std::size_t h = 1; h < hull.size(); ++h) line.vertices.push_back(hull[h].index);
    }
    // p along the line, straight between its bends
    for (std::size_t v = 0; v + 1 < line.vertices.size(); ++v) {
        const int a = line.vertices[v], b = line.vertices[v + 1];
        const double pa = a == 0 ? pStart : pts[a].psat, pb = b == last ? pEnd : pts[b].psat;
        for (int i = a; i <= b; ++i) {
            const double span = pts[b].sd - pts[a].sd;
            pts[i].p = span > 0 ? pa + (pb - pa) * (pts[i].sd - pts[a].sd) / span : pb;
        }
    }
    pts[0].p = pStart;
    pts[last].p = pEnd;

    // runs of bends on saturation; gaps where the line stays at saturation joined
    const int vertexCount = static_cast<int>(line.vertices.size());
    for (int v = 1; v + 1 < vertexCount; ++v) {
        const int i = line.vertices[v];
        pts[i].wet = true;
        bool joins = false;
        if (!line.runs.empty()) {
            const int previous = line.vertices[line.runs.back().lastVertex];
            joins = true;
            for (int j = previous + 1; j < i; ++j) joins = joins && pts[j].psat - pts[j].p <= kNearSaturation;
        }
        if (joins) line.runs.back().lastVertex = v;
        else line.runs.push_back({v, v, 0});
    }
    for (WetRun& run : line.runs) {
        const int first = line.vertices[run.firstVertex], lastPoint = line.vertices[run.lastVertex];
        run.netFlux = slope(pts[line.vertices[run.firstVertex - 1]], pts[first]) -
                      slope(pts[lastPoint], pts[line.vertices[run.lastVertex + 1]]);
        for (int j = first; j <= lastPoint; ++j) pts[j].wet = true;
        GlaserPlace place;
        if (lastPoint - first + 1 <= kPlanePoints) {
            // a plane: at the boundary it holds, else at its middle point
            int at = (first + lastPoint) / 2;
            for (int j = first; j <= lastPoint; ++j)
                if (pts[j].interfaceNumber != 0) at = j;
            place.first = place.last = at;
            place.sd = pts[at].sd;
            place.where = pointLabel(pts[at]);
        } else {
            place.first = first;
            place.last = lastPoint;
            place.sd = (pts[first].sd + pts[lastPoint].sd) / 2;
            const std::string a = pointLabel(pts[first]), b = pointLabel(pts[lastPoint]);
            place.where = a == b ? a : a + " - " + b;
        }
        profile.places.push_back(place);
    }
    line.profile = std::move(profile);
    return line;
}

} // namespace vaprix
