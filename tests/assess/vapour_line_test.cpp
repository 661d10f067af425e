// The tangent construction itself: the line never lies above saturation,
// bends only where it touches it (convex towards the inside), and passes
// through the points held at saturation.
#include "assess/vapour_line.h"
#include "assess_fixture.h"

#include <gtest/gtest.h>

namespace vaprix::test {
namespace {

// Between two points the line must pass through, the slope over sd grows
// outwards and changes only where the line touches saturation.
void expectTaut(const GlaserProfile& profile, const std::vector<char>& pinned, const std::string& what) {
    const auto& pts = profile.points;
    auto held = [&](std::size_t i) { return i < pinned.size() && pinned[i]; };
    bool first = true;
    double lastSlope = 0;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        EXPECT_LE(pts[i].p, pts[i].psat + 1e-9) << what << " point " << i;
        if (held(i)) {
            EXPECT_DOUBLE_EQ(pts[i].p, pts[i].psat) << what << " pinned " << i;
        }
        if (i == 0 || !(pts[i].sd > pts[i - 1].sd)) continue;
        const double slope = (pts[i].p - pts[i - 1].p) / (pts[i].sd - pts[i - 1].sd);
        if (!first && !held(i - 1)) {
            const double tolerance = 1e-6 * std::abs(slope) + 1e-9;
            EXPECT_GE(slope, lastSlope - tolerance) << what << " point " << i;
            if (!pts[i - 1].wet) {
                EXPECT_NEAR(slope, lastSlope, tolerance) << what << " bends off saturation at " << i - 1;
            }
        }
        first = false;
        lastSlope = slope;
    }
    EXPECT_EQ(pts.front().p, std::min(profile.pInside, pts.front().psat)) << what;
    EXPECT_EQ(pts.back().p, std::min(profile.pOutside, pts.back().psat)) << what;
}

TEST(VapourLine, IsTheTautLineUnderSaturation) {
    const BlockMethodData& din = *standards().blockMethod();
    const ProfileClimate winter{"condensation period", 90, 20, 1168, -5, 321};
    const std::vector<std::vector<LayerSpec>> walls = {
        {{"Plaster", 0.015, 0.7, 10}, {"MW", 0.1, 0.04, 1}, {"Foil", 0.001, 0.2, 1000}, {"MW", 0.1, 0.04, 1},
         {"Render", 0.02, 0.87, 500}},
        {{"In", 0.02, 0.5, 1}, {"Core", 0.1, 0.3, 5}, {"Out", 0.02, 0.5, 20}},
        {{"Concrete", 0.2, 2.1, 80}},
    };
    for (std::size_t w = 0; w < walls.size(); ++w) {
        const Project p = wall(walls[w]);
        const Element e = elementOf(p.construction, 2);
        const GlaserProfile points = profilePoints(e, din.Rsi, din.Rse, din.saturation, winter);
        expectTaut(drawVapourLine(points, {}).profile, {}, "wall " + std::to_string(w));
        // held at saturation in the middle of every layer
        std::vector<char> pinned(points.points.size(), 0);
        for (std::size_t i = kSlicesPerLayer / 2; i < pinned.size(); i += kSlicesPerLayer) pinned[i] = 1;
        const VapourLine held = drawVapourLine(points, pinned);
        expectTaut(held.profile, pinned, "wall " + std::to_string(w) + " pinned");
        for (std::size_t i = 0; i < pinned.size(); ++i) {
            if (pinned[i]) {
                EXPECT_TRUE(held.profile.points[i].wet) << i;
            }
        }
    }
}

// The line bridges the bend of the saturation law at 0 C by a Pa or so; the
// zone on both sides of it is one zone.
TEST(VapourLine, AZoneThroughZeroDegreesIsOneZone) {
    const BlockMethodData& din = *standards().blockMethod();
    const Project p = wall({{"In", 0.02, 0.5, 1}, {"Core", 0.1, 0.3, 5}, {"Out", 0.02, 0.5, 20}});
    const VapourLine line = drawVapourLine(
        profilePoints(elementOf(p.construction, 2), din.Rsi, din.Rse, din.saturation, {"", 90, 20, 1168, -5, 321}), {});
    ASSERT_EQ(line.profile.places.size(), 1u);
    const GlaserPlace& zone = line.profile.places[0];
    EXPECT_TRUE(zone.zone());
    EXPECT_GT(line.profile.points[zone.first].theta, 0);
    EXPECT_LT(line.profile.points[zone.last].theta, 0);
    int dry = 0;
    for (int i = zone.first; i <= zone.last; ++i) dry += line.profile.points[i].p < line.profile.points[i].psat - 1e-9;
    EXPECT_GT(dry, 0) << "the bridge itself";
}

} // namespace
} // namespace vaprix::test
