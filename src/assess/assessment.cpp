/*
 * Runs the standards assessments that were chosen and words their verdicts. For each chosen method
 * assessProject asks the standards data for its row and hands it, with the project, to that
 * method's own function; a method without a row gets a NotApplicable result, and one not chosen
 * keeps its default, NotAssessed. The range check assessmentRefusal stands apart: assessProject
 * does not call it, so whoever wants bad values refused has to call it first.
 */
#include "assess/assessment.h"

#include "assess/element.h"
#include "model/value_bounds.h"
#include "platform/visible_text.h"

#include <cmath>
#include <cstdio>

namespace vaprix {

namespace {

// Works for any result type with a verdict and a reason; its figures stay at their defaults.
template <class Result>
Result withoutData(std::string_view method) {
    Result r;
    r.verdict = Verdict::NotApplicable;
    r.reason = "the standards data hold no row for " + std::string(method);
    return r;
}

// Six significant digits without trailing zeros, so a bound of 1 reads "1", where std::to_string
// would give "1.000000".
std::string number(double x) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", x);
    return text;
}

} // namespace

std::string_view verdictWord(Verdict verdict) {
    switch (verdict) {
    case Verdict::NotAssessed: return "";
    case Verdict::Passes: return "PASSES";
    case Verdict::Fails: return "FAILS";
    case Verdict::NoCondensation: return "NO CONDENSATION";
    case Verdict::NotCovered: return "NOT COVERED";
    case Verdict::CondensationEvaporates: return "CONDENSATION EVAPORATES";
    case Verdict::Accumulates: return "ACCUMULATES";
    case Verdict::Meets: return "MEETS";
    case Verdict::DoesNotMeet: return "DOES NOT MEET";
    case Verdict::NotApplicable: return "NOT APPLICABLE";
    case Verdict::InputMissing: return "INPUT MISSING";
    }
    // Reached only by a value outside the enumeration. With no default case above, a compiler can
    // warn when a new verdict has no word.
    return "";
}

AssessmentResults assessProject(const Project& project, const StandardsData& standards, AssessmentChoice choice) {
    AssessmentResults r;
    r.chosen = choice;
    if (choice.din4108_3) {
        const BlockMethodData* data = standards.blockMethod();
        r.din4108_3 = data ? assessBlockMethod(project, *data) : withoutData<BlockAssessment>(kBlockMethodWord);
    }
    if (choice.iso13788) {
        if (const MonthlyMethodData* data = standards.monthlyMethod()) {
            r.iso13788 = assessMonthlyMethods(project, *data);
        } else {
            // Both ISO methods draw on the same row, so both have to say that it is absent.
            r.iso13788.surface = withoutData<SurfaceAssessment>(kMonthlyMethodWord);
            r.iso13788.interstitial = withoutData<InterstitialAssessment>(kMonthlyMethodWord);
        }
    }
    if (choice.din4108_2) {
        const MinimumMethodData* data = standards.minimumMethod();
        r.din4108_2 = data ? assessMinimumProtection(project, *data) : withoutData<MinimumAssessment>(kMinimumMethodWord);
    }
    return r;
}

// Stops at the first value out of bounds, so one line comes back however many are wrong.
std::string assessmentRefusal(const Construction& c) {
    // 0 is let through: it stands for a side not given, which is then taken from the boundary
    // conditions.
    if (c.indoorSide != 0 && c.indoorSide != 1 && c.indoorSide != 2)
        return "The construction: indoor side IN " + std::to_string(c.indoorSide) + " is neither 1 nor 2.";
    // Layers count from 1; the second bound keeps the index within the table if N is larger than
    // it.
    for (int i = 1; i <= c.N && i <= kMaxLayers; ++i) {
        const Layer& l = c.layers[i];
        std::string place = "Layer " + std::to_string(i);
        if (!c.layerNames[i].empty()) place += " (" + visibleText(c.layerNames[i]) + ")";
        if (l.RHO != NOT_GIVEN) {
            // Has to come before the bounds: a NaN compares false with both and would pass.
            if (!std::isfinite(l.RHO)) return place + ": dry density RHO is not a number.";
            if (l.RHO < kDryDensityBounds.lower)
                return place + ": dry density RHO " + number(l.RHO) + " is below " + number(kDryDensityBounds.lower) + ".";
            if (l.RHO > kDryDensityBounds.upper)
                return place + ": dry density RHO " + number(l.RHO) + " is above " + number(kDryDensityBounds.upper) + ".";
        }
        if (l.CA != NOT_GIVEN && l.CA != 0 && l.CA != 1)
            return place + ": absorbing by capillarity CA " + number(l.CA) + " is neither 0 nor 1.";
    }
    return {};
}

} // namespace vaprix
