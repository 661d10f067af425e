#include "run/csv_results.h"

#include "model/number_text.h"
#include "platform/cp437.h"
#include "run/assessment_csv.h"


namespace vaprix {

namespace {
// Rows are collected and written in pieces of about this size.
constexpr std::size_t kPieceBytes = 64 * 1024;

std::string inDirectory(const std::string& directory, const char* name) {
    if (directory.empty() || directory.back() == '/' || directory.back() == '\\') return directory + name;
    return directory + "/" + name;
}
} // namespace

std::string csvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string csvNumber(double x) { return shortestText(x); }

// One file: its rows collected, written in pieces, put in place at the end.
struct CsvResults::Table {
    SafeFileWriter file;
    std::string rows;

    Table(const std::string& path, const char* head) : file(path) { add(head); }
    void add(std::string_view row) {
        rows += row;
        rows += "\r\n";
        if (rows.size() >= kPieceBytes) writeOut();
    }
    void writeOut() {
        file.write(rows);
        rows.clear();
    }
    void finish() {
        writeOut();
        file.finish();
    }
};

CsvResults::CsvResults(const std::string& directory, const std::vector<std::string>* assessmentRows) {
    makeDirectory(directory);
    summary_ = std::make_unique<Table>(inDirectory(directory, kSummaryCsvName), kSummaryCsvHead);
    profiles_ = std::make_unique<Table>(inDirectory(directory, kProfilesCsvName), kProfilesCsvHead);
    if (assessmentRows != nullptr) {
        assessment_ = std::make_unique<Table>(inDirectory(directory, kAssessmentCsvName), kAssessmentCsvHead);
        for (const std::string& row : *assessmentRows) assessment_->add(row);
    }
}

CsvResults::~CsvResults() = default;

void CsvResults::recordProfile(const RunView& run, int y, int p, int s) {
    const RunState& state = run.state;
    const std::string step = std::to_string(y) + ',' + std::to_string(p) + ',' + std::to_string(s) + ',';
    double position = 0;   // from the left surface [m]
    for (int i = 1; i <= state.interfaceCount; ++i) {
        const InterfaceState& face = state.interfaces[i];
        profiles_->add(step + std::to_string(i) + ',' + csvNumber(position) + ',' + csvNumber(face.theta) +
                       ',' + csvNumber(face.ps) + ',' + csvNumber(face.p) + ',' + csvNumber(face.netCond));
        if (i <= state.subLayerCount) position += state.subLayers[i].d;
    }
}

void CsvResults::recordStep(const RunView& run, int y, int p, int s) {
    const RunState& state = run.state;
    const BoundaryConditions& boundary = run.project.boundary;
    if (p < 1 || p > kMaxPeriods) return;
    const Period& period = boundary.periods[p];
    const double elapsedDays = daysBeforePeriod_ + period.D * s / boundary.NS;
    if (s == boundary.NS) daysBeforePeriod_ += period.D;
    const std::string name = cp437ToUtf8(period.name);
    summary_->add(std::to_string(y) + ',' + std::to_string(p) + ',' + csvField(name) + ',' +
                  std::to_string(s) + ',' + csvNumber(elapsedDays) + ',' + csvNumber(state.totalNetCond) +
                  ',' + csvNumber(state.totalW) + ',' + csvNumber(state.totalWi));
}

// Every file is written out before any replaces its old one, so that a
// failure leaves the old files as they were.
void CsvResults::finishRecording(const RunView&) {
    for (Table* table : {summary_.get(), profiles_.get(), assessment_.get()})
        if (table != nullptr) table->finish();
    for (Table* table : {summary_.get(), profiles_.get(), assessment_.get()})
        if (table != nullptr) table->file.commit();
}

} // namespace vaprix
