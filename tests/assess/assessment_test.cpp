/*
 * Tests the assessments as a whole: which inputs are refused before any method runs, and how the
 * choice of methods and the standards data decide what gets assessed. Both tests start from the
 * demo project as delivered and change a copy, either of its construction or of the standards
 * data. The figures of the block method are not checked here.
 */
#include "assess_fixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace vaprix::test {
namespace {

// An empty refusal means the construction is accepted. The limits themselves are allowed: a
// density of 20000 passes while 25000 does not.
TEST(Assessment, RefusesWhatIsOutOfItsBounds) {
    const struct {
        const char* what;
        void (*change)(Construction&);
        const char* refusal;
    } cases[] = {
        {"nothing set", [](Construction&) {}, ""},
        {"a density within", [](Construction& c) { c.layers[2].RHO = 20000; }, ""},
        {"a density of 0", [](Construction& c) { c.layers[2].RHO = 0; },
         "Layer 2 (Rock wool 035): dry density RHO 0 is below 1."},
        {"a density too high", [](Construction& c) { c.layers[1].RHO = 25000; },
         "Layer 1 (Clinker 2000): dry density RHO 25000 is above 20000."},
        {"a density not a number", [](Construction& c) { c.layers[1].RHO = std::numeric_limits<double>::quiet_NaN(); },
         "Layer 1 (Clinker 2000): dry density RHO is not a number."},
        {"CA 2", [](Construction& c) { c.layers[3].CA = 2; },
         "Layer 3 (Perf brk 1200): absorbing by capillarity CA 2 is neither 0 nor 1."},
        {"IN 3", [](Construction& c) { c.indoorSide = 3; }, "The construction: indoor side IN 3 is neither 1 nor 2."},
    };
    for (const auto& k : cases) {
        // Loaded anew for each case, so that one case's change does not carry over into the next.
        Project p = example("demo", "VAPRWORK");
        k.change(p.construction);
        EXPECT_EQ(assessmentRefusal(p.construction), k.refusal) << k.what;
    }
}

// Only what is chosen is assessed; a method the data hold no row for is
// not applicable, with that reason, and the others go on.
TEST(Assessment, TheChosenMethodsByTheDataTheyHave) {
    const Project demo = example("demo", "VAPRWORK");
    // The three flags choose DIN 4108-3, ISO 13788 and DIN 4108-2, in that order.
    const AssessmentResults some = assessProject(demo, standards(), {false, true, false});
    EXPECT_EQ(some.din4108_3.verdict, Verdict::NotAssessed);
    EXPECT_EQ(some.iso13788.interstitial.verdict, Verdict::CondensationEvaporates);
    EXPECT_EQ(some.din4108_2.verdict, Verdict::NotAssessed);
    EXPECT_EQ(verdictWord(Verdict::NotAssessed), "");

    // A copy, because standards() hands out one shared constant object.
    StandardsData withoutBlock = standards();
    withoutBlock.block.clear();
    const AssessmentResults r = assessProject(demo, withoutBlock, {true, false, true});
    EXPECT_EQ(r.din4108_3.verdict, Verdict::NotApplicable);
    EXPECT_EQ(r.din4108_3.reason, "the standards data hold no row for din4108-3");
    EXPECT_EQ(r.din4108_2.verdict, Verdict::Meets);
}

} // namespace
} // namespace vaprix::test
