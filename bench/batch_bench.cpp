// A whole batch run as the program makes it: the run driver with the report
// channel on the plain-text console, its output going nowhere a user reads
// (/dev/null), for the demo cavity wall over 2 years of 12 periods of 300
// steps (7200 steps). SummaryTable runs it with report 3 on the screen (the
// 2000 rows the history holds, the assessment); StepsOnly makes the same pass
// with no report at all. SummaryOverStepsOnly times both in turn and reports
// their ratio, the cost of the summary table over the steps it reports, and
// the write calls that reach the output.
#include "model/boundary_file.h"
#include "model/construction_file.h"
#include "model/derive.h"
#include "platform/files.h"
#include "platform/stream_console.h"
#include "reports/result_tables.h"
#include "run/run_driver.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

using namespace vaprix;

constexpr int kYears = 2, kStepsPerPeriod = 300;

Project demoProject() {
    const std::string dir = std::string(VAPRIX_SOURCE_DIR) + "/examples/demo/";
    Project project;
    readConstruction(dir, "VAPRWORK.WAL", project.construction);
    recomputeAfterLoad(project.construction);
    readBoundaryConditions(dir, "VAPRWORK.BOC", project.boundary);
    recomputeHumidityAfterLoad(project.boundary);
    project.boundary.NC = kYears;
    project.boundary.NS = kStepsPerPeriod;
    return project;
}

class NoPrinter : public PrinterPort {
public:
    bool open() override { return true; }
    bool write(std::string_view) override { return true; }
};

// The write calls that reach the output file.
struct CountingNull {
    long writes = 0;
    std::FILE* file = nullptr;
    CountingNull() {
        cookie_io_functions_t io{};
        io.write = [](void* self, const char*, size_t size) -> ssize_t {
            ++static_cast<CountingNull*>(self)->writes;
            return static_cast<ssize_t>(size);
        };
        file = ::fopencookie(this, "w", io);
    }
    ~CountingNull() { std::fclose(file); }
};

// One complete run; returns the write calls its output took.
long batchRun(const Project& demo, const MessageTable& delivered, bool summary) {
    CountingNull out;
    long writes = 0;
    {
        StreamConsole console(out.file, -1);
        NoPrinter printer;
        Settings settings;
        settings.SI = summary ? 1 << (kSummaryReport - 1) : 0;
        flagsFromMasks(settings);
        MessageTable messages = delivered;
        ReportChannel channel(console, printer, settings);
        ReportContext report{channel, messages, settings};
        Project project = demo;
        NoDiagrams diagrams;
        NoRecorder nothingKept;   // without a report, the pass runs for this
        RunContext context{report, project, printer, diagrams, summary ? nullptr : &nothingKept};
        auto driver = std::make_unique<RunDriver>(context);
        benchmark::DoNotOptimize(driver->startRun());
        console.flush();   // the end of the program
    }
    writes = out.writes;
    return writes;
}

MessageTable deliveredMessages() {
    MessageTable messages;
    loadMessages(messages, findProgramFile("vaprmess.txt"));
    return messages;
}

void run(benchmark::State& bench, bool summary) {
    const Project project = demoProject();
    const MessageTable messages = deliveredMessages();
    long writes = 0;
    for (auto _ : bench) writes = batchRun(project, messages, summary);
    bench.counters["steps"] = static_cast<double>(runStepCount(project.boundary));
    bench.counters["writes"] = static_cast<double>(writes);
}

void StepsOnly(benchmark::State& bench) { run(bench, false); }
void SummaryTable(benchmark::State& bench) { run(bench, true); }

void SummaryOverStepsOnly(benchmark::State& bench) {
    using Clock = std::chrono::steady_clock;
    const Project project = demoProject();
    const MessageTable messages = deliveredMessages();
    Clock::duration steps{}, summary{};
    long writes = 0;
    for (auto _ : bench) {
        const auto t0 = Clock::now();
        batchRun(project, messages, false);
        const auto t1 = Clock::now();
        writes = batchRun(project, messages, true);
        const auto t2 = Clock::now();
        steps += t1 - t0;
        summary += t2 - t1;
    }
    bench.counters["ratio"] = std::chrono::duration<double>(summary).count() /
                              std::chrono::duration<double>(steps).count();
    bench.counters["summary_writes"] = static_cast<double>(writes);
}

BENCHMARK(StepsOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(SummaryTable)->Unit(benchmark::kMillisecond);
BENCHMARK(SummaryOverStepsOnly)->Unit(benchmark::kMillisecond);

} // namespace
