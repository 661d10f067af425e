#pragma once
// The assessment screen behind main-menu key F9: the assessments to make
// and whether to draw their Glaser diagrams, and what the construction file
// holds only for them (IN, EK, and per layer VL, CA, WOOD, RHO), each value
// typed through the question forms with the bounds the run check holds it
// to. On leaving, the construction is saved as the other editors save it:
// the file grid, the name question, a save when something was changed or
// the name was, messages 29 and 30 when it fails.
#include "forms/assessment_cells.h"
#include "forms/editor_context.h"

namespace vaprix {

// The prompts of the screen's questions (the message file has no room for
// them); each ends before the error column.
inline constexpr std::string_view kAskIndoorSide = "Indoor side IN (1, 2; 0: as taken):";
inline constexpr std::string_view kAskElementKind = "Element kind EK (number above):";
inline constexpr std::string_view kAskVentilated = "Ventilated air layer VL (1 yes, 0 no):";
inline constexpr std::string_view kAskAbsorbing = "Absorbing CA (1 yes, 0 no):";
inline constexpr std::string_view kAskWood = "Wood (0 no, 1 solid, 2 board):";
inline constexpr std::string_view kAskDensity = "Dry density RHO [kg/m3]:";

// The screen until Esc or F10, then the save on leaving. True when nothing
// failed (a save that failed has shown its message until a key).
bool editAssessmentInputs(EditorContext& ctx, Project& project, AssessmentScreenChoice& choice);

} // namespace vaprix
