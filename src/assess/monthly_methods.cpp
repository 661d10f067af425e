// EN ISO 13788: the surface method (the temperature factor a month asks for
// against mould, its design month, and that of the element) and the
// interstitial method (condensate and evaporation month by month through a
// year that starts with the first month of condensation).
#include "assess/assessment.h"
#include "assess/element.h"
#include "assess/method_text.h"
#include "assess/vapour_line.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace vaprix {

namespace {

constexpr double kSecondsPerDay = 86400;

bool given(double x) { return x != NOT_GIVEN && std::isfinite(x); }

struct MonthClimate {
    // The number in the boundary conditions; positions in the month vectors are 0-based, so period
    // 1 is at index 0.
    int period = 0;   // 1-based
    ProfileClimate climate;
};

// Strips spaces at both ends; a blank name becomes its number, as in "period 3", so that a reason
// can still point to the month.
std::string periodName(const Period& period, int p) {
    std::string name = period.name;
    const auto first = name.find_first_not_of(' ');
    name = first == std::string::npos ? std::string() : name.substr(first, name.find_last_not_of(' ') - first + 1);
    return name.empty() ? "period " + std::to_string(p) : name;
}

// The months of the boundary conditions, inside and outside by the indoor side.
std::vector<MonthClimate> monthsOf(const BoundaryConditions& b, int indoorSide) {
    std::vector<MonthClimate> months;
    for (int p = 1; p <= std::clamp(b.P, 0, kMaxPeriods); ++p) {
        const Period& period = b.periods[p];
        MonthClimate m;
        m.period = p;
        m.climate.name = periodName(period, p);
        m.climate.days = period.D;
        // One flag swaps temperature and pressure together, so an inside temperature cannot be
        // paired with the outside pressure.
        const bool one = indoorSide == 1;
        m.climate.thetaInside = one ? period.t1 : period.t2;
        m.climate.pInside = one ? period.p1 : period.p2;
        m.climate.thetaOutside = one ? period.t2 : period.t1;
        m.climate.pOutside = one ? period.p2 : period.p1;
        months.push_back(m);
    }
    return months;
}

// What the months lack for the methods, or empty.
std::string missingMonths(const BoundaryConditions& b, int months) {
    // The count is settled first, so the loop below runs only over as many periods as the method
    // asks for.
    if (b.P != months)
        return std::to_string(months) + " monthly periods in the boundary conditions (they have " +
               std::to_string(b.P) + ")";
    std::string missing;
    for (int p = 1; p <= b.P; ++p) {
        const Period& period = b.periods[p];
        // The length must be above zero, since the amounts of water are proportional to it; a
        // vapour pressure of 0 is accepted here.
        if (!given(period.D) || !(period.D > 0) || !given(period.t1) || !given(period.p1) || !given(period.t2) ||
            !given(period.p2))
            missing += (missing.empty() ? "" : ", ") + periodName(period, p);
    }
    return missing.empty() ? missing : "the length, temperatures and vapour pressures of " + missing;
}

// The reason both methods share, or empty.
std::string monthlyInputMissing(const Project& project, const IndoorSide& indoor, int months) {
    // All gaps are gathered before returning, so the user sees them together. With the side
    // unknown, missingInput gets 0 and checks the full construction, as it cannot tell which
    // layers a ventilated one cuts off.
    std::string missing;
    auto add = [&](const std::string& what) {
        if (!what.empty()) missing += (missing.empty() ? "" : "; ") + what;
    };
    if (indoor.side == 0) add(indoorSideMissing());
    add(missingMonths(project.boundary, months));
    add(missingInput(project.construction, false, indoor.side));
    return missing;
}

SurfaceAssessment surfaceMethod(const Element& element, const std::vector<MonthClimate>& months,
                                const MonthlyMethodData& data) {
    SurfaceAssessment s;
    s.U = 1 / (data.RsiSurface + element.R() + data.RseSurface);
    // With RsiSurface 0.25, layers 1.71 and RseSurface 0.04, U is 1 / 2 = 0.5 and fRsi is 1 - 0.5
    // * 0.25 = 0.875.
    s.fRsi = 1 - s.U * data.RsiSurface;
    for (const MonthClimate& month : months) {
        const ProfileClimate& c = month.climate;
        SurfaceMonth m;
        m.name = c.name;
        m.thetaInside = c.thetaInside;
        m.pInside = c.pInside;
        m.thetaOutside = c.thetaOutside;
        m.pOutside = c.pOutside;
        // only a month colder outside, with vapour in the room, asks anything of the inside surface
        m.defined = c.thetaInside > c.thetaOutside && c.pInside > 0;
        // May be zero or negative here; it is divided by only in months that are defined, where it
        // is above zero.
        const double span = c.thetaInside - c.thetaOutside;
        if (m.defined) {
            // The humidity limits are percentages: 1000 Pa in the room with phiMould at 80 asks
            // for a saturation pressure of 1250 Pa. If that belonged to 12 C, with 20 C inside and
            // 0 C outside, fRsiMin would be 12 / 20 = 0.6.
            m.psatMin = c.pInside / (data.phiMould / 100);
            m.thetaSiMin = data.saturation.temperatureAt(m.psatMin);
            m.psatMin100 = c.pInside / (data.phiCondensation / 100);
            m.thetaSiMin100 = data.saturation.temperatureAt(m.psatMin100);
            m.fRsiMin = (m.thetaSiMin - c.thetaOutside) / span;
            m.fRsiMin100 = (m.thetaSiMin100 - c.thetaOutside) / span;
        }
        s.months.push_back(m);
    }
    for (std::size_t i = 0; i < s.months.size(); ++i) {
        if (!s.months[i].defined) continue;
        // A negative index means none chosen yet. The first defined month sets both design months,
        // so testing one of them after the loop covers both; on a tie the earlier month stays.
        if (s.designMonth < 0 || s.months[i].fRsiMin > s.months[s.designMonth].fRsiMin) s.designMonth = static_cast<int>(i);
        if (s.designMonth100 < 0 || s.months[i].fRsiMin100 > s.months[s.designMonth100].fRsiMin100)
            s.designMonth100 = static_cast<int>(i);
    }
    if (s.designMonth < 0) {
        s.verdict = Verdict::Meets;
        s.reason = "no month is colder outside than inside";
        s.condensationFree = true;
        return s;
    }
    s.verdict = s.fRsi >= s.months[s.designMonth].fRsiMin ? Verdict::Meets : Verdict::DoesNotMeet;
    s.condensationFree = s.fRsi >= s.months[s.designMonth100].fRsiMin100;
    return s;
}

// Serves the interstitial method only; the surface method takes its own RsiSurface whatever the
// heat flow.
double heatFlowRsi(ElementKind kind, const MonthlyMethodData& data) {
    switch (elementKindRow(kind).flow) {
    case HeatFlow::Upwards: return data.RsiUpwards;
    case HeatFlow::Downwards: return data.RsiDownwards;
    case HeatFlow::Horizontal: break;
    }
    return data.RsiHorizontal;
}

bool condenses(const VapourLine& line) {
    // One run that gains water is enough; runs with zero or negative net flux do not count.
    for (const WetRun& run : line.runs)
        if (run.netFlux > 0) return true;
    return false;
}

// The month's water by place: each boundary on its own, the slices inside
// a layer together.
void gatherPlaces(InterstitialMonth& month, const std::vector<double>& gc, const std::vector<double>& Ma) {
    // The map would sort "IF 10" before "IF 2"; this list keeps the places in the order of the
    // points, from the inside outwards.
    std::vector<std::string> order;
    std::map<std::string, MonthPlace> byPlace;
    for (std::size_t i = 0; i < Ma.size(); ++i) {
        // A place that dried out this month has a negative gc and Ma 0, so it is still listed;
        // points with neither water nor change are dropped.
        if (gc[i] == 0 && Ma[i] == 0) continue;
        const std::string where = pointLabel(month.profile.points[i]);
        if (!byPlace.count(where)) order.push_back(where);
        MonthPlace& place = byPlace[where];
        place.where = where;
        place.gc += gc[i];
        place.Ma += Ma[i];
    }
    for (const std::string& where : order) month.places.push_back(byPlace[where]);
    for (const MonthPlace& place : month.places) {
        month.gcTotal += place.gc;
        month.MaTotal += place.Ma;
    }
}

// Works in two passes. The first draws each month for a dry element, only to find where the year
// starts. The second goes through the months from there and carries the water Ma of each point
// into the next month, so its order matters.
InterstitialAssessment interstitialMethod(const Element& element, const std::vector<MonthClimate>& months,
                                          const MonthlyMethodData& data, ElementKind kind) {
    InterstitialAssessment a;
    a.kind = kind;
    a.Rsi = heatFlowRsi(kind, data);
    a.Rse = data.Rse;
    const int count = static_cast<int>(months.size());
    std::vector<GlaserProfile> profiles;
    std::vector<char> dryCondenses;
    for (const MonthClimate& m : months) {
        profiles.push_back(profilePoints(element, a.Rsi, a.Rse, data.saturation, m.climate));
        dryCondenses.push_back(condenses(drawVapourLine(profiles.back(), {})) ? 1 : 0);
    }
    int start = -1;
    // The start is a month that condenses after one that does not, with the year closed to a ring.
    // If months 10, 11, 0 and 1 condense, month 0 is passed over because 11 precedes it, and the
    // start is 10.
    for (int m = 0; m < count && start < 0; ++m)
        if (dryCondenses[m] && !dryCondenses[(m + count - 1) % count]) start = m;
    const bool any = std::find(dryCondenses.begin(), dryCondenses.end(), 1) != dryCondenses.end();
    // Condensing months without a start mean that none of them follows a dry one, so the ring has
    // no dry month at all; the first month then serves as the start.
    if (any && start < 0) {
        a.condensesEveryMonth = true;
        start = 0;
    }
    a.startMonth = any ? months[start].period : 0;

    // Ma is indexed by point across the months, so the profiles must share one set of points; they
    // are built from the same element and surface resistances.
    const std::size_t points = profiles.empty() ? 0 : profiles.front().points.size();
    std::vector<double> Ma(points, 0);
    for (int step = 0; step < count; ++step) {
        const int m = ((any ? start : 0) + step) % count;
        std::vector<char> pinned(points, 0);
        // Points still holding water are marked when the line is drawn, so a month's fluxes depend
        // on what the months before it left behind.
        for (std::size_t i = 0; i < points; ++i) pinned[i] = Ma[i] > 0 ? 1 : 0;
        VapourLine line = drawVapourLine(profiles[m], pinned);
        InterstitialMonth month;
        month.period = months[m].period;
        month.name = months[m].climate.name;
        // Only flagged: no water is booked at the surfaces, as the loop below leaves out the first
        // and last vertex.
        month.surfaceCondensation = line.insideAboveSaturation || line.outsideAboveSaturation;
        const double seconds = months[m].climate.days * kSecondsPerDay;
        std::vector<double> gc(points, 0);
        // Written as v + 1 < size because size - 1 would wrap around on an empty list.
        for (std::size_t v = 1; v + 1 < line.vertices.size(); ++v) {
            const int i = line.vertices[v];
            gc[i] = data.delta0 * line.vertexNetFlux(v) * seconds;
            // water leaves a place no faster than it is there
            if (gc[i] < -Ma[i]) gc[i] = -Ma[i];
            // Ma cannot fall below zero: with 0.02 held and a computed gc of -0.05, gc becomes
            // -0.02 and Ma exactly 0. The pinning above and the search for the dry month rely on
            // that exact zero.
            Ma[i] += gc[i];
        }
        // Has to come before gatherPlaces, which labels the points from month.profile, and after
        // the last use of the line.
        month.profile = std::move(line.profile);
        gatherPlaces(month, gc, Ma);
        a.months.push_back(std::move(month));
    }

    // The position i counts from the start month, not from the first period. The largest amount is
    // that of a single place, the largest total sums a month's places: 0.03 and 0.02 in one month
    // give 0.03 and 0.05.
    for (int i = 0; i < count; ++i) {
        const InterstitialMonth& month = a.months[i];
        for (const MonthPlace& place : month.places)
            if (place.Ma > a.largestMa) {
                a.largestMa = place.Ma;
                a.largestMonth = i;
                a.largestWhere = place.where;
            }
        a.largestTotal = std::max(a.largestTotal, month.MaTotal);
    }
    if (!any) {
        a.verdict = Verdict::NoCondensation;
        return a;
    }
    // The last entry is the month just before the start month, so water left there would be
    // carried into the next round.
    a.leftAfterYear = a.months.back().MaTotal;
    if (a.leftAfterYear > 0) {
        a.verdict = Verdict::Accumulates;
        return a;
    }
    a.verdict = Verdict::CondensationEvaporates;
    // The search starts at the peak, since an earlier month without water says nothing about
    // drying. The last month holds none at this point, so a month is found.
    for (int i = std::max(a.largestMonth, 0); i < count && a.dryMonth < 0; ++i)
        if (a.months[i].MaTotal == 0) a.dryMonth = i;
    return a;
}

} // namespace

IsoAssessment assessMonthlyMethods(const Project& project, const MonthlyMethodData& data) {
    IsoAssessment iso;
    iso.data = data;
    SurfaceAssessment& surface = iso.surface;
    InterstitialAssessment& interstitial = iso.interstitial;
    const IndoorSide indoor = findIndoorSide(project);
    const std::string missing = monthlyInputMissing(project, indoor, data.months);
    // Built only when nothing is missing, because elementOf needs a known side and divides by the
    // conductivities.
    const Element element = missing.empty() ? elementOf(project.construction, indoor.side) : Element{};
    std::string notApplicable;
    if (missing.empty() && element.layers.empty())
        notApplicable = noLayersLeft(project.construction, element.firstLayerLeftOut);
    if (!missing.empty() || !notApplicable.empty()) {
        // Both methods share their preconditions, so they fail together with the same verdict and
        // reason.
        for (Verdict* v : {&surface.verdict, &interstitial.verdict})
            *v = missing.empty() ? Verdict::NotApplicable : Verdict::InputMissing;
        surface.reason = interstitial.reason = missing.empty() ? notApplicable : missing;
    } else {
        const std::vector<MonthClimate> months = monthsOf(project.boundary, indoor.side);
        surface = surfaceMethod(element, months, data);
        interstitial = interstitialMethod(element, months, data, project.construction.kind);
        interstitial.firstLayerLeftOut = element.firstLayerLeftOut;
    }
    // Set after the branches, because the results assigned above replace the whole structs and
    // would wipe out earlier values.
    surface.standard = interstitial.standard = data.standard;
    surface.indoor = interstitial.indoor = indoor;
    // Covers the branch in which interstitialMethod was not run and so did not set the kind.
    interstitial.kind = project.construction.kind;
    return iso;
}

} // namespace vaprix
