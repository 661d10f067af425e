// What a step takes over from the step before must be exactly what it would
// compute: every wall is run twice, once as a run makes it and once with
// everything kept emptied before each step, and the two must agree bit for
// bit after every step. The walls cut and join sub-layers in the middle of a
// period, get wet and dry out, and change the air from period to period; the
// table below also changes the state between two steps the way no run does.
#include "engine/reference/ref_cases.h"
#include "engine_fixtures.h"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace vaprix {
namespace {

bool same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The first value, other than what is kept for the next step and the
// history, in which the two states differ; empty when they agree bit for bit.
std::string firstDifference(const RunState& a, const RunState& b) {
    auto number = [](const std::string& what, int i) { return what + " " + std::to_string(i); };
    if (a.subLayerCount != b.subLayerCount) return "subLayerCount";
    if (a.interfaceCount != b.interfaceCount) return "interfaceCount";
    for (int j = 1; j <= kMaxSubLayers; ++j) {
        const SubLayer& x = a.subLayers[j];
        const SubLayer& y = b.subLayers[j];
        if (x.layer != y.layer || !same(x.d, y.d) || !same(x.R, y.R) || !same(x.Z, y.Z) || !same(x.w, y.w))
            return number("sub-layer", j);
        if (!same(a.flux[j], b.flux[j]) || !same(a.stepFlux[j], b.stepFlux[j])) return number("flux of sub-layer", j);
    }
    for (int i = 1; i <= kMaxInterfaceSlots; ++i) {
        const InterfaceState& x = a.interfaces[i];
        const InterfaceState& y = b.interfaces[i];
        if (!same(x.theta, y.theta) || !same(x.ps, y.ps)) return number("temperature of interface", i);
        if (!same(x.p, y.p) || x.pinned != y.pinned) return number("vapour pressure of interface", i);
        if (!same(x.stored, y.stored) || !same(x.netCond, y.netCond)) return number("water of interface", i);
    }
    if (!same(a.fluxLeft, b.fluxLeft) || !same(a.fluxRight, b.fluxRight) ||
        !same(a.stepFluxLeft, b.stepFluxLeft) || !same(a.stepFluxRight, b.stepFluxRight))
        return "surface fluxes";
    if (!same(a.totalW, b.totalW) || !same(a.totalWi, b.totalWi) || !same(a.totalNetCond, b.totalNetCond))
        return "totals";
    if (!same(a.droppedAtInterfaces, b.droppedAtInterfaces) || !same(a.droppedInLayers, b.droppedInLayers))
        return "dropped water";
    if (a.currentInterface != b.currentInterface || a.bounce != b.bounce || a.verdict != b.verdict)
        return "currentInterface, bounce or verdict";
    return {};
}

bool sameHistory(const RunState& a, const RunState& b) {
    for (int k = 0; k <= kHistoryLength; ++k)
        if (!same(a.history.netCond[k], b.history.netCond[k]) || !same(a.history.W[k], b.history.W[k]) ||
            !same(a.history.Wi[k], b.history.Wi[k]))
            return false;
    return true;
}

// A wall run twice side by side: `kept` as a run makes it, `fresh` with
// nothing kept from one step to the next.
class Twins {
public:
    explicit Twins(const Construction& c)
        : kept_(std::make_unique<RunState>()), fresh_(std::make_unique<RunState>()) {
        initRunState(*kept_, c);
        initRunState(*fresh_, c);
    }

    void setPeriod(const Period& period, int steps) {
        vaprix::setPeriod(*kept_, period, steps);
        vaprix::setPeriod(*fresh_, period, steps);
    }

    template <class Change>
    void change(Change change) {
        change(*kept_);
        change(*fresh_);
    }

    // One step of both, as the run driver splits it; the first difference
    // after the profile or at the end of the step, or empty.
    std::string step(bool plainRun, long long k) {
        const std::uint64_t temperaturesBefore = kept_->cache.temperatures.formed;
        const std::uint64_t lineBefore = kept_->cache.profile.formed;
        fresh_->cache = StepCache{};
        stepProfile(*kept_);
        stepProfile(*fresh_);
        if (std::string d = firstDifference(*kept_, *fresh_); !d.empty()) return d + " after the profile";
        lastTookOver_ = kept_->cache.temperatures.formed == temperaturesBefore &&
                        kept_->cache.profile.formed == lineBefore;
        if (kept_->cache.temperatures.formed == temperaturesBefore) ++takenOver_;
        const int subLayersBefore = kept_->subLayerCount;
        fresh_->cache = StepCache{};
        stepBooking(*kept_, plainRun);
        stepBooking(*fresh_, plainRun);
        if (kept_->subLayerCount != subLayersBefore) ++tableChanges_;
        recordHistory(*kept_, k);
        recordHistory(*fresh_, k);
        fresh_->cache = StepCache{};
        finishStep(*kept_);
        finishStep(*fresh_);
        if (std::string d = firstDifference(*kept_, *fresh_); !d.empty()) return d + " at the end";
        return {};
    }

    bool sameHistory() const { return vaprix::sameHistory(*kept_, *fresh_); }
    int takenOver() const { return takenOver_; }
    // the last step took over both its temperatures and its line
    bool lastTookOver() const { return lastTookOver_; }
    int tableChanges() const { return tableChanges_; }

private:
    std::unique_ptr<RunState> kept_, fresh_;
    int takenOver_ = 0;     // steps whose temperatures were those of the step before
    int tableChanges_ = 0;  // steps that cut or joined sub-layers
    bool lastTookOver_ = false;
};

struct Outcome {
    std::string failure;   // empty when the twins agreed throughout
    int takenOver = 0;
    int tableChanges = 0;
};

Outcome runTwins(const reference::Case& k) {
    Twins twins(k.c);
    long long step = 0;
    for (int y = 1; y <= k.b.NC; ++y)
        for (int p = 1; p <= k.b.P; ++p) {
            twins.setPeriod(k.b.periods[p], k.b.NS);
            for (int s = 1; s <= k.b.NS; ++s) {
                ++step;
                std::string d;
                try {
                    d = twins.step(k.plainRun, step);
                } catch (const TooManyLayers&) {
                    return {{}, twins.takenOver(), twins.tableChanges()};   // both stop alike: checked by the engine tests
                }
                if (!d.empty())
                    return {k.name + ", step " + std::to_string(step) + ": " + d, 0, 0};
            }
        }
    if (!twins.sameHistory()) return {k.name + ": history", 0, 0};
    return {{}, twins.takenOver(), twins.tableChanges()};
}

TEST(StepCache, RunsAgreeBitForBitWithRunsThatKeepNothing) {
    std::vector<reference::Case> cases = reference::namedCases();
    for (std::uint64_t seed = 5000; seed < 5150; ++seed) cases.push_back(reference::randomCase(seed));
    int takenOver = 0, tableChanges = 0;
    for (const reference::Case& k : cases) {
        const Outcome o = runTwins(k);
        EXPECT_EQ(o.failure, "");
        takenOver += o.takenOver;
        tableChanges += o.tableChanges;
    }
    // the walls both take over and cut or join in the middle of periods
    EXPECT_GT(takenOver, 1000);
    EXPECT_GT(tableChanges, 100);
}

TEST(StepCache, ChangesBetweenStepsAreSeen) {
    // plaster, insulation, a dense outer leaf and render, none storing: in
    // winter the condensate on the insulation's cold face holds it at
    // saturation, and every step of the period has the same profile, so
    // only the change itself can make the next step form it afresh
    const Construction c = test::makeConstruction({
        {0.015, 0.7, 10},
        {0.08, 0.04, 1.5},
        {0.115, 0.9, 100},
        {0.01, 0.8, 40},
    });
    const Period winter = test::makePeriod(30, 20, 1400, -5, 350);
    struct Row {
        const char* what;
        void (*change)(RunState&);
    };
    const Row rows[] = {
        {"other air temperatures", [](RunState& s) { setPeriod(s, test::makePeriod(30, 18, 1400, -10, 350), 10); }},
        {"other vapour pressure on side 2", [](RunState& s) { s.period.p2 = 250; }},
        {"other step length", [](RunState& s) { setPeriod(s, test::makePeriod(30, 20, 1400, -5, 350), 7); }},
        {"a period without length", [](RunState& s) { s.period.duration = 0; }},
        {"a dry sub-layer made wet", [](RunState& s) { s.subLayers[1].w = 1e-3; }},
        {"the water of every interface gone",
         [](RunState& s) {
             for (int i = 1; i <= s.interfaceCount; ++i) s.interfaces[i].stored = 0;
         }},
        {"condensate put on the right surface", [](RunState& s) { s.interfaces[s.interfaceCount].stored = 0.01; }},
        {"the last layer cut in two",
         [](RunState& s) {
             const int j = s.subLayerCount;
             const double d = s.subLayers[j].d;
             const CutParts parts = cutSubLayer(s, j, +1, true);
             s.subLayers[parts.entry].d = d / 3;
             s.subLayers[parts.far].d = d - d / 3;
             updateSubLayerResistances(s);
         }},
        {"a front moved, the table as long as before",
         [](RunState& s) {
             s.subLayers[1].d *= 0.75;
             updateSubLayerResistances(s);
         }},
        {"another film resistance", [](RunState& s) { s.rightZ *= 2; }},
        {"another conductivity of a layer",
         [](RunState& s) {
             s.materials[3].LA *= 2;
             updateSubLayerResistances(s);
         }},
    };
    for (const Row& row : rows) {
        Twins twins(c);
        twins.setPeriod(winter, 10);
        long long k = 0;
        for (; k < 15; ++k) ASSERT_EQ(twins.step(false, k + 1), "") << row.what << ", before";
        ASSERT_TRUE(twins.lastTookOver()) << row.what;
        twins.change(row.change);
        for (; k < 30; ++k) EXPECT_EQ(twins.step(false, k + 1), "") << row.what << ", after";
    }
}

} // namespace
} // namespace vaprix
