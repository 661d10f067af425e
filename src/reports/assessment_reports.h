#pragma once
// The reports of the assessments, one per chosen standard, on the one report
// channel like the other reports (80 columns, the screen or the printer):
// the standard, edition and rule behind each line, the climate used, one
// line per interface, each plane with its water, each criterion with its
// figures, and the verdict in its fixed words.
#include "assess/assessment.h"
#include "model/project.h"
#include "reports/report_context.h"

#include <vector>

namespace vaprix {

// The report heading, then each chosen assessment's report, on dest
// (kScreenDevice or kPrinterDevice). On the screen each report waits for a
// key at its end, as the other reports do; on the printer each ends with a
// form feed when FF is 1, and the channel is handed back to the screen.
// withHeading false: after other reports that printed it there already.
void writeAssessmentReports(ReportContext& out, const Project& project, const AssessmentResults& results,
                            int dest, bool withHeading = true);

// Where the assessments of a batch run go: where the summary (report 3)
// goes, screen first; to the screen when it goes nowhere.
std::vector<int> assessmentDestinations(const Settings& settings);

} // namespace vaprix
