/*
 * Checks the minimum thermal protection assessment against figures worked out separately, first
 * for three example projects, then for small constructions given layer by layer. Each case goes
 * through assessMinimumProtection with the same method data, and its verdict is compared together
 * with the surface temperature or the required resistance. The last checks of the second test pick
 * rows of its table again by index, so the order of those rows matters.
 */
#include "assess_fixture.h"

#include <gtest/gtest.h>

namespace vaprix::test {
namespace {

// The pointer is dereferenced untested, so the delivered standards must hold this method.
const MinimumMethodData& din() { return *standards().minimumMethod(); }

TEST(MinimumProtection, TheExamplesGiveTheirIndependentFigures) {
    const struct {
        const char* folder;
        const char* base;
        double thetaSi, fRsi;
    } cases[] = {
        {"demo", "VAPRWORK", 17.96, 0.918},
        {"flat-roof", "FLATROOF", 18.75, 0.950},
        {"capillary-wall", "CAPWALL", 16.32, 0.853},   // heavy: the brick's density alone tells
    };
    for (const auto& k : cases) {
        const MinimumAssessment a = assessMinimumProtection(example(k.folder, k.base), din());
        EXPECT_EQ(a.verdict, Verdict::Meets) << k.folder << ": " << a.reason;
        EXPECT_NEAR(a.thetaSi, k.thetaSi, 0.005) << k.folder;
        EXPECT_NEAR(a.fRsi, k.fRsi, 0.0005) << k.folder;
        // Ties the temperature to the U-value of the same result: 20 C inside, 25 K down to -5 C
        // outside, 0.25 m2K/W at the inner surface. The demo wall's 17.96 C means U is about
        // 0.326.
        EXPECT_NEAR(a.thetaSi, 20 - 25 * 0.25 * a.U, 1e-12) << k.folder;
    }
}

// Which minimum resistance holds: a light element (under 100 kg/m2) needs
// 1.75 m2K/W, a ceiling under an unheated roof space 0.90, any other 1.2;
// where densities are missing only the resistance between the two leaves
// the question open.
TEST(MinimumProtection, TheLightElementsMinimum) {
    // Layers are listed from the inside. The first row has R = 0.0125/0.25 + 0.06/0.04 = 1.55 and
    // weighs 0.0125*900 + 0.06*30 = 13 kg/m2, so it is light. The brick alone weighs 0.24*1800 =
    // 432 kg/m2, whatever the wool adds.
    const struct {
        const char* what;
        std::vector<LayerSpec> layers;
        Verdict verdict;
        // 0 while the question is open; otherwise, without densities, the stricter minimum if R
        // meets even that, the milder one if R misses even that.
        double Rmin;
        ElementKind kind = ElementKind::Wall;
    } cases[] = {
        {"light, R 1.5", {{"Gypsum", 0.0125, 0.25, 8, 0, WoodKind::None, 900}, {"MW", 0.06, 0.04, 1, 0, WoodKind::None, 30}},
         Verdict::DoesNotMeet, 1.75},
        {"heavy, R 1.5", {{"Brick", 0.24, 0.5, 10, 0, WoodKind::None, 1800}, {"MW", 0.04, 0.04, 1, 0, WoodKind::None, 30}},
         Verdict::Meets, 1.2},
        {"heavy from the brick alone", {{"Brick", 0.24, 0.5, 10, 0, WoodKind::None, 1800}, {"MW", 0.04, 0.04, 1}},
         Verdict::Meets, 1.2},
        {"no densities, R 1.5", {{"Gypsum", 0.0125, 0.25, 8}, {"MW", 0.06, 0.04, 1}}, Verdict::InputMissing, 0},
        {"no densities, R 2.05", {{"Gypsum", 0.0125, 0.25, 8}, {"MW", 0.08, 0.04, 1}}, Verdict::Meets, 1.75},
        {"no densities, R 0.55", {{"Gypsum", 0.0125, 0.25, 8}, {"MW", 0.02, 0.04, 1}}, Verdict::DoesNotMeet, 1.2},
        {"bare concrete", {{"Concrete", 0.2, 2.1, 80, 0, WoodKind::None, 2400}}, Verdict::DoesNotMeet, 1.2},
        {"heavy ceiling, R 1.05", {{"Concrete", 0.18, 2.1, 80, 0, WoodKind::None, 2400}, {"MW", 0.038, 0.04, 1}},
         Verdict::Meets, 0.90, ElementKind::Ceiling},
        {"heavy roof, R 1.05", {{"Concrete", 0.18, 2.1, 80, 0, WoodKind::None, 2400}, {"MW", 0.038, 0.04, 1}},
         Verdict::DoesNotMeet, 1.2, ElementKind::RoofSun},
        {"light ceiling, R 1.55", {{"Gypsum", 0.0125, 0.25, 8, 0, WoodKind::None, 900}, {"MW", 0.06, 0.04, 1, 0, WoodKind::None, 30}},
         Verdict::DoesNotMeet, 1.75, ElementKind::Ceiling},
        {"ceiling without densities, R 0.80", {{"Gypsum", 0.0125, 0.25, 8}, {"MW", 0.03, 0.04, 1}},
         Verdict::DoesNotMeet, 0.90, ElementKind::Ceiling},
        {"ceiling without densities, R 1.05", {{"Gypsum", 0.0125, 0.25, 8}, {"MW", 0.04, 0.04, 1}},
         Verdict::InputMissing, 0, ElementKind::Ceiling},
    };
    for (const auto& k : cases) {
        const MinimumAssessment a = assessMinimumProtection(wall(k.layers, 2, k.kind), din());
        EXPECT_EQ(a.verdict, k.verdict) << k.what << ": " << a.reason;
        EXPECT_EQ(a.Rmin, k.Rmin) << k.what;
    }
    const MinimumAssessment open = assessMinimumProtection(wall(cases[3].layers), din());
    EXPECT_EQ(open.reason, "the dry density RHO of layer 2 (Gypsum), layer 1 (MW): R 1.55 m2K/W meets the minimum "
                           "of a heavy element but not that of a light one");
    const MinimumAssessment concrete = assessMinimumProtection(wall(cases[6].layers), din());
    ASSERT_EQ(concrete.criteria.size(), 3u);
    for (const Criterion& c : concrete.criteria) EXPECT_FALSE(c.met) << c.rule;
    // R = 0.2/2.1 = 0.0952, with 0.25 and 0.04 for the surfaces 0.3852, so U = 2.5958 and 20 -
    // 6.25*2.5958 = 3.7763.
    EXPECT_NEAR(concrete.thetaSi, 3.7763, 5e-5);
}

} // namespace
} // namespace vaprix::test
