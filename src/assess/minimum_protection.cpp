// DIN 4108-2, the minimum thermal protection: the inside surface temperature
// and temperature factor of a plane element in the design climate, and the
// least thermal resistance of its layers.
#include "assess/assessment.h"
#include "assess/element.h"
#include "assess/method_text.h"

#include <algorithm>
#include <cmath>

namespace vaprix {

MinimumAssessment assessMinimumProtection(const Project& project, const MinimumMethodData& data) {
    MinimumAssessment a;
    a.standard = data.standard;
    a.data = data;
    const IndoorSide indoor = findIndoorSide(project);
    std::string missing = missingInput(project.construction, false, indoor.side);
    if (indoor.side == 0) missing = indoorSideMissing() + (missing.empty() ? "" : "; " + missing);
    if (!missing.empty()) {
        a.verdict = Verdict::InputMissing;
        a.reason = missing;
        return a;
    }
    const Element element = elementOf(project.construction, indoor.side);
    a.firstLayerLeftOut = element.firstLayerLeftOut;
    if (element.layers.empty()) {
        a.verdict = Verdict::NotApplicable;
        a.reason = noLayersLeft(project.construction, element.firstLayerLeftOut);
        return a;
    }
    const FixedClimate& c = data.climate;
    a.R = element.R();
    a.U = 1 / (data.Rsi + a.R + data.Rse);
    a.fRsi = 1 - a.U * data.Rsi;
    a.thetaSi = c.thetaOutside + a.fRsi * (c.thetaInside - c.thetaOutside);

    // light or not, from the dry densities; where some are missing only
    // when the resistance leaves the question open
    std::string withoutDensity;
    a.areaMassKnown = true;
    for (const ElementLayer& l : element.layers) {
        if (l.rho != NOT_GIVEN && std::isfinite(l.rho)) {
            a.areaMass += l.rho * l.d;
            continue;
        }
        a.areaMassKnown = false;
        withoutDensity += (withoutDensity.empty() ? "" : ", ") + layerPlace(project.construction, l.number);
    }
    // a ceiling under an unheated roof space needs less than an outside wall, unless light
    const ElementKind kind = project.construction.kind;
    const bool ceiling = std::find(data.ceilingKinds.begin(), data.ceilingKinds.end(), kind) != data.ceilingKinds.end();
    const double heavyMin = ceiling ? data.RminCeiling : data.Rmin;
    // the layers whose density is given may already make it heavy
    a.areaMassPartial = !a.areaMassKnown;
    if (!a.areaMassKnown && a.areaMass >= data.lightMass) a.areaMassKnown = true;
    if (a.areaMassKnown) {
        a.light = a.areaMass < data.lightMass;
        a.Rmin = a.light ? data.RminLight : heavyMin;
    } else if (a.R >= data.RminLight) {
        a.Rmin = data.RminLight;   // met whether light or not
    } else if (a.R < heavyMin) {
        a.Rmin = heavyMin;         // not met either way
    } else {
        a.verdict = Verdict::InputMissing;
        a.reason = "the dry density RHO of " + withoutDensity + ": R " + figureText(std::round(a.R * 1000) / 1000) +
                   " m2K/W meets the minimum of a heavy element but not that of a light one";
        return a;
    }
    a.criteria = {
        {1, "theta_si >= theta_si,min", "surface", a.thetaSi, data.thetaSiMin, "C", a.thetaSi >= data.thetaSiMin},
        {2, "fRsi >= fRsi,min", "surface", a.fRsi, data.fRsiMin, "", a.fRsi >= data.fRsiMin},
        {3, !a.areaMassKnown ? "R >= R,min, light or not"
            : a.light        ? "R >= R,min of a light element"
            : ceiling        ? "R >= R,min of a ceiling"
                             : "R >= R,min",
         "layers", a.R, a.Rmin, "m2K/W", a.R >= a.Rmin},
    };
    bool met = true;
    for (const Criterion& k : a.criteria) met = met && k.met;
    a.verdict = met ? Verdict::Meets : Verdict::DoesNotMeet;
    return a;
}

} // namespace vaprix
