#pragma once
// The installation settings from the parameter file, the start-up settings
// that the command line sets, and the report selection (SI/PI unpacked).
#include <array>
#include <string>

namespace vaprix {

inline constexpr int kReportCount = 10;

struct ReportSelection {
    // index 1..10 as the reports are numbered; [0] unused
    std::array<bool, kReportCount + 1> screen{};
    std::array<bool, kReportCount + 1> printer{};
};

struct Settings {
    int AD = 1;              // graphics adapter 1..4
    int PR = 4;              // printer type 1..8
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
    ReportSelection reports;
};

void flagsFromMasks(Settings& s);   // SI, PI -> reports
void masksFromFlags(Settings& s);   // reports -> SI, PI

} // namespace vaprix
