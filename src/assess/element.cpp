/*
 * Turns the construction of a project, with its layers numbered from the left, into the element
 * seen from indoors, and names what is lacking for that. The indoor side is settled first, because
 * both the check for missing input and the walk over the layers start from it. The check comes
 * before the element is built: elementOf divides by the conductivity without testing it. Both stop
 * at the first ventilated layer, so values are asked for only where they are used.
 */
#include "assess/element.h"

#include "ui/text_helpers.h"

#include <algorithm>
#include <cmath>

namespace vaprix {

namespace {

// Infinity and NaN count as not given, just like the NOT_GIVEN mark, so they end up in the list of
// missing input instead of in a sum.
bool given(double x) { return x != NOT_GIVEN && std::isfinite(x); }

// Keeps the count within the 1-based layer arrays; a negative N gives 0, which missingInput
// reports as having no layers.
int layerCount(const Construction& c) { return std::clamp(c.N, 0, kMaxLayers); }

// CA wins over CP when both are given: CA 0 with CP 0.9 is not absorbing.
bool absorbs(const Layer& l) { return given(l.CA) ? l.CA == 1 : l.CP >= 0.5; }

} // namespace

// With layers 1 to 3 seen from side 2 the walk is 3, 2, 1 and the boundaries are IF 4, 3, 2, then
// IF 1 at the outside end.
int Element::interfaceBefore(std::size_t i) const {
    // from side 1 the boundary inside layer k is IF k; from side 2 it is IF k + 1
    if (i < layers.size()) return indoorSide == 1 ? layers[i].number : layers[i].number + 1;
    if (layers.empty()) return insideInterface;
    return indoorSide == 1 ? layers.back().number + 1 : layers.back().number;
}

double Element::R() const {
    double r = 0;
    for (const ElementLayer& l : layers) r += l.R;
    return r;
}

IndoorSide findIndoorSide(const Project& project) {
    IndoorSide found;
    // A side given in the construction ends the search before the climate is looked at, so
    // coldestPeriod keeps its default.
    if (project.construction.indoorSide == 1 || project.construction.indoorSide == 2) {
        found.side = project.construction.indoorSide;
        found.fromFile = true;
        return found;
    }
    const BoundaryConditions& b = project.boundary;
    double coldest = 0;
    for (int p = 1; p <= std::clamp(b.P, 0, kMaxPeriods); ++p) {
        const Period& period = b.periods[p];
        if (!given(period.t1) || !given(period.t2)) continue;
        const double colder = std::min(period.t1, period.t2);
        // Strictly colder, so the earlier of two equally cold periods stays. With 20/-5 and 18/3
        // the first period is chosen and side 1 is indoors.
        if (found.coldestPeriod == 0 || colder < coldest) {
            coldest = colder;
            found.coldestPeriod = p;
        }
    }
    if (found.coldestPeriod == 0) return found;
    const Period& period = b.periods[found.coldestPeriod];
    // Equal temperatures leave the side unset, which callers read as a missing indoor side.
    if (period.t1 != period.t2) found.side = period.t1 > period.t2 ? 1 : 2;
    return found;
}

std::string layerPlace(const Construction& c, int number) {
    std::string name = number >= 1 && number <= kMaxLayers ? c.layerNames[number] : std::string();
    trimBoth(name);
    return "layer " + std::to_string(number) + (name.empty() ? "" : " (" + name + ")");
}

std::string missingInput(const Construction& c, bool needDensity, int indoorSide) {
    std::string missing;
    auto add = [&](const std::string& what) { missing += (missing.empty() ? "" : "; ") + what; };
    const int n = layerCount(c);
    if (n < 1) return "the layers of the construction";
    // from the indoor side, as elementOf walks; the layers are reported in file order
    int first = 1, last = n;
    if (indoorSide == 1 || indoorSide == 2)
        for (int step = 0; step < n; ++step) {
            // Of four layers with layer 3 ventilated, side 1 checks 1 to 2 and side 2 checks only
            // 4. If the innermost layer is ventilated the range is empty and nothing is missing;
            // the caller then finds an element without layers.
            const int k = indoorSide == 1 ? step + 1 : n - step;
            if (!c.layers[k].ventilated) continue;
            if (indoorSide == 1) last = k - 1;
            else first = k + 1;
            break;
        }
    for (int i = first; i <= last; ++i) {
        const Layer& l = c.layers[i];
        std::string values;
        auto need = [&](bool ok, const char* what) {
            if (!ok) values += (values.empty() ? "" : ", ") + std::string(what);
        };
        need(given(l.DI) && l.DI > 0, "thickness d");
        need(given(l.LA) && l.LA > 0, "thermal conductivity lambda");
        need(given(l.MU) && l.MU > 0, "vapour resistance factor mu");
        need(given(l.CA) || given(l.CP), "absorbing by capillarity (CA or CP)");
        if (needDensity && l.wood != WoodKind::None) need(given(l.RHO) && l.RHO > 0, "dry density RHO of its wood");
        if (!values.empty()) add(layerPlace(c, i) + ": " + values);
    }
    return missing;
}

Element elementOf(const Construction& c, int indoorSide) {
    Element e;
    e.indoorSide = indoorSide;
    const int n = layerCount(c);
    // IF numbers run from 1 to n + 1, so from side 2 the inside surface is the last one.
    e.insideInterface = indoorSide == 1 ? 1 : n + 1;
    for (int step = 0; step < n; ++step) {
        const int k = indoorSide == 1 ? step + 1 : n - step;
        const Layer& l = c.layers[k];
        // the ventilated layer and all beyond it lie outside the element
        if (l.ventilated) {
            e.firstLayerLeftOut = k;
            break;
        }
        ElementLayer layer;
        layer.number = k;
        layer.name = c.layerNames[k];
        trimBoth(layer.name);
        layer.d = l.DI;
        layer.lambda = l.LA;
        layer.sd = l.MU * l.DI;
        // Needs a conductivity above zero, which missingInput has checked for the layers this walk
        // reaches.
        layer.R = l.DI / l.LA;
        layer.absorbing = absorbs(l);
        layer.wood = l.wood;
        layer.rho = l.RHO;
        e.layers.push_back(std::move(layer));
    }
    return e;
}

} // namespace vaprix
