#pragma once
// What follows from one changed cell of the construction table: resistance
// and conductivity from thickness, air-layer thickness and mu from each
// other, alpha and Rs of a surface, the moisture bounds of the next
// questions, and k, which is shown again whenever a resistance changes.
#include "forms/construction_cells.h"

namespace vaprix {

void updateDerivedValues(ConstructionTable& table, int column, int row);

} // namespace vaprix
