#pragma once
// The Glaser diagram of an assessment: the saturation pressure (dotted) and
// the vapour pressure of the tangent line (solid) over the cumulative
// diffusion-equivalent air thickness sd from the inside surface, so that the
// vapour line is straight wherever it does not touch saturation. The layer
// boundaries stand at their sd, the planes and zones where the line touches
// saturation are marked and named below it, and the straight line from the
// inside to the outside air's pressure is drawn dashed where it would cross
// saturation. A pressure scale on the left, a temperature scale on the
// right at the standard's saturation pressure of each degree.
//
// One page per climate: the condensation and evaporation periods of
// DIN 4108-3 and the design month of EN ISO 13788. They go where the
// profile diagram (report 5) goes: on the printer page when its printer
// flag is set, otherwise on the screen, where each stays until a key.
#include "assess/assessment.h"
#include "diagrams/diagram_context.h"

#include <string>
#include <vector>

namespace vaprix {

struct GlaserPage {
    const GlaserProfile* profile = nullptr;
    std::string standard;                  // "DIN 4108-3:2018-10"
    std::string climate;                   // "condensation period", "design month January"
    const SaturationLaw* saturation = nullptr;   // of the standard, for the temperature scale
};

// The pages of the chosen assessments that have a profile to draw, in the
// order above: a method that did not come to a profile (NOT APPLICABLE,
// INPUT MISSING, nothing to evaporate) has no page.
std::vector<GlaserPage> glaserPages(const AssessmentResults& results);

// Top of the pressure scale: the smallest multiple of 500 Pa above every
// pressure of the profile.
double glaserPressureTop(const GlaserProfile& profile);

// One page; a profile without sd (no layer) is not drawn.
void drawGlaserDiagram(DiagramContext& context, const Project& project, const GlaserPage& page);

// Every page of glaserPages; a printed page left alone on its sheet is
// ejected at the end (with FF 1), as a run ejects its last diagram.
void drawGlaserDiagrams(DiagramContext& context, const Project& project, const AssessmentResults& results);

} // namespace vaprix
