#include "run/run_check.h"

#include "engine/working_state.h"
#include "model/derive.h"
#include "model/value_bounds.h"
#include "platform/visible_text.h"
#include "ui/text_helpers.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

namespace vaprix {

namespace {

// What is wrong with an entered value, or empty when it is within the bounds
// the editor would have asked it between.
std::string problem(double value, ValueBounds bounds) {
    if (value == NOT_GIVEN) return "is not given";
    return boundsProblem(value, bounds);
}

// A moisture value may be left out; the run then takes its default.
std::string optionalProblem(double value, ValueBounds bounds) {
    return value == NOT_GIVEN ? std::string() : problem(value, bounds);
}

std::string derivedProblem(double value) { return std::isfinite(value) ? std::string() : "is not finite"; }

// A value of a pair the editor asks either way round (lambda or R with the
// thickness, mu or mu*d, alpha or Rs): when the other one was typed, this one
// is derived and never asked between its own bounds. So it also stands when
// its partner lies within the partner's bounds, allowing for the rounding of
// the derived value in its file field (four significant digits).
std::string pairedProblem(double value, ValueBounds bounds, double partner, ValueBounds partnerBounds) {
    constexpr double kFieldRounding = 1e-3;
    std::string refusal = problem(value, bounds);
    const bool partnerTyped = std::isfinite(partner) && partner >= partnerBounds.lower * (1 - kFieldRounding) &&
                              partner <= partnerBounds.upper * (1 + kFieldRounding);
    return !refusal.empty() && value != NOT_GIVEN && std::isfinite(value) && partnerTyped ? std::string() : refusal;
}

// "Layer 2 (Brick)": the place, with a name from a file made safe to show.
std::string named(const char* what, int number, const std::string& name) {
    std::string s = std::string(what) + " " + std::to_string(number);
    if (!name.empty()) s += " (" + visibleText(name) + ")";
    return s;
}

struct Check {
    std::string problem;
    const char* name;
};

// The first check that fails, as "<place>: <name> <problem>."
std::string firstFailing(const std::string& place, std::initializer_list<Check> checks) {
    for (const Check& c : checks)
        if (!c.problem.empty()) return place + ": " + c.name + " " + c.problem + ".";
    return {};
}

std::string layerRefusal(const Construction& c, bool plainRun) {
    if (c.N < 1) return "The construction has no layers.";
    if (c.N > kMaxLayers)
        return "The construction has " + std::to_string(c.N) + " layers; a run takes at most " +
               std::to_string(kMaxLayers) + ".";
    for (int i = 1; i <= c.N; ++i) {
        const Layer& l = c.layers[i];
        const std::string place = named("Layer", i, c.layerNames[i]);
        std::string refusal = firstFailing(place, {
            {problem(l.DI, kLayerValueBounds[kDI]), "thickness d"},
            {pairedProblem(l.LA, kLayerValueBounds[kLA], quotient(l.DI, l.LA), kLayerValueBounds[kRE]),
             "thermal conductivity lambda"},
            {pairedProblem(l.MU, kLayerValueBounds[kMU], l.DI * l.MU, kLayerValueBounds[kMD]),
             "vapour resistance factor mu"},
        });
        // The plain run clears CP and WA and stores nothing, so the moisture
        // values play no part in it.
        if (refusal.empty() && !plainRun) {
            refusal = firstFailing(place, {{problem(l.CP, kLayerValueBounds[kCP]), "capillary flag CP"}});
            if (refusal.empty() && l.CP != 0)
                refusal = firstFailing(place, {
                    {optionalProblem(l.WC, kLayerValueBounds[kWC]), "critical moisture content WC"},
                    {optionalProblem(l.WM, kLayerValueBounds[kWM]), "maximum moisture content WM"},
                    {optionalProblem(l.WA, kLayerValueBounds[kWA]), "initial moisture content WA"},
                });
        }
        if (refusal.empty())
            refusal = firstFailing(place, {
                {derivedProblem(l.RE), "thermal resistance R"},
                {derivedProblem(l.Z), "vapour resistance Z"},
            });
        if (!refusal.empty()) return refusal;
    }
    const std::pair<const Surface*, const char*> surfaces[] = {{&c.left, "Left surface"},
                                                               {&c.right, "Right surface"}};
    for (const auto& [surface, label] : surfaces) {
        // a surface name keeps the blanks of its file field; the place is named without them
        std::string name = surface->name;
        trimBoth(name);
        std::string place = std::string(label) + (name.empty() ? "" : " (" + visibleText(name) + ")");
        std::string refusal = firstFailing(place, {
            {pairedProblem(surface->alpha, kSurfaceValueBounds[kSurfaceAlpha], quotient(1, surface->alpha),
                           kSurfaceValueBounds[kSurfaceRs]),
             "heat transfer coefficient alpha"},
            {problem(surface->MD, kSurfaceValueBounds[kSurfaceMD]), "mu*d"},
            {derivedProblem(surface->Rs), "surface resistance Rs"},
            {derivedProblem(surface->Z), "vapour resistance Z"},
        });
        if (!refusal.empty()) return refusal;
    }
    return firstFailing("The construction", {
        {derivedProblem(c.RT), "total thermal resistance"},
        {derivedProblem(c.ZT), "total vapour resistance"},
        {derivedProblem(c.sumD), "total thickness"},
    });
}

std::string countRefusal(int value, ValueBounds bounds, const char* what) {
    if (bounds.holds(value)) return {};
    return std::string("The number of ") + what + " must be " + valueText(bounds.lower) + " to " +
           valueText(bounds.upper) + ".";
}

std::string periodRefusal(const BoundaryConditions& b) {
    if (b.P < 1) return "The boundary conditions have no periods.";
    if (b.P > kMaxPeriods)
        return "The boundary conditions have " + std::to_string(b.P) + " periods; a run takes at most " +
               std::to_string(kMaxPeriods) + ".";
    std::string refusal = countRefusal(b.NC, kYearsBounds, "years");
    if (refusal.empty()) refusal = countRefusal(b.NS, kStepsBounds, "steps per period");
    if (!refusal.empty()) return refusal;
    // Above saturation a vapour pressure still runs, but never above what the
    // editor could take at any temperature.
    const ValueBounds pressure{0, highestVapourPressure()};
    double totalDays = 0;
    for (int p = 1; p <= b.P; ++p) {
        const Period& period = b.periods[p];
        const double dt = period.D * kSecondsPerDay / b.NS;   // the step length [s]
        refusal = firstFailing(named("Period", p, period.name), {
            {problem(period.D, kDurationBounds), "duration D"},
            {problem(period.t1, kTemperatureBounds), "left temperature"},
            {problem(period.p1, pressure), "left vapour pressure"},
            {problem(period.t2, kTemperatureBounds), "right temperature"},
            {problem(period.p2, pressure), "right vapour pressure"},
            {derivedProblem(dt), "time step"},
        });
        if (!refusal.empty()) return refusal;
        totalDays += period.D;
    }
    return firstFailing("The run", {{derivedProblem(totalDays * b.NC), "total time"}});
}

} // namespace

std::string runRefusal(const Project& project, bool plainRun) {
    std::string refusal = layerRefusal(project.construction, plainRun);
    if (refusal.empty()) refusal = periodRefusal(project.boundary);
    return refusal;
}

} // namespace vaprix
