#include "run/run_driver.h"

#include "run/run_check.h"
#include "model/saturation.h"
#include "platform/io_error.h"
#include "reports/input_reports.h"
#include "reports/result_tables.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace vaprix {

namespace {

constexpr double kPressureStep = 500;   // Pa
// Steps of a pass between two looks at the keyboard: a few milliseconds of
// stepping, so Esc is seen at once while the look costs nothing measurable.
constexpr long long kStepsBetweenEscChecks = 4096;

// The values the plain run clears, put back whatever way the run ends.
class SavedMoistureValues {
public:
    explicit SavedMoistureValues(Construction& c) : construction_(c) {
        for (int i = 1; i <= std::min(c.N, kMaxLayers); ++i) {
            saved_.push_back({c.layers[i].CP, c.layers[i].WA});
            c.layers[i].CP = 0;
            c.layers[i].WA = 0;
        }
    }
    ~SavedMoistureValues() {
        for (std::size_t i = 0; i < saved_.size(); ++i) {
            construction_.layers[i + 1].CP = saved_[i].first;
            construction_.layers[i + 1].WA = saved_[i].second;
        }
    }
    SavedMoistureValues(const SavedMoistureValues&) = delete;
    SavedMoistureValues& operator=(const SavedMoistureValues&) = delete;

private:
    Construction& construction_;
    std::vector<std::pair<double, double>> saved_;
};

} // namespace

double computePressureAxis(const BoundaryConditions& boundary) {
    double warmest = 0;
    for (int p = 1; p <= std::min(boundary.P, kMaxPeriods); ++p)
        warmest = std::max({warmest, boundary.periods[p].t1, boundary.periods[p].t2});
    // the smallest multiple of 500 Pa that is greater, without stepping there
    return (std::floor(saturationPressure(warmest) / kPressureStep) + 1) * kPressureStep;
}

void writeStopText(ReportChannel& channel, const std::string& text) {
    channel.selectReportOutput(kScreenDevice);
    Console& console = channel.console();
    if (console.whereX() != 1) console.write("\n");
    console.write(text);
    console.write("\n");
    console.flush();
}

bool RunDriver::wanted(int report) const {
    const ReportSelection& r = context_.out.settings.reports;
    return r.screen[report] || r.printer[report];
}

// Pass 1 feeds the summary, the profile and moisture tables, the profile
// diagram, the history of the bars and the recorded results.
bool RunDriver::firstPassWanted() const {
    return wanted(kSummaryReport) || wanted(kProfileReport) || wanted(kProfileDiagramReport) ||
           wanted(kMoistureReport) || wanted(kHistoryDiagramReport) || context_.recorder != nullptr;
}

RunView RunDriver::view() const {
    return {context_.project, state_, runStepCount(context_.project.boundary), historySteps_,
            pressureAxisMax_};
}

RunResult RunDriver::startRun() {
    std::string refusal = runRefusal(context_.project, context_.out.settings.RunKind == kPlainRun);
    if (!refusal.empty()) return {RunEnd::Refused, refusal};
    try {
        return context_.out.settings.RunKind == kPlainRun ? runPlainDiffusion() : runReports();
    } catch (const TooManyLayers& stop) {
        writeStopText(context_.out.channel, stop.what());
        return {RunEnd::TooManyLayers, stop.what()};
    } catch (const PrintoutAbandoned&) {
        return {RunEnd::Stopped, {}};   // Esc at the printer message
    }
}

RunResult RunDriver::runPlainDiffusion() {
    SavedMoistureValues saved(context_.project.construction);
    return runReports();
}

RunResult RunDriver::runReports() {
    ReportContext& out = context_.out;
    ReportChannel& channel = out.channel;
    const Settings& settings = out.settings;
    const Project& project = context_.project;
    const RunResult stopped{RunEnd::Stopped, {}};

    channel.selectReportOutput(kScreenDevice);
    channel.console().clearScreen();
    // a new run starts from nothing, made in place: the state with its
    // history is too large to be built beside it and copied
    std::construct_at(&state_);
    historySteps_ = 0;

    if (settings.PI != 0)
        printReportHeading(out, project.heading, kPrinterDevice);
    else if (settings.SI != 0)
        printReportHeading(out, project.heading, kScreenDevice);
    if (channel.escapePressed()) return stopped;

    if (wanted(kConstructionReport))
        writeConstructionReport(out, project.construction,
                                settings.reports.printer[kConstructionReport] ? kPrinterDevice : kScreenDevice);
    if (channel.escapePressed()) return stopped;

    if (wanted(kBoundaryReport))
        writeBoundaryReport(out, project.boundary,
                            settings.reports.printer[kBoundaryReport] ? kPrinterDevice : kScreenDevice);
    if (channel.escapePressed()) return stopped;

    pressureAxisMax_ = computePressureAxis(project.boundary);

    // Total length of the run in days, summed step by step.
    const BoundaryConditions& b = project.boundary;
    double totalDays = 0;
    for (int y = 1; y <= b.NC; ++y)
        for (int p = 1; p <= b.P; ++p) {
            const double dt = b.periods[p].D * kSecondsPerDay / b.NS;
            for (int s = 1; s <= b.NS; ++s) totalDays += dt / kSecondsPerDay;
        }
    state_.history.netCond[0] = totalDays;

    if (firstPassWanted() && !runSimulation(1)) return stopped;
    if (channel.escapePressed()) return stopped;
    if (wanted(kTimeDiagramReport) && !runSimulation(2)) return stopped;
    if (channel.escapePressed()) return stopped;
    if (wanted(kProfileSheetReport) && !runSimulation(3)) return stopped;
    if (channel.escapePressed()) return stopped;
    if (wanted(kHistoryDiagramReport)) context_.diagrams.drawMoistureBars(view());
    if (channel.escapePressed()) return stopped;
    if (settings.reports.printer[kStripChartReport] && !runSimulation(4)) return stopped;

    closingFormFeed();
    return {};
}

// A printed diagram that is alone on its page is ejected at the end; the
// strip chart ejects its own.
void RunDriver::closingFormFeed() {
    const Settings& settings = context_.out.settings;
    if (context_.out.channel.printedDiagramCount() % 2 == 1 && settings.FF == 1 && settings.PI > 0 &&
        !settings.reports.printer[kStripChartReport]) {
        PrinterPort& device = context_.printerDevice;
        if (!device.open() || !device.write(std::string_view(&kFormFeed, 1))) throwPrinterFault(device);
    }
}

bool RunDriver::runSimulation(int mode) {
    ReportContext& out = context_.out;
    const Settings& settings = out.settings;
    const Construction& construction = context_.project.construction;
    const BoundaryConditions& b = context_.project.boundary;
    const bool plainRun = settings.RunKind == kPlainRun;
    const long long interval = std::max(settings.OutputInterval, 1);
    const RunTableData tables{construction, b, state_, &assessment_};
    RunRecorder* recorder = mode == 1 ? context_.recorder : nullptr;

    // A pass may take long without a line of output: what stands before it
    // goes out first, for a file being watched and for a run that is killed.
    out.channel.console().flush();
    initRunState(state_, construction);
    double elapsed = 0;
    if (mode == 2) context_.diagrams.startHistoryDiagram(view());
    if (mode == 4) context_.diagrams.printStripLine(view(), 0, 0, 0, 0);
    if (recorder) recorder->startRecording(view());
    if (mode == 1) assessment_.start({state_.totalW, state_.totalWi});

    // The step number is wide enough for the longest run the editor allows,
    // so the every-N-th-step rule holds to its end.
    long long k = 0;
    long long untilPeriodic = 0;   // steps before the next periodic output
    for (int y = 1; y <= b.NC; ++y) {
        for (int p = 1; p <= b.P; ++p) {
            setPeriod(state_, b.periods[p], b.NS);
            const double stepDays = state_.period.dt / kSecondsPerDay;
            for (int s = 1; s <= b.NS; ++s) {
                ++k;
                elapsed += stepDays;
                // (k - 1) is a multiple of N
                const bool periodic = mode == 1 && untilPeriodic == 0;
                untilPeriodic = untilPeriodic == 0 ? interval - 1 : untilPeriodic - 1;

                stepProfile(state_);
                if (periodic && wanted(kProfileReport)) writeProfileTable(out, tables, y, p, s);
                if (periodic && wanted(kProfileDiagramReport)) context_.diagrams.drawProfileDiagram(view(), y, p, s);
                if (periodic && recorder) recorder->recordProfile(view(), y, p, s);
                if (mode == 3) context_.diagrams.drawProfilePanel(view(), y, p, s);

                stepBooking(state_, plainRun);
                if (periodic && wanted(kMoistureReport)) writeMoistureTable(out, tables, y, p, s);
                if (mode == 1 && k <= kHistoryLength) {
                    recordHistory(state_, k);
                    historySteps_ = k;
                }
                if (mode == 1) assessment_.recordState(y, p, s, p == b.P && s == b.NS, state_);
                if (recorder) recorder->recordStep(view(), y, p, s);
                if (mode == 2) context_.diagrams.drawHistoryStep(view(), elapsed - stepDays, elapsed);
                if (mode == 4) context_.diagrams.printStripLine(view(), y, p, s, elapsed);

                finishStep(state_);
                // A long pass can be stopped too: Esc is looked at every few
                // thousand steps, and ends the run as between the stages.
                if (k % kStepsBetweenEscChecks == 0 && out.channel.escapePressed()) return false;
            }
        }
    }
    if (recorder) recorder->finishRecording(view());
    if (mode == 1 && wanted(kSummaryReport)) writeSummaryTable(out, tables);
    if (mode == 2) context_.diagrams.finishHistoryDiagram(view());
    return true;
}

} // namespace vaprix
