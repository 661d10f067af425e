// Steps per second of the engine over whole passes without reports: the demo
// cavity wall in its central-European year, and a 12-layer construction with
// two storing layers over the largest run the editor allows (999 years of
// 12 periods of 999 steps). Heap allocations made while stepping are counted
// and reported; there should be none.
#include "engine/engine_fixtures.h"
#include "engine/time_step.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

namespace {

std::atomic<long> allocations{0};

} // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace vaprix;

// The demo project's year, October to September: days, outside, inside.
std::vector<Period> demoYear() {
    struct Month { double D, t1, p1, t2, p2; };
    const Month months[] = {
        {31, 9.0, 964, 20, 1169},  {30, 4.0, 707, 20, 1169},  {31, 0.5, 551, 20, 1169},
        {31, -1.0, 478, 20, 1169}, {28, 0.5, 519, 20, 1169},  {31, 4.0, 626, 20, 1169},
        {30, 8.5, 799, 20, 1169},  {31, 13.0, 1078, 22, 1454}, {30, 16.0, 1309, 22, 1454},
        {31, 18.0, 1486, 22, 1454}, {31, 17.5, 1500, 22, 1454}, {30, 14.0, 1278, 22, 1454},
    };
    std::vector<Period> year;
    for (const Month& m : months) year.push_back(test::makePeriod(m.D, m.t1, m.p1, m.t2, m.p2));
    return year;
}

const double G = NOT_GIVEN;

Construction demoWall() {
    return test::makeConstruction({
        {0.115, 0.96, 100, 0, G, G, G},    // clinker
        {0.080, 0.035, 1, 0, G, G, G},     // rock wool
        {0.175, 0.50, 10, 1, 40, 160, G},  // perforated brick
        {0.015, 0.80, 10, 1, 40, 200, G},  // lime plaster
    });
}

// The wall of bench/twelve-layers/TWELVE.WAL, which bench/batch_run.sh runs
// as a whole batch run.
Construction twelveLayers() {
    return test::makeConstruction({
        {0.010, 0.87, 25, 0, G, G, G},     // render
        {0.020, 0.80, 15, 0, G, G, G},     // base coat
        {0.060, 0.040, 1.5, 0, G, G, G},   // mineral wool
        {0.002, 0.17, 1000, 0, G, G, G},   // bitumen sheet
        {0.115, 0.96, 100, 0, G, G, G},    // clinker
        {0.010, 0.026, 1, 0, G, G, G},     // air gap as a layer
        {0.240, 0.68, 10, 1, 50, 200, 10}, // solid brick, damp
        {0.020, 0.70, 15, 0, G, G, G},     // mortar bed
        {0.040, 0.035, 30, 0, G, G, G},    // polystyrene
        {0.0002, 0.20, 200, 0, G, G, G},   // polyethylene foil
        {0.0125, 0.25, 8, 0, G, G, G},     // gypsum board
        {0.015, 0.80, 10, 1, 40, 200, 0},  // lime plaster
    });
}

// One pass as the run driver makes it, less the reports.
long long runPass(RunState& state, const Construction& c, const std::vector<Period>& year,
                  int years, int steps, long& allocationsInSteps) {
    initRunState(state, c);
    long long k = 0;
    const long before = allocations.load(std::memory_order_relaxed);
    for (int y = 1; y <= years; ++y) {
        for (const Period& period : year) {
            setPeriod(state, period, steps);
            for (int s = 1; s <= steps; ++s) {
                ++k;
                runStep(state, false);
                recordHistory(state, k);
            }
        }
    }
    allocationsInSteps += allocations.load(std::memory_order_relaxed) - before;
    return k;
}

void reportPass(benchmark::State& bench, const Construction& c, int years, int steps) {
    const std::vector<Period> year = demoYear();
    auto state = std::make_unique<RunState>();
    long allocationsInSteps = 0;
    long long total = 0;
    for (auto _ : bench) {
        total += runPass(*state, c, year, years, steps, allocationsInSteps);
        benchmark::DoNotOptimize(state->totalW);
    }
    bench.SetItemsProcessed(total);
    bench.counters["steps_per_s"] = benchmark::Counter(static_cast<double>(total),
                                                       benchmark::Counter::kIsRate);
    bench.counters["heap_allocs_in_steps"] = static_cast<double>(allocationsInSteps);
    bench.counters["final_W_kg_m2"] = state->totalW;
    bench.counters["final_Wi_kg_m2"] = state->totalWi;
    bench.counters["sub_layers"] = state->subLayerCount;
    bench.counters["verdict"] = state->verdict;
}

void DemoWallHundredYears(benchmark::State& bench) { reportPass(bench, demoWall(), 100, 30); }

void TwelveLayersLargestRun(benchmark::State& bench) {
    reportPass(bench, twelveLayers(), 999, 999);
}

BENCHMARK(DemoWallHundredYears)->Unit(benchmark::kMillisecond);
BENCHMARK(TwelveLayersLargestRun)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
