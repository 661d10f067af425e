// Steps per second of whole passes through the run driver, with no reports
// selected: what a run costs beyond the engine's steps, above all the look at
// the keyboard every few thousand steps (here a real poll of standard input,
// as the terminal console makes it). Compare with engine_bench's
// DemoWallHundredYears, which steps the same wall without the driver.
#include "engine/engine_fixtures.h"
#include "platform/virtual_console.h"
#include "run/run_driver.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <poll.h>

namespace {

using namespace vaprix;

// The keyboard as the terminal console looks at it: one poll, no key.
struct PollingConsole : VirtualConsole {
    long looks = 0;
    bool keyPressed() override {
        ++looks;
        pollfd in{0, POLLIN, 0};
        (void)::poll(&in, 1, 0);
        return false;
    }
};

struct NoPrinter : PrinterPort {
    bool open() override { return true; }
    bool write(std::string_view) override { return true; }
};

Project demoProject(int years, int steps) {
    const double G = NOT_GIVEN;
    Project p;
    p.construction = test::makeConstruction({
        {0.115, 0.96, 100, 0, G, G, G},    // clinker
        {0.080, 0.035, 1, 0, G, G, G},     // rock wool
        {0.175, 0.50, 10, 1, 40, 160, G},  // perforated brick
        {0.015, 0.80, 10, 1, 40, 200, G},  // lime plaster
    });
    BoundaryConditions& b = p.boundary;
    b.NC = years;
    b.NS = steps;
    b.P = 12;
    const double outside[12][2] = {{9.0, 964}, {4.0, 707}, {0.5, 551}, {-1.0, 478}, {0.5, 519}, {4.0, 626},
                                   {8.5, 799}, {13.0, 1078}, {16.0, 1309}, {18.0, 1486}, {17.5, 1500}, {14.0, 1278}};
    const double days[12] = {31, 30, 31, 31, 28, 31, 30, 31, 30, 31, 31, 30};
    for (int m = 0; m < 12; ++m)
        b.periods[m + 1] = test::makePeriod(days[m], outside[m][0], outside[m][1], m < 7 ? 20 : 22, m < 7 ? 1169 : 1454);
    return p;
}

void DemoWallHundredYearsThroughTheDriver(benchmark::State& bench) {
    PollingConsole console;
    NoPrinter printer;
    Settings settings;
    MessageTable messages;
    ReportChannel channel(console, printer, settings);
    ReportContext out{channel, messages, settings};
    Project project = demoProject(100, 30);
    NoDiagrams diagrams;
    RunContext context{out, project, printer, diagrams};
    auto driver = std::make_unique<RunDriver>(context);
    long long steps = 0;
    for (auto _ : bench) {
        driver->runSimulation(1);
        steps += 100LL * 12 * 30;
        benchmark::DoNotOptimize(driver->state().totalW);
    }
    bench.SetItemsProcessed(steps);
    bench.counters["steps_per_s"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
    bench.counters["keyboard_looks"] = static_cast<double>(console.looks);
}

BENCHMARK(DemoWallHundredYearsThroughTheDriver)->Unit(benchmark::kMillisecond);

} // namespace
