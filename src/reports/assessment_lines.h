#pragma once
// What the assessment reports share: the lines every report starts with,
// the interface table of a profile, the criteria, the verdict, and the
// forms of their figures (kg/m2 with 3 decimals and more where small, C with
// 2, Pa whole, days with 1).
#include "assess/assessment.h"
#include "model/project.h"
#include "reports/report_context.h"

#include <string>

namespace vaprix {

inline constexpr int kReportWidth = 79;   // the frame's rule

std::string kgText(double x, int width);          // [kg/m2]
std::string celsiusText(double x, int width);     // [C]
std::string pascalText(double x, int width);      // [Pa]
std::string daysText(double x, int width);        // [d]
std::string fixedText(double x, int width, int decimals);

// A line of at most kReportWidth columns; a longer text is broken at blanks
// and goes on indented.
void writeWrapped(ReportChannel& channel, const std::string& text, int indent = 2);

// Title (standard, edition, method), the construction, its kind and the
// indoor side.
void writeAssessmentHead(ReportContext& out, const Project& project, const StandardEdition& standard,
                         const std::string& method, const IndoorSide* indoor);
// The interfaces of a profile from the inside: position in sd, theta, psat, p.
void writeInterfaceTable(ReportContext& out, const Project& project, const GlaserProfile& profile,
                         const std::string& title);
void writeCriteria(ReportContext& out, const StandardEdition& standard, const std::vector<Criterion>& criteria);
// "Verdict DIN 4108-3:2018-10: FAILS (criteria not met: 1, 3)"
void writeVerdict(ReportContext& out, const StandardEdition& standard, const std::string& part, Verdict verdict,
                  const std::string& reason);
// "Diffusion only: delta0 2.0E-10 kg/(m s Pa); Rsi 0.25, Rse 0.04 m2K/W"
void writeDiffusionOnly(ReportContext& out, double delta0, double Rsi, double Rse);
// The layers the element ends at a ventilated layer, when it does.
void writeLeftOut(ReportContext& out, const Project& project, int firstLayerLeftOut);

void writeBlockReport(ReportContext& out, const Project& project, const BlockAssessment& a);
void writeSurfaceReport(ReportContext& out, const Project& project, const IsoAssessment& a);
// The interstitial method; its interface table is that of the surface method's design month
// (of the first month when there is none).
void writeInterstitialReport(ReportContext& out, const Project& project, const IsoAssessment& a);
void writeMinimumReport(ReportContext& out, const Project& project, const MinimumAssessment& a);

} // namespace vaprix
