#pragma once
// The report as a PDF, and its figures as SVG files, each written to a
// temporary file beside its name and put in place only when complete.
#include "vaprrep/report_pages.h"

#include <string>

namespace vaprix::vaprrep {

// Throws IoError when a file cannot be written; the old file stays.
void writeReportPdf(const Report& report, const Paper& paper, const std::string& path);
void writeFigureSvgs(const Report& report, const Results& results, const std::string& directory);

// Frees cairo's and fontconfig's caches at the end, for the leak check.
void releaseDrawingCaches();

} // namespace vaprix::vaprrep
