#pragma once
// The boundary-conditions file (.BOC): C1 comment, NC years, NS steps per
// period, one BC line per period (name in 15 characters, D, t1, p1, t2, p2).
#include "model/file_fields.h"
#include "model/types.h"

#include <string>
#include <vector>

namespace vaprix {

// The decimals the file keeps of a temperature [C] and a vapour pressure [Pa].
inline constexpr int kStoredTemperatureDecimals = 1;
inline constexpr int kStoredPressureDecimals = 0;

// The lines of the file for b (periods 1..P), without line ends.
std::vector<std::string> boundaryLines(const BoundaryConditions& b);

// Applies the lines of a boundary-conditions file to b: P becomes the number
// of BC lines, years and steps are 1 unless given. Throws IoError 106 for a
// field that is not a number (or years or steps below 1) and IoError 100 for
// more than 36 periods, leaving b unchanged.
void parseBoundaryConditions(const std::vector<std::string>& lines, const std::string& path,
                             BoundaryConditions& b);

void readBoundaryConditions(const std::string& directory, const std::string& fileName,
                            BoundaryConditions& b);

// Saves b as directory + fileName; on failure the old file stays. With a
// source, as saveLines says.
SaveResult writeBoundaryConditions(const std::string& directory, const std::string& fileName,
                                   const BoundaryConditions& b,
                                   FileSource* source = nullptr, Overwrite overwrite = Overwrite::IfUnchanged);

} // namespace vaprix
