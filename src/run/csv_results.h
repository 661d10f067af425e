#pragma once
// The results of a run for a spreadsheet or a plotting script (--csv DIR):
// DIR/summary.csv with one row for every step of the whole run,
// DIR/profiles.csv with every interface of every N-th step's profile and
// the layers on both sides of it, DIR/run.csv with the run's inputs and
// constants, and with the assessments DIR/assessment.csv. Comma-separated
// with a header row, a dot as the decimal sign, each number as the shortest
// text that reads back to the same value, CR LF line ends. The files replace
// earlier ones all together, and only once the run's first pass has ended.
#include "run/csv_folder.h"
#include "run/run_recorder.h"
#include "ui/settings.h"

#include <string>
#include <string_view>
#include <vector>

namespace vaprix {

inline constexpr const char* kSummaryCsvName = "summary.csv";
inline constexpr const char* kProfilesCsvName = "profiles.csv";
inline constexpr const char* kRunCsvName = "run.csv";
inline constexpr const char* kSummaryCsvHead =
    "year,period,period_name,step,elapsed_days,net_condensation_kg_m2,W_kg_m2,Wi_kg_m2";
// left_layer / right_layer: the construction layer on that side, 0 and N+1
// for the air beyond the left and the right surface (named by the surface);
// an interface inside a layer that a wet zone has cut has it on both sides.
inline constexpr const char* kProfilesCsvHead =
    "year,period,step,interface,position_m,theta_C,ps_Pa,p_Pa,condensation_kg_m2,"
    "left_layer,left_name,right_layer,right_name";
inline constexpr const char* kRunCsvHead = "name,value";

// A field as RFC 4180 wants it: quoted when it holds a comma, a quote or a
// line end, with its quotes doubled.
std::string csvField(std::string_view text);
// The shortest decimal text that reads back to x, with a dot.
std::string csvNumber(double x);

class CsvResults : public RunRecorder {
public:
    // Makes the directory when it does not exist yet and opens the files
    // (assessment.csv too with assessment rows); throws IoError when it
    // cannot. The settings name the files and the run's choices for run.csv.
    CsvResults(const std::string& directory, const Settings& settings,
               const std::vector<std::string>* assessmentRows = nullptr);

    void startRecording(const RunView& run) override;
    void recordProfile(const RunView& run, int y, int p, int s) override;
    void recordStep(const RunView& run, int y, int p, int s) override;
    void finishRecording(const RunView& run) override;

private:
    const Settings settings_;   // as the run starts
    CsvFolder folder_;
    CsvTable& summary_;
    CsvTable& profiles_;
    CsvTable& inputs_;
    double daysBeforePeriod_ = 0;   // whole periods passed, so that a period ends on its day
};

} // namespace vaprix
