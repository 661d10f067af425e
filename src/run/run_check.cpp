#include "run/run_check.h"

#include "model/saturation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vaprix {

namespace {

// "is not given", "is 0", "is not a number", or empty for a usable value.
std::string problem(double value, bool zeroIsInfinite = false) {
    if (value == NOT_GIVEN) return "is not given";
    if (!std::isfinite(value)) return "is not a number";
    if (zeroIsInfinite && value == 0) return "is 0";
    return {};
}

std::string named(const char* what, int number, const std::string& name) {
    std::string s = std::string(what) + " " + std::to_string(number);
    if (!name.empty()) s += " (" + name + ")";
    return s;
}

std::string layerRefusal(const Construction& c) {
    if (c.N < 1) return "The construction has no layers.";
    if (c.N > kMaxLayers)
        return "The construction has " + std::to_string(c.N) + " layers; a run takes at most " +
               std::to_string(kMaxLayers) + ".";
    for (int i = 1; i <= c.N; ++i) {
        const Layer& layer = c.layers[i];
        struct Value { double value; const char* name; bool zeroIsInfinite; };
        const Value values[] = {{layer.DI, "thickness d", false},
                                {layer.LA, "thermal conductivity lambda", true},
                                {layer.MU, "vapour resistance factor mu", false}};
        for (const Value& v : values) {
            std::string p = problem(v.value, v.zeroIsInfinite);
            if (!p.empty()) return named("Layer", i, c.layerNames[i]) + ": " + v.name + " " + p + ".";
        }
    }
    const std::pair<const Surface*, const char*> surfaces[] = {{&c.left, "Left surface"},
                                                               {&c.right, "Right surface"}};
    for (const auto& [surface, label] : surfaces) {
        std::string who = std::string(label) + (surface->name.empty() ? "" : " (" + surface->name + ")");
        std::string p = problem(surface->alpha, true);
        if (!p.empty()) return who + ": heat transfer coefficient alpha " + p + ".";
        p = problem(surface->MD);
        if (!p.empty()) return who + ": mu*d " + p + ".";
    }
    return {};
}

std::string periodRefusal(const BoundaryConditions& b) {
    if (b.P < 1) return "The boundary conditions have no periods.";
    if (b.P > kMaxPeriods)
        return "The boundary conditions have " + std::to_string(b.P) + " periods; a run takes at most " +
               std::to_string(kMaxPeriods) + ".";
    if (b.NC < 1) return "The number of years must be at least 1.";
    if (b.NS < 1) return "The number of steps per period must be at least 1.";
    for (int p = 1; p <= b.P; ++p) {
        const Period& period = b.periods[p];
        struct Value { double value; const char* name; };
        const Value values[] = {{period.D, "duration D"},
                                {period.t1, "left temperature"},
                                {period.p1, "left vapour pressure"},
                                {period.t2, "right temperature"},
                                {period.p2, "right vapour pressure"}};
        for (const Value& v : values) {
            std::string problemText = problem(v.value);
            if (!problemText.empty())
                return named("Period", p, period.name) + ": " + v.name + " " + problemText + ".";
        }
    }
    // The pressure scale of the diagrams is built from the warmest air.
    double warmest = 0;
    for (int p = 1; p <= b.P; ++p) warmest = std::max({warmest, b.periods[p].t1, b.periods[p].t2});
    if (!std::isfinite(saturationPressure(warmest))) {
        char text[120];
        std::snprintf(text, sizeof text,
                      "A period temperature of %.1f C is beyond any saturation pressure.", warmest);
        return text;
    }
    return {};
}

} // namespace

std::string runRefusal(const Project& project) {
    std::string refusal = layerRefusal(project.construction);
    if (refusal.empty()) refusal = periodRefusal(project.boundary);
    return refusal;
}

} // namespace vaprix
