// DIN 4108-3, the block method: the condensate of a fixed winter period at
// the planes of the tangent construction, what can evaporate from them in a
// fixed summer period, and the four criteria.
#include "assess/assessment.h"
#include "assess/element.h"
#include "assess/method_text.h"
#include "assess/vapour_line.h"

#include <algorithm>
#include <cmath>

namespace vaprix {

namespace {

constexpr double kSecondsPerHour = 3600;
constexpr double kSecondsPerDay = 86400;
// More places than this end in NotCovered before any plane is built, so evaporate sees one or two.
constexpr int kMostPlanes = 2;   // the method's sequence goes no further

bool listed(const std::vector<ElementKind>& kinds, ElementKind kind) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// The element's layers next to the points first..last: a boundary touches
// the layers on both sides of it.
std::vector<int> layersTouched(const GlaserProfile& profile, int first, int last) {
    // A point's layer is the one that follows it on the way outwards, so the layer before a
    // boundary is read from the previous point. For a plane where layer 2 ends and layer 3 begins
    // this gives 2, 3. Number 0 is no layer and is passed over, and each layer is listed once.
    std::vector<int> layers;
    auto add = [&](int number) {
        if (number != 0 && std::find(layers.begin(), layers.end(), number) == layers.end()) layers.push_back(number);
    };
    for (int i = first; i <= last; ++i) {
        const GlaserPoint& point = profile.points[i];
        if (point.interfaceNumber != 0 && i > 0) add(profile.points[i - 1].layer);
        if (i + 1 < static_cast<int>(profile.points.size())) add(point.layer);
    }
    return layers;
}

// The number is the one from the construction file, not a position in element.layers. The pointer
// is good only as long as the element is.
const ElementLayer* layerNumbered(const Element& element, int number) {
    for (const ElementLayer& l : element.layers)
        if (l.number == number) return &l;
    return nullptr;
}

// The evaporation period: every wet place at the plane's saturation
// pressure, so nothing passes between two of them; the innermost wet one
// dries to the inside, the outermost to the outside, one alone to both. A
// place that has dried stops and the others go on without it; what it could
// still have given off at its last rate counts in its Mev.
void evaporate(std::vector<BlockPlane>& planes, double psat, double pInside, double pOutside, double delta0,
               double seconds) {
    // Goes from one drying to the next, since the rates change only then. Say the inner place
    // holds 0.2 and the outer 0.6 kg/m2, both losing 0.004 a day, over 90 days. The inner is dry
    // on day 50; the outer, with 0.4 left, now dries to both sides, say at 0.005 a day, and keeps
    // 0.2 at the end. Mev is 0.004 * 90 = 0.36 for the inner and 0.2 + 0.2 = 0.4 for the outer.
    const std::size_t n = planes.size();
    std::vector<double> water(n), rate(n, 0);
    for (std::size_t k = 0; k < n; ++k) water[k] = planes[k].Mc;
    double t = 0;
    while (t < seconds) {
        std::size_t inner = n, outer = n;
        for (std::size_t k = 0; k < n; ++k)
            if (water[k] > 0) {
                if (inner == n) inner = k;
                outer = k;
            }
        // Everything is dry before the period is over; the time left is credited below the loop.
        if (inner == n) break;
        // The step ends with the period or with the next place to dry, whichever comes first, so
        // each pass uses up the time or dries a place.
        double step = seconds - t;
        for (std::size_t k = 0; k < n; ++k) {
            if (!(water[k] > 0)) continue;   // a dried place keeps its last rate
            rate[k] = 0;
            // A single wet place is both inner and outer and gets both terms.
            if (k == inner) rate[k] += delta0 * (psat - pInside) / planes[k].sdInside;
            if (k == outer) rate[k] += delta0 * (psat - pOutside) / planes[k].sdOutside;
            if (rate[k] > 0) step = std::min(step, water[k] / rate[k]);
        }
        for (std::size_t k = 0; k < n; ++k) {
            // A rate below zero, with the air damper than the plane, counts as nothing: it neither
            // lowers Mev nor adds water.
            planes[k].Mev += std::max(rate[k], 0.0) * step;
            if (!(water[k] > 0) || !(rate[k] > 0)) continue;
            water[k] -= rate[k] * step;
            // Subtracting rate * step can leave a rounding residue, which would otherwise keep the
            // place wet for another tiny step. The threshold is relative to the place's own
            // condensate.
            if (water[k] <= planes[k].Mc * 1e-12) {
                water[k] = 0;
                planes[k].dries = true;
                planes[k].daysDry = (t + step) / kSecondsPerDay;
            }
        }
        t += step;
    }
    // what never dried: the rest of the period at its rate
    for (std::size_t k = 0; k < n; ++k) {
        // Time is left here only if the loop broke off with every place dry; each then gets the
        // remainder at its last rate.
        if (t < seconds) planes[k].Mev += std::max(rate[k], 0.0) * (seconds - t);
        planes[k].left = water[k];
    }
}

// "IF 3" with the layer the limit is for: "IF 3 LA 2"
std::string atLayer(const BlockPlane& plane, int layer) { return plane.place.where + " LA " + std::to_string(layer); }

// Criteria 1, 3 and 4 give a row for each plane, or each plane and layer, and criterion 2 one row
// for the total. A layer touched by two planes is judged against each plane's condensate
// separately, not their sum.
std::vector<Criterion> blockCriteria(const BlockAssessment& a, const Element& element, const BlockMethodData& data) {
    std::vector<Criterion> criteria;
    for (const BlockPlane& plane : a.planes)
        criteria.push_back({1, "Mev >= Mc", plane.place.where, plane.Mev, plane.Mc, "kg/m2", plane.Mev >= plane.Mc});
    criteria.push_back({2, "Mc <= " + figureText(data.McMax) + " kg/m2", "total", a.McTotal, data.McMax, "kg/m2",
                        a.McTotal <= data.McMax});
    bool nonAbsorbing = false, wood = false;
    for (const BlockPlane& plane : a.planes)
        for (int number : plane.layers) {
            const ElementLayer* layer = layerNumbered(element, number);
            if (layer == nullptr || layer->absorbing) continue;
            nonAbsorbing = true;
            criteria.push_back({3, "Mc <= " + figureText(data.McMaxNonAbsorbing) + " kg/m2, not absorbing",
                                atLayer(plane, number), plane.Mc, data.McMaxNonAbsorbing, "kg/m2",
                                plane.Mc <= data.McMaxNonAbsorbing});
        }
    // A row that does not apply keeps the criterion in the list, while the verdict passes over it.
    if (!nonAbsorbing)
        criteria.push_back({3, "Mc <= " + figureText(data.McMaxNonAbsorbing) + " kg/m2, not absorbing", "", 0,
                            data.McMaxNonAbsorbing, "kg/m2", true, false});
    for (const BlockPlane& plane : a.planes)
        for (int number : plane.layers) {
            const ElementLayer* layer = layerNumbered(element, number);
            if (layer == nullptr || layer->wood == WoodKind::None) continue;
            wood = true;
            const bool solid = layer->wood == WoodKind::Solid;
            const double limit = solid ? data.woodSolidIncrease : data.woodBoardIncrease;
            // The condensate as a percentage of the layer's dry mass per area: 0.5 kg/m2 in 0.02 m
            // of wood at 500 kg/m3, which is 10 kg/m2, makes 5 %.
            const double increase = plane.Mc / (layer->rho * layer->d) * 100;
            criteria.push_back({4, std::string("increase <= ") + figureText(limit) + " %, " +
                                       std::string(woodKindRow(layer->wood).description),
                                atLayer(plane, number), increase, limit, "%", increase <= limit});
        }
    if (!wood)
        criteria.push_back({4, "moisture increase of wood next to a plane", "", 0, 0, "%", true, false});
    return criteria;
}

} // namespace

// Each early return leaves what was found up to then in the result, so a reader of it must go by
// the verdict before using planes, totals or criteria. The scope is checked before the input, so
// that a kind the method does not cover is not asked for missing values.
BlockAssessment assessBlockMethod(const Project& project, const BlockMethodData& data) {
    BlockAssessment a;
    a.standard = data.standard;
    a.data = data;
    a.kind = project.construction.kind;
    a.Rsi = data.Rsi;
    a.Rse = data.Rse;
    a.indoor = findIndoorSide(project);
    const bool sunRoof = listed(data.sunRoofKinds, a.kind);
    a.psatPlane = sunRoof ? data.psatPlaneSunRoof : data.psatPlane;

    if (listed(data.outOfScope, a.kind)) {
        a.verdict = Verdict::NotApplicable;
        a.reason = std::string(elementKindRow(a.kind).description) + ": outside the method's scope; assess by " +
                   data.instead;
        return a;
    }
    std::string missing = missingInput(project.construction, true, a.indoor.side);
    // Both complaints go into one reason, the indoor side first, so the user sees them together.
    if (a.indoor.side == 0) missing = indoorSideMissing() + (missing.empty() ? "" : "; " + missing);
    if (!missing.empty()) {
        a.verdict = Verdict::InputMissing;
        a.reason = missing;
        return a;
    }
    // The side is 1 or 2 from here on, as side 0 has returned above.
    const Element element = elementOf(project.construction, a.indoor.side);
    a.firstLayerLeftOut = element.firstLayerLeftOut;
    if (element.layers.empty()) {
        a.verdict = Verdict::NotApplicable;
        a.reason = noLayersLeft(project.construction, element.firstLayerLeftOut);
        return a;
    }

    const FixedClimate& c = data.condensation;
    const double tc = c.hours * kSecondsPerHour, te = data.evaporation.hours * kSecondsPerHour;
    const ProfileClimate winter{"condensation period", c.hours / 24, c.thetaInside, c.pInside, c.thetaOutside,
                                c.pOutside};
    VapourLine line = drawVapourLine(profilePoints(element, data.Rsi, data.Rse, data.saturation, winter), {});
    // Kept before the checks below, so the profile is there even when they end the assessment.
    a.condensation = line.profile;
    if (line.insideAboveSaturation) {
        a.verdict = Verdict::NotApplicable;
        a.reason = "water condenses on the inside surface (" + surfaceText(a.condensation.points.front()) +
                   "): the method presumes a surface free of it";
        return a;
    }
    const std::vector<GlaserPlace>& places = a.condensation.places;
    if (places.empty()) {
        a.verdict = Verdict::NoCondensation;
        return a;
    }
    if (places.size() > static_cast<std::size_t>(kMostPlanes)) {
        a.verdict = Verdict::NotCovered;
        a.reason = std::to_string(places.size()) + " separate planes or zones; the method has no rule for more than " +
                   std::to_string(kMostPlanes);
        return a;
    }

    const double sdTotal = a.condensation.sdTotal;
    // places and line.runs are read with the same index: run k has to be the one that gave place
    // k.
    for (std::size_t k = 0; k < places.size(); ++k) {
        BlockPlane plane;
        plane.place = places[k];
        plane.sdInside = places[k].sd;
        plane.sdOutside = sdTotal - places[k].sd;
        plane.theta = a.condensation.points[places[k].first].theta;
        // netFlux is a pressure difference per metre of sd, still without the permeability. With
        // delta0 2e-10, a netFlux of 100 Pa/m and 2160 h (7776000 s) the condensate is about 0.156
        // kg/m2.
        plane.Mc = data.delta0 * line.runs[k].netFlux * tc;
        // Runs count in vertices of the line; line.vertices turns these into indices of profile
        // points.
        const int first = line.vertices[line.runs[k].firstVertex], last = line.vertices[line.runs[k].lastVertex];
        plane.layers = layersTouched(a.condensation, first, last);
        a.planes.push_back(plane);
    }
    // Needs Mc of every plane, since the drying of one changes the rates of the other; hence after
    // the loop.
    evaporate(a.planes, a.psatPlane, data.evaporation.pInside, data.evaporation.pOutside, data.delta0, te);

    // the evaporation profile: the pressures the method fixes, straight between
    GlaserProfile& summer = a.evaporation;
    // The copy brings over the points, their sd and the places; the winter figures in it are
    // replaced or cleared below.
    summer = a.condensation;
    summer.climate = "evaporation period";
    summer.days = data.evaporation.hours / 24;
    summer.pInside = data.evaporation.pInside;
    summer.pOutside = data.evaporation.pOutside;
    summer.thetaInside = summer.thetaOutside = data.saturation.temperatureAt(a.psatPlane);
    std::vector<std::pair<double, double>> knots{{0, summer.pInside}};
    for (const BlockPlane& plane : a.planes) knots.push_back({plane.place.sd, a.psatPlane});
    knots.push_back({sdTotal, summer.pOutside});
    for (GlaserPoint& point : summer.points) {
        point.saturationKnown = false;
        point.wet = false;
        // Finds the stretch the point lies on. With knots at (0, 1200), (9, 1700) and (12, 1200),
        // a point at sd 10 falls in the second and gets 1700 - 500 * 1/3 = 1533 Pa; one exactly at
        // 9 stays in the first and gets 1700. Two knots at the same sd would divide by zero, hence
        // the test on x1 > x0.
        std::size_t k = 1;
        while (k + 1 < knots.size() && point.sd > knots[k].first) ++k;
        const auto& [x0, y0] = knots[k - 1];
        const auto& [x1, y1] = knots[k];
        point.p = x1 > x0 ? y0 + (y1 - y0) * (point.sd - x0) / (x1 - x0) : y1;
    }
    for (GlaserPlace& place : summer.places) {
        // the water of a zone sits at its middle
        int nearest = place.first;
        // A zone may have no point exactly at its middle, so the closest one carries the water; on
        // a tie the inner one stays.
        for (int i = place.first; i <= place.last; ++i)
            if (std::abs(summer.points[i].sd - place.sd) < std::abs(summer.points[nearest].sd - place.sd)) nearest = i;
        GlaserPoint& point = summer.points[nearest];
        point.saturationKnown = point.wet = true;
        point.psat = point.p = a.psatPlane;
        point.theta = summer.thetaInside;
    }
    // Clears the winter saturation pressure and temperature that came with the copy, which would
    // otherwise pass for summer values.
    for (GlaserPoint& point : summer.points)
        if (!point.saturationKnown) point.psat = point.theta = 0;

    for (const BlockPlane& plane : a.planes) {
        a.McTotal += plane.Mc;
        a.MevTotal += plane.Mev;
    }
    a.criteria = blockCriteria(a, element, data);
    std::string failed;
    // Names each criterion once, however many planes miss it: 1 at two planes and 3 at one give
    // "1, 3". The text search relies on numbers of one digit, as "1" would also be found in "10".
    for (const Criterion& k : a.criteria)
        if (k.applies && !k.met && failed.find(std::to_string(k.number)) == std::string::npos)
            failed += (failed.empty() ? "" : ", ") + std::to_string(k.number);
    a.verdict = failed.empty() ? Verdict::Passes : Verdict::Fails;
    if (!failed.empty()) a.reason = "criteria not met: " + failed;
    return a;
}

} // namespace vaprix
