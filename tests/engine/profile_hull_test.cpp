// The condensation planes of a dry construction found another way: the
// vapour-pressure line that may not rise above saturation is the lower
// convex hull of the saturation points in the resistance co-ordinate, from
// the air on side 1 to the air on side 2. Compared with the engine's first
// step over seeded random walls and climates.
#include "engine_fixtures.h"

#include "model/saturation.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace vaprix {
namespace {

struct Point { double z, p; };

// cross product of (b - a) and (c - a); > 0 when c lies to the left of a->b
double cross(const Point& a, const Point& b, const Point& c) {
    return (b.z - a.z) * (c.p - a.p) - (b.p - a.p) * (c.z - a.z);
}

// Indices of the lower hull, left to right (monotone chain).
std::vector<int> lowerHull(const std::vector<Point>& pts) {
    std::vector<int> hull;
    for (int k = 0; k < static_cast<int>(pts.size()); ++k) {
        while (hull.size() >= 2 &&
               cross(pts[hull[hull.size() - 2]], pts[hull.back()], pts[k]) <= 0)
            hull.pop_back();
        hull.push_back(k);
    }
    return hull;
}

TEST(ProfileHull, CondensationPlanesAgreeWithTheLowerHullOfSaturation) {
    std::mt19937_64 random(20261223);
    auto uniform = [&](double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(random);
    };
    int withPlanes = 0;
    int withTwoOrMore = 0;
    for (int n = 0; n < 500; ++n) {
        const int N = 1 + static_cast<int>(random() % 8);
        std::vector<test::LayerValues> layers;
        for (int l = 0; l < N; ++l)
            layers.push_back({uniform(0.005, 0.3), uniform(0.03, 2), uniform(1, 200)});
        const Construction c = test::makeConstruction(
            layers, {uniform(5, 25), uniform(1e-4, 0.02)}, {uniform(5, 25), uniform(1e-4, 0.02)});
        double cold = uniform(-15, 10);
        double warm = uniform(15, 25);
        double pCold = uniform(0.6, 0.95) * saturationPressure(cold);
        double pWarm = uniform(0.4, 0.8) * saturationPressure(warm);
        const bool coldLeft = random() % 2 == 0;
        const Period period = coldLeft ? test::makePeriod(30, cold, pCold, warm, pWarm)
                                       : test::makePeriod(30, warm, pWarm, cold, pCold);
        RunState s = test::startPass(c, period, 3);
        stepProfile(s);

        // the saturation points and the two airs in the resistance co-ordinate
        const int NI = N + 1;
        std::vector<Point> pts;
        double z = 0;
        double R = 1 / c.left.alpha;
        pts.push_back({0, period.p1});
        z += kVapourFactor * c.left.MD;
        for (int i = 1; i <= NI; ++i) {
            if (i > 1) {
                z += kVapourFactor * layers[i - 2].d * layers[i - 2].mu;
                R += layers[i - 2].d / layers[i - 2].lambda;
            }
            const double theta = period.t1 + (period.t2 - period.t1) * R / c.RT;
            pts.push_back({z, saturationPressure(theta)});
        }
        z += kVapourFactor * c.right.MD;
        pts.push_back({z, period.p2});

        const std::vector<int> hull = lowerHull(pts);
        std::vector<bool> plane(NI + 2, false);
        for (std::size_t h = 1; h + 1 < hull.size(); ++h) plane[hull[h]] = true;
        const double dt = 10 * kSecondsPerDay;
        double total = 0;
        for (std::size_t h = 0; h + 1 < hull.size(); ++h) {
            const Point& a = pts[hull[h]];
            const Point& b = pts[hull[h + 1]];
            const double slope = (b.p - a.p) / (b.z - a.z);
            for (int k = hull[h] + 1; k < hull[h + 1]; ++k) {
                const double p = a.p + slope * (pts[k].z - a.z);
                EXPECT_NEAR(s.interfaces[k].p, p, 1e-9 * p) << "wall " << n << " interface " << k;
            }
            if (h + 2 < hull.size()) {
                const Point& next = pts[hull[h + 2]];
                const double out = (next.p - b.p) / (next.z - b.z);
                const int k = hull[h + 1];
                const double expected = (out - slope) * dt;
                // a difference of two fluxes: judged against the fluxes
                const double tolerance = 1e-9 * (std::abs(out) + std::abs(slope)) * dt;
                EXPECT_NEAR(s.interfaces[k].netCond, expected, tolerance)
                    << "wall " << n << " interface " << k;
                total += expected;
            }
        }
        int planes = 0;
        for (int i = 1; i <= NI; ++i) {
            EXPECT_EQ(s.interfaces[i].pinned, plane[i]) << "wall " << n << " interface " << i;
            if (!plane[i]) {
                EXPECT_EQ(s.interfaces[i].netCond, 0) << "wall " << n << " interface " << i;
            }
            planes += plane[i];
        }
        EXPECT_NEAR(s.totalNetCond, total, 1e-9 * total + 1e-12) << "wall " << n;
        withPlanes += planes > 0;
        withTwoOrMore += planes > 1;
    }
    // the sample covers walls with one plane, with several, and with none
    EXPECT_GT(withPlanes, 100);
    EXPECT_GT(withTwoOrMore, 20);
    EXPECT_LT(withPlanes, 480);
}

} // namespace
} // namespace vaprix
