// The engine against a second, independent and literal reading of the step
// rules (tests/engine/reference): named walls and seeded random walls and
// climates, every interface and sub-layer compared after every step.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/reference/ref_balance.h"
#include "engine/reference/ref_cases.h"
#include "engine/time_step.h"

namespace vaprix {
namespace {

using reference::Case;

constexpr int kRandomCases = 400;   // about 6 s in the sanitizer build
constexpr std::uint64_t kFirstSeed = 1000;

// Runs the reference over a case, to its end or to the "too much layers"
// stop; returns whether it stopped there.
bool runReference(const Case& k, reference::State& s) {
    try {
        reference::runPass(s, k.c, k.b, k.plainRun, [](int, const reference::State&) {},
                           [](int, const reference::State&) {});
    } catch (const reference::TooManyLayers&) {
        return true;
    }
    return false;
}

// The test of one value against 1e-12 relative, and the largest relative
// difference of every kind of value over all compared steps. Both sides
// are meant to do the same operations in the same order, so any difference
// at all shows a different reading; the tolerance only keeps the report of
// a rounding difference apart from a broken rule.
class Comparison {
public:
    static constexpr double kTolerance = 1e-12;

    // |ref - eng| against the larger of both and of the scale of its kind,
    // so that a value that should be 0 is judged against its neighbours;
    // no value of these walls may be infinite or undefined
    bool value(const char* kind, double ref, double eng, double scale) {
        const double size = std::max({std::fabs(ref), std::fabs(eng), scale});
        const double diff = ref == eng ? 0.0 : size > 0 ? std::fabs(ref - eng) / size : 1.0;
        Largest& l = largest_[kind];
        if (diff > l.diff || l.count == 0) l = {diff, l.count};
        ++l.count;
        return diff <= kTolerance && std::isfinite(ref);
    }
    void print() const {
        for (const auto& [kind, l] : largest_)
            std::printf("  %-14s largest relative difference %.3g over %ld values\n", kind.c_str(),
                        l.diff, l.count);
    }

private:
    struct Largest {
        double diff = 0;
        long count = 0;
    };
    std::map<std::string, Largest> largest_;
};

// One case, reference and engine in lockstep. Returns an empty text when
// they agree on every value of every step, else where they first part.
class Lockstep {
public:
    Lockstep(const Case& k, Comparison& cmp) : k_(k), cmp_(cmp), eng_(std::make_unique<RunState>()) {}

    // Two passes, as a run makes them: the second starts afresh from the
    // construction and keeps the verdict; only the first records history.
    std::string run() {
        for (pass_ = 1; pass_ <= 2; ++pass_) {
            if (!runPass()) return failure_;
            if (stoppedAt_ > 0) return {};
        }
        return sameHistory() ? std::string() : failure_;
    }

    int stoppedAt() const { return stoppedAt_; }

private:
    bool runPass() {
        reference::initRunState(ref_, k_.c);
        vaprix::initRunState(*eng_, k_.c);
        int step = 0;
        for (int y = 1; y <= k_.b.NC; ++y) {
            for (int p = 1; p <= k_.b.P; ++p) {
                const Period& per = k_.b.periods[static_cast<std::size_t>(p)];
                reference::setPeriod(ref_, per, k_.b.NS);
                vaprix::setPeriod(*eng_, per, k_.b.NS);
                for (int s = 1; s <= k_.b.NS; ++s) {
                    where_ = "pass " + std::to_string(pass_) + " step " + std::to_string(++step) +
                             " (year " + std::to_string(y) + ", period " + std::to_string(p) +
                             ", step " + std::to_string(s) + ")";
                    reference::profileOfStep(ref_, k_.c);
                    stepProfile(*eng_);
                    if (!sameProfile()) return false;
                    const int stops = booking();
                    if (stops < 0) return false;
                    if (stops > 0) {
                        stoppedAt_ = step;
                        return true;
                    }
                    if (pass_ == 1) {
                        recordHistory(*eng_, step);
                        if (step <= kHistoryLength)
                            history_.push_back({ref_.totalNetCond, ref_.totalW, ref_.totalWi});
                    }
                    reference::updateSubLayerResistances(ref_, k_.c);
                    finishStep(*eng_);
                    if (!sameEnd()) return false;
                }
            }
        }
        return true;
    }

    // 1 when both stop for "too much layers" alike, 0 when neither does
    int booking() {
        int refStop = 0, engStop = 0;
        try {
            reference::bookingOfStep(ref_, k_.c, k_.plainRun);
        } catch (const reference::TooManyLayers& t) {
            refStop = t.wetting ? 1 : 2;
        }
        try {
            stepBooking(*eng_, k_.plainRun);
        } catch (const TooManyLayers& t) {
            engStop = t.wetting() ? 1 : 2;
        }
        if (refStop != engStop) {
            fail("too much layers (0 none, 1 wetting, 2 drying)", refStop, engStop);
            return -1;
        }
        return refStop != 0 ? 1 : 0;
    }

    bool sameProfile() {
        const RunState& e = *eng_;
        if (!same("NI", ref_.NI, e.interfaceCount)) return false;
        double pScale = std::max(std::fabs(ref_.period.p1), std::fabs(ref_.period.p2));
        double fScale = std::max(std::fabs(ref_.fluxLeft), std::fabs(ref_.fluxRight));
        double sScale = std::max(std::fabs(ref_.stepFluxLeft), std::fabs(ref_.stepFluxRight));
        for (int i = 1; i <= ref_.NI; ++i) pScale = std::max(pScale, ref_.in[i].ps);
        for (int j = 1; j <= ref_.NL; ++j) {
            fScale = std::max(fScale, std::fabs(ref_.flux[j]));
            sScale = std::max(sScale, std::fabs(ref_.stepFlux[j]));
        }
        const double tScale = std::max({std::fabs(ref_.period.theta1), std::fabs(ref_.period.theta2), 1.0});
        for (int i = 1; i <= ref_.NI; ++i) {
            const reference::Interface& r = ref_.in[i];
            const InterfaceState& x = e.interfaces[static_cast<std::size_t>(i)];
            const std::string at = " of interface " + std::to_string(i);
            if (!near("theta", at, r.theta, x.theta, tScale) || !near("ps", at, r.ps, x.ps, pScale) ||
                !same("pinned" + at, r.pinned, x.pinned) || !near("p", at, r.p, x.p, pScale) ||
                !near("netCond", at, r.netCond, x.netCond, sScale))
                return false;
        }
        for (int j = 1; j <= ref_.NL; ++j) {
            const std::string at = " of sub-layer " + std::to_string(j);
            if (!near("flux", at, ref_.flux[j], e.flux[static_cast<std::size_t>(j)], fScale) ||
                !near("stepFlux", at, ref_.stepFlux[j], e.stepFlux[static_cast<std::size_t>(j)], sScale))
                return false;
        }
        return near("flux", " left", ref_.fluxLeft, e.fluxLeft, fScale) &&
               near("flux", " right", ref_.fluxRight, e.fluxRight, fScale) &&
               near("stepFlux", " left", ref_.stepFluxLeft, e.stepFluxLeft, sScale) &&
               near("stepFlux", " right", ref_.stepFluxRight, e.stepFluxRight, sScale) &&
               near("totalNetCond", "", ref_.totalNetCond, e.totalNetCond, sScale);
    }

    bool sameEnd() {
        const RunState& e = *eng_;
        if (!same("NL", ref_.NL, e.subLayerCount) || !same("NI", ref_.NI, e.interfaceCount) ||
            !same("currentInterface", ref_.currentInterface, e.currentInterface) ||
            !same("bounce", ref_.bounce, e.bounce) || !same("verdict", ref_.verdict, e.verdict))
            return false;
        double wiScale = 1e-9;
        for (int i = 1; i <= ref_.NI; ++i) wiScale = std::max(wiScale, ref_.in[i].stored);
        for (int j = 1; j <= ref_.NL; ++j) {
            const reference::SubLayer& r = ref_.sub[j];
            const SubLayer& x = e.subLayers[static_cast<std::size_t>(j)];
            const std::string at = " of sub-layer " + std::to_string(j);
            if (!same("layer" + at, r.layer, x.layer)) return false;
            const Layer& L = k_.c.layers[static_cast<std::size_t>(r.layer)];
            const double wScale = std::max({reference::maximumOf(L), 1.0});
            if (!near("d", at, r.d, x.d, L.DI) || !near("w", at, r.w, x.w, wScale) ||
                !near("R", at, r.R, x.R, 0) || !near("Z", at, r.Z, x.Z, 0))
                return false;
        }
        for (int i = 1; i <= ref_.NI; ++i) {
            const InterfaceState& x = e.interfaces[static_cast<std::size_t>(i)];
            const std::string at = " of interface " + std::to_string(i);
            if (!near("stored", at, ref_.in[i].stored, x.stored, wiScale) ||
                !near("netCond", " after booking" + at, ref_.in[i].netCond, x.netCond, wiScale))
                return false;
        }
        return near("totalW", "", ref_.totalW, e.totalW, 1e-9) &&
               near("totalWi", "", ref_.totalWi, e.totalWi, 1e-9) &&
               near("totalNetCond", " after booking", ref_.totalNetCond, e.totalNetCond, wiScale) &&
               near("dropped", " at interfaces", ref_.droppedAtInterfaces, e.droppedAtInterfaces, wiScale) &&
               near("dropped", " in layers", ref_.droppedInLayers, e.droppedInLayers, wiScale);
    }

    bool sameHistory() {
        where_ = "history";
        for (std::size_t k = 1; k <= history_.size(); ++k) {
            const std::string at = " of step " + std::to_string(k);
            const Totals& t = history_[k - 1];
            if (!near("history", " netCond" + at, t.netCond, eng_->history.netCond[k], 1e-12) ||
                !near("history", " W" + at, t.W, eng_->history.W[k], 1e-9) ||
                !near("history", " Wi" + at, t.Wi, eng_->history.Wi[k], 1e-9))
                return false;
        }
        return true;
    }

    bool near(const char* kind, const std::string& at, double ref, double eng, double scale) {
        if (cmp_.value(kind, ref, eng, scale)) return true;
        fail(kind + at, ref, eng);
        return false;
    }
    bool same(const std::string& what, double ref, double eng) {
        if (ref == eng) return true;
        fail(what, ref, eng);
        return false;
    }
    void fail(const std::string& what, double ref, double eng) {
        char buf[160];
        std::snprintf(buf, sizeof buf, ": reference %.17g, engine %.17g", ref, eng);
        failure_ = k_.name + ", " + where_ + ", " + what + buf;
    }

    struct Totals {
        double netCond, W, Wi;
    };
    const Case& k_;
    Comparison& cmp_;
    reference::State ref_;
    std::unique_ptr<RunState> eng_;
    std::vector<Totals> history_;
    std::string where_, failure_;
    int pass_ = 0;
    int stoppedAt_ = 0;
};

// The published figures: k 0.80368578 W/m2K, the interface temperatures and
// condensation on both faces of the mortar and nowhere else. The published
// 31.3975 g/m2 in 30 days rests on delta0 = 2.0e-10 kg/(m s Pa) and another
// saturation formula; the factor 5.4e9 here is delta0 = 1.85e-10, which alone
// gives 29.07 g/m2, and the saturation pressures here lie a little higher at
// the mortar's faces, which ends at 29.22 g/m2.
TEST(PublishedWall, ReferenceGivesThePublishedProfile) {
    const Case k = reference::publishedCase();
    // the published R_T 1.24426738 and k 0.80368578 are rounded in the 8th digit
    EXPECT_NEAR(k.c.RT, 1.24426738, 2e-8);
    EXPECT_NEAR(1 / k.c.RT, 0.80368578, 1e-8);
    reference::State s;
    reference::runPass(
        s, k.c, k.b, false,
        [&](int, const reference::State& st) {
            const double t[] = {5.4822, 7.4703, 7.7644, 17.4086, 18.2213, 18.4328};
            for (int i = 1; i <= 6; ++i) EXPECT_NEAR(st.in[i].theta, t[i - 1], 5e-5) << i;
            for (int i = 1; i <= 6; ++i) {
                const bool mortar = i == 2 || i == 3;
                EXPECT_EQ(st.in[i].netCond > 0, mortar) << i;
                if (!mortar) {
                    EXPECT_EQ(st.in[i].netCond, 0) << i;
                }
            }
            EXPECT_GT(st.totalNetCond, 0.0291);
            EXPECT_LT(st.totalNetCond, 0.0294);
            EXPECT_NEAR(st.totalNetCond, 0.0292175, 5e-7);
        },
        [](int, const reference::State&) {});
    EXPECT_NEAR(s.totalWi, 0.0292175, 5e-7);
    EXPECT_EQ(s.verdict, 2);
}

// Each named wall reaches what it was built for; the random walls together
// reach every branch of the step rules, so that agreement on them means
// agreement on every rule. One choice is out of reach and not counted: at
// equal air temperatures every interface has the same saturation pressure,
// so an interface between two storing layers never condenses and never
// dries with both neighbours wet; the side chosen for equal temperatures
// in those two cases cannot show.
TEST(EngineDifferential, EveryRuleBranchIsReached) {
    struct Aim {
        const char* wall;
        std::vector<reference::Branch> branches;
    };
    using namespace reference;
    const std::vector<Aim> aims = {
        {"published wall", {kTangentPinned, kPhase1Store, kVerdict2}},
        {"storing layers on either side of a plane",
         {kPhase2BothColderLeft, kWetPartialFill, kCutLeftShiftsCurrent, kDryCut}},
        {"wet layer drying both ways", {kPhase3Left, kPhase3Right, kDryStaysWet, kDryCut}},
        {"neighbouring storing layers levelling", {kLevelling}},
        {"pass-on and bounce at a vapour barrier",
         {kWetPassOnFill, kWetPassOnForward, kWetBounce, kWetBlockedStore}},
        {"wet layer at the dew point", {kBelowThreshold, kPinnedByWetLayer}},
        {"tie of equal angles", {kTangentTieLeftWins}},
    };
    std::array<long, kBranchCount> all{};
    for (const Case& k : namedCases()) {
        State s;
        runReference(k, s);
        for (const Aim& a : aims) {
            if (k.name != a.wall) continue;
            for (Branch b : a.branches) EXPECT_GT(s.hits[b], 0) << k.name << ": " << branchName(b);
        }
        if (k.name == "no condensation" || k.name == "plain run without condensation") {
            EXPECT_EQ(s.verdict, 0) << k.name;
            EXPECT_EQ(s.totalW + s.totalWi, 0) << k.name;
        }
        for (int b = 0; b < kBranchCount; ++b) all[b] += s.hits[b];
    }
    int stops = 0;
    for (int n = 0; n < kRandomCases; ++n) {
        State s;
        if (runReference(randomCase(kFirstSeed + n), s)) ++stops;
        for (int b = 0; b < kBranchCount; ++b) all[b] += s.hits[b];
    }
    for (int b = 0; b < kBranchCount; ++b) {
        EXPECT_GT(all[b], 0) << branchName(b);
        std::printf("%-45s %ld\n", branchName(b), all[b]);
    }
    std::printf("too much layers: %d of %d random walls\n", stops, kRandomCases);
}

// Runs every case in lockstep; each disagreement is one failure naming the
// case, the step and the first value that differs.
void compareCases(const std::vector<Case>& cases, const char* title) {
    Comparison cmp;
    int stops = 0;
    for (const Case& k : cases) {
        Lockstep run(k, cmp);
        const std::string failure = run.run();
        EXPECT_EQ(failure, "");
        if (run.stoppedAt() > 0) ++stops;
    }
    std::printf("%s: %zu walls, %d stopped by too much layers\n", title, cases.size(), stops);
    cmp.print();
}

TEST(EngineDifferential, NamedWallsAgreeStepByStep) {
    compareCases(reference::namedCases(), "named walls");
}

TEST(EngineDifferential, RandomWallsAgreeStepByStep) {
    std::vector<Case> cases;
    for (int n = 0; n < kRandomCases; ++n) cases.push_back(reference::randomCase(kFirstSeed + n));
    compareCases(cases, "random walls");
}

} // namespace
} // namespace vaprix
