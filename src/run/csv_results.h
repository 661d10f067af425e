#pragma once
// The results of a run for a spreadsheet or a plotting script (--csv DIR):
// DIR/summary.csv with one row for every step of the whole run,
// DIR/profiles.csv with every interface of every N-th step's profile, and
// with the assessments DIR/assessment.csv.
// Comma-separated with a header row, a dot as the decimal sign, each number
// as the shortest text that reads back to the same value, CR LF line ends.
// The files replace earlier ones only once the run's first pass has ended,
// all of them together.
#include "platform/files.h"
#include "run/run_recorder.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vaprix {

inline constexpr const char* kSummaryCsvName = "summary.csv";
inline constexpr const char* kProfilesCsvName = "profiles.csv";
inline constexpr const char* kSummaryCsvHead =
    "year,period,period_name,step,elapsed_days,net_condensation_kg_m2,W_kg_m2,Wi_kg_m2";
inline constexpr const char* kProfilesCsvHead =
    "year,period,step,interface,position_m,theta_C,ps_Pa,p_Pa,condensation_kg_m2";

// A field as RFC 4180 wants it: quoted when it holds a comma, a quote or a
// line end, with its quotes doubled.
std::string csvField(std::string_view text);
// The shortest decimal text that reads back to x, with a dot.
std::string csvNumber(double x);

class CsvResults : public RunRecorder {
public:
    // Makes the directory when it does not exist yet and opens the files
    // (assessment.csv too with assessment rows); throws IoError when it cannot.
    explicit CsvResults(const std::string& directory, const std::vector<std::string>* assessmentRows = nullptr);
    ~CsvResults() override;

    void recordProfile(const RunView& run, int y, int p, int s) override;
    void recordStep(const RunView& run, int y, int p, int s) override;
    void finishRecording(const RunView& run) override;

private:
    struct Table;
    std::unique_ptr<Table> summary_, profiles_, assessment_;
    double daysBeforePeriod_ = 0;   // whole periods passed, so that a period ends on its day
};

} // namespace vaprix
