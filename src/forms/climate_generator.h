#pragma once
// The climate generator behind main-menu key F5: twelve monthly periods
// derived from the climate file for the inclination, orientation and
// exposure of the construction and an indoor climate class, shown in the
// boundary-conditions table while the user adjusts them, and saved as a
// boundary-conditions file under the name it proposes.
#include "forms/climate_months.h"
#include "forms/editor_context.h"
#include "model/types.h"

namespace vaprix {

// Messages of the questions
inline constexpr int kMsgIndoorTemperatureLaw = 50, kMsgIndoorVapourLaw = 51;
inline constexpr int kMsgIndoorClass = 54, kMsgOrientation = 55;
inline constexpr int kMsgInclination = 56, kMsgExposureFactor = 57;

// F1: inclination, the orientation code (asked only for an inclined face)
// and the factor F; then the outdoor months again.
void askOutdoorExposure(EditorContext& ctx, BoundaryConditions& b, const ClimateData& climate,
                        const OrientationCodes& codes, ClimateParameters& q);

// F3: the indoor temperature law a b, the class k and its vapour-pressure
// law x y (the laws changed only while the generator runs); then the indoor
// months again.
void askIndoorClimate(EditorContext& ctx, BoundaryConditions& b, ClimateData& climate,
                      ClimateParameters& q);

// F5 or F6: the outdoors moves to the other side, with the labels of F5 and F6.
void swapSides(EditorContext& ctx, BoundaryConditions& b, const ClimateData& climate,
               ClimateParameters& q);

// The whole generator. The climate file is read first: when it cannot be
// taken, IoError leaves the conditions as they were. Otherwise the generated
// year replaces them, comment and file name included, and is always saved
// under the name the user confirms; when it is not saved, the file name
// stays the one it was.
void generateClimate(EditorContext& ctx, BoundaryConditions& b);

} // namespace vaprix
