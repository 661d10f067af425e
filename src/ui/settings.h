#pragma once
// The installation settings from the parameter file, the start-up settings
// that the command line sets, and the report selection (SI/PI unpacked).
#include "ui/command_options.h"

#include <array>
#include <string>
#include <vector>

namespace vaprix {

// The reports a run can make, numbered as the report selection, the masks
// SI and PI and the command line number them. To add a report: its number
// here and kReportCount; its two lines in the report-selection editor
// (forms/report_selection.cpp, messages 62-81, which the screen has no room
// beyond) and its mask limits (forms/report_selection.h, VAPRINST's
// installer/value_dialogue.cpp); the stage of the run that makes it
// (run/run_driver.cpp); the usage (shell/usage.cpp), docs/messages.md and
// the README's list of reports.
inline constexpr int kReportCount = 10;
inline constexpr int kConstructionReport = 1, kBoundaryReport = 2, kSummaryReport = 3, kProfileReport = 4;
inline constexpr int kProfileDiagramReport = 5, kProfileSheetReport = 6, kMoistureReport = 7;
inline constexpr int kTimeDiagramReport = 8, kHistoryDiagramReport = 9, kStripChartReport = 10;

struct ReportSelection {
    // index 1..10 as the reports are numbered; [0] unused
    std::array<bool, kReportCount + 1> screen{};
    std::array<bool, kReportCount + 1> printer{};
};

struct Settings {
    int AD = 1;              // graphics adapter 1..4
    int PR = 4;              // printer type: a row of the printer-type table
    int FF = 0;              // 1 = automatic form feeds after printed reports
    int SI = 0;              // screen report selection, bit i-1 = report i
    int PI = 0;              // printer report selection
    std::string D1, D2, D3, D4;   // directories: material database, .BOC, .PRT, .WAL
    int OutputInterval = 12; // periodic reports every N time steps
    int RunKind = 0;         // batch run: 0 = the F8 run, 1 = the F7 run
    bool BatchMode = false;
    std::string constructionFile = "VAPRWORK.WAL";
    std::string boundaryFile = "VAPRWORK.BOC";
    std::string headingFile = "VAPRWORK.PRT";
    std::string csvDirectory;   // --csv: the batch run's results go there as well
    AssessmentChoice assess;    // --assess: the assessments after the batch run's reports
    ReportSelection reports;
};

void flagsFromMasks(Settings& s);   // SI, PI -> reports
void masksFromFlags(Settings& s);   // reports -> SI, PI

inline constexpr const char* kParameterFileName = "VAPRWORK.PRM";
inline constexpr std::size_t kDirectoryLength = 66;

// Sets the start-up defaults, then reads the parameter file. Nothing in it
// stops the program: a missing file or a line whose number is unusable
// leaves the affected keys at their defaults, and each such case comes back
// as one short note (at most 80 characters) for the user.
std::vector<std::string> readSettings(Settings& s, const std::string& fileName = kParameterFileName);

// The command line without the program name: the options (--csv DIR), then
// the up to seven positional arguments: file names, SI, PI, OutputInterval,
// RunKind; then the report selection is unpacked and BatchMode set when there
// is at least one argument, an option included.
void applyCommandLine(Settings& s, const std::vector<std::string>& args);

} // namespace vaprix
