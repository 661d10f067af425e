#pragma once
// The report-heading file (.PRT): six lines of free text, heading lines 3 to 8.
#include "model/file_fields.h"
#include "model/types.h"

#include <string>
#include <vector>

namespace vaprix {

inline constexpr int kFirstFileHeadingLine = 3;
inline constexpr int kLastHeadingLine = 8;

// Always six lines, empty ones included.
std::vector<std::string> headingLines(const ReportHeading& h);
// Lines 3..8 from the first six lines (each cut to 80); a shorter file
// leaves the rest empty. Lines 1 and 2 are not touched.
void applyHeadingLines(const std::vector<std::string>& lines, ReportHeading& h);

void readReportHeading(const std::string& directory, const std::string& fileName,
                       ReportHeading& h);
// Saves h as directory + fileName; on failure the old file stays. With a
// source, as saveLines says.
SaveResult writeReportHeading(const std::string& directory, const std::string& fileName,
                              const ReportHeading& h,
                              FileSource* source = nullptr, Overwrite overwrite = Overwrite::IfUnchanged);

} // namespace vaprix
