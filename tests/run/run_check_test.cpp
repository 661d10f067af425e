// The run check refuses, before any output, every entered value the editors
// would refuse and every derived value that is not finite, naming the place;
// and whatever it lets through runs to a summary without NaN or infinity.
#include "run/run_check.h"
#include "model/derive.h"
#include "model/saturation.h"
#include "run_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <cctype>

namespace vaprix::test {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Layers and periods are counted from 1, as in the messages. References are returned so that the
// cases change the project in place.
Layer& layer(Project& p, int i) { return p.construction.layers[i]; }
Period& period(Project& p, int i) { return p.boundary.periods[i]; }

// The lambdas of the table capture nothing, so they convert to plain function pointers, and each
// case is just its message and one change.
struct RefusedCase {
    const char* expected;
    void (*spoil)(Project&);
};

// smallProject: layer 1 stores (CP 1), layer 2 does not; surfaces Inside and
// Outside; periods named Month.
const RefusedCase kRefused[] = {
    // not given, as before
    {"Layer 2 (Layer 2): thickness d is not given.", [](Project& p) { layer(p, 2).DI = NOT_GIVEN; }},
    {"Layer 1 (Layer 1): thermal conductivity lambda is not given.", [](Project& p) { layer(p, 1).LA = NOT_GIVEN; }},
    {"Layer 2 (Layer 2): vapour resistance factor mu is not given.", [](Project& p) { layer(p, 2).MU = NOT_GIVEN; }},
    {"Layer 2 (Layer 2): capillary flag CP is not given.", [](Project& p) { layer(p, 2).CP = NOT_GIVEN; }},
    {"Period 2 (Month): duration D is not given.", [](Project& p) { period(p, 2).D = NOT_GIVEN; }},
    {"Period 1 (Month): right vapour pressure is not given.", [](Project& p) { period(p, 1).p2 = NOT_GIVEN; }},
    // beyond the bounds of the layer table
    {"Layer 1 (Layer 1): thickness d 1e+308 is above 99.9.", [](Project& p) { layer(p, 1).DI = 1e308; }},
    {"Layer 2 (Layer 2): thickness d 0 is below 1e-12.", [](Project& p) { layer(p, 2).DI = 0; }},
    {"Layer 1 (Layer 1): thermal conductivity lambda 0 is below 0.0001.", [](Project& p) { layer(p, 1).LA = 0; }},
    {"Layer 1 (Layer 1): thermal conductivity lambda -0.5 is below 0.0001.", [](Project& p) { layer(p, 1).LA = -0.5; }},
    {"Layer 2 (Layer 2): thermal conductivity lambda 9.99989e-321 is below 0.0001.", [](Project& p) { layer(p, 2).LA = 1e-320; }},
    {"Layer 2 (Layer 2): thermal conductivity lambda 1e+15 is above 999.9.", [](Project& p) { layer(p, 2).LA = 1e15; }},
    {"Layer 2 (Layer 2): thermal conductivity lambda 1e-05 is below 0.0001.", [](Project& p) { layer(p, 2).LA = 1e-5; }},
    {"Layer 1 (Layer 1): vapour resistance factor mu 1e+308 is above 1e+24.", [](Project& p) { layer(p, 1).MU = 1e308; }},
    {"Layer 2 (Layer 2): vapour resistance factor mu -5 is below 0.1.", [](Project& p) { layer(p, 2).MU = -5; }},
    {"Layer 2 (Layer 2): thickness d is not a number.", [](Project& p) { layer(p, 2).DI = kNaN; }},
    {"Layer 1 (Layer 1): capillary flag CP 2 is above 1.5.", [](Project& p) { layer(p, 1).CP = 2; }},
    {"Layer 1 (Layer 1): critical moisture content WC -5 is below 1e-12.", [](Project& p) { layer(p, 1).WC = -5; }},
    {"Layer 1 (Layer 1): maximum moisture content WM 0 is below 1e-12.", [](Project& p) { layer(p, 1).WM = 0; }},
    {"Layer 1 (Layer 1): initial moisture content WA 1000 is above 999.9.", [](Project& p) { layer(p, 1).WA = 1000; }},
    // beyond the bounds of the surface table
    {"Left surface (Inside): heat transfer coefficient alpha -1 is below 0.001.", [](Project& p) { p.construction.left.alpha = -1; }},
    {"Right surface (Outside): heat transfer coefficient alpha 0 is below 0.001.", [](Project& p) { p.construction.right.alpha = 0; }},
    {"Left surface (Inside): heat transfer coefficient alpha 9.99989e-321 is below 0.001.", [](Project& p) { p.construction.left.alpha = 1e-320; }},
    {"Right surface (Outside): mu*d 1e+308 is above 1e+24.", [](Project& p) { p.construction.right.MD = 1e308; }},
    {"Left surface (Inside): mu*d is not a number.", [](Project& p) { p.construction.left.MD = kInf; }},
    // beyond the bounds of the boundary-conditions cells
    {"The number of years must be 1 to 999.", [](Project& p) { p.boundary.NC = 0; }},
    {"The number of years must be 1 to 999.", [](Project& p) { p.boundary.NC = 1000; }},
    {"The number of steps per period must be 1 to 999.", [](Project& p) { p.boundary.NS = 0; }},
    {"The number of steps per period must be 1 to 999.", [](Project& p) { p.boundary.NS = 32767; }},
    {"Period 1 (Month): duration D 1e+308 is above 9999.99.", [](Project& p) { period(p, 1).D = 1e308; }},
    {"Period 2 (Month): duration D -31 is below 1e-12.", [](Project& p) { period(p, 2).D = -31; }},
    {"Period 1 (Month): left temperature -300 is below -50.1.", [](Project& p) { period(p, 1).t1 = -300; }},
    {"Period 1 (Month): right temperature 5000 is above 80.1.", [](Project& p) { period(p, 1).t2 = 5000; }},
    {"Period 2 (Month): right vapour pressure -500 is below 0.", [](Project& p) { period(p, 2).p2 = -500; }},
    {"Period 1 (Month): left vapour pressure 1e+06 is above 49631.8.", [](Project& p) { period(p, 1).p1 = 1e6; }},
    // derived values that are not finite
    {"Layer 2 (Layer 2): thermal resistance R is not finite.", [](Project& p) { layer(p, 2).RE = kInf; }},
    {"Left surface (Inside): vapour resistance Z is not finite.", [](Project& p) { p.construction.left.Z = kNaN; }},
    {"The construction: total thermal resistance is not finite.", [](Project& p) { p.construction.RT = kInf; }},
    // the places
    {"The construction has no layers.", [](Project& p) { p.construction.N = 0; }},
    {"The boundary conditions have no periods.", [](Project& p) { p.boundary.P = 0; }},
    {"Left surface (Exterior): mu*d is not given.",
     [](Project& p) { p.construction.left.name = "       Exterior"; p.construction.left.MD = NOT_GIVEN; }},
    {"Layer 2 (^[[2J): thickness d is not given.",
     [](Project& p) { p.construction.layerNames[2] = "\x1b[2J"; layer(p, 2).DI = NOT_GIVEN; }},
};

// Each case begins with a new sound project and spoils it without recomputing the derived values.
// That is why an infinite R or Z set directly is still there when the check looks, and why the
// whole message can be compared: only the spoiled place can be named.
TEST(RunCheck, RefusesEveryValueTheEditorsWouldRefuseBeforeAnyOutput) {
    for (const RefusedCase& c : kRefused) {
        RunFixture f(smallProject(1, 2, 2));
        c.spoil(f.project);
        // 1023 sets the ten lowest bits for both screen and printer, so a run that got past the
        // check would have reports to write and the two empty outputs below mean something.
        f.select(1023, 1023);
        auto driver = std::make_unique<RunDriver>(f.context);
        RunResult result = f.run(*driver);
        EXPECT_EQ(result.end, RunEnd::Refused) << c.expected;
        EXPECT_EQ(result.text, c.expected);
        EXPECT_TRUE(f.printer.bytes.empty()) << c.expected;
        EXPECT_TRUE(f.console.takeWritten().empty()) << c.expected;
    }
}

TEST(RunCheck, LetsThroughWhatTheEditorsTake) {
    // The later cases hold values past their own bounds that come from a quantity the editor does
    // take: mu 0.02 is under 0.1, but it is 0.001 / 0.05, and alpha 1000 is over 999.9, but it is
    // 1 / 0.001. The lambda rounded to 1.500E-05 even gives 0.015 / 0.000015 = 1000 for R, a
    // little over the 999.9 typed, and must still pass.
    const struct { const char* what; void (*change)(Project&); } cases[] = {
        {"as it is", [](Project&) {}},
        {"vapour pressure above saturation", [](Project& p) { period(p, 1).p1 = 1.2 * saturationPressure(period(p, 1).t1); }},
        {"moisture values of a storing layer left out", [](Project& p) { layer(p, 1).WC = layer(p, 1).WM = layer(p, 1).WA = NOT_GIVEN; }},
        {"moisture values of a layer that does not store", [](Project& p) { layer(p, 2).WC = -7; layer(p, 2).WA = 5000; }},
        {"the bounds themselves", [](Project& p) { layer(p, 2).LA = 0.0001; period(p, 1).t1 = 80.1; period(p, 1).D = 9999.99; p.boundary.NS = 999; }},
        // the editor derives lambda from a typed R, mu from mu*d and alpha from
        // Rs without asking them between their own bounds
        {"R 999.9 typed for 15 mm: lambda 1.5e-5", [](Project& p) { layer(p, 2).DI = 0.015; layer(p, 2).LA = 0.015 / 999.9; }},
        {"the same lambda as its file field holds it", [](Project& p) { layer(p, 2).DI = 0.015; layer(p, 2).LA = 1.500E-05; }},
        {"R 1e-6 typed for 10 cm: lambda 1e5", [](Project& p) { layer(p, 1).LA = 0.1 / 1e-6; }},
        {"mu*d 1 mm typed for a 5 cm air layer: mu 0.02", [](Project& p) { layer(p, 2).DI = 0.05; layer(p, 2).MU = 0.001 / 0.05; }},
        {"Rs 0.001 typed: alpha 1000", [](Project& p) { p.construction.right.alpha = 1 / 0.001; }},
    };
    for (const auto& c : cases) {
        Project p = smallProject(1, 2, 2);
        c.change(p);
        // The derived values are brought in line with the change first, so the check sees a
        // project as it is after loading and not one with stale resistances.
        recomputeAfterLoad(p.construction);
        EXPECT_EQ(runRefusal(p), "") << c.what;
    }
    // the plain run stores nothing: a storing layer's moisture values do not count
    Project p = smallProject(1, 2, 2);
    layer(p, 1).WC = -5;
    layer(p, 1).CP = 7;
    // Two values are spoiled here, a WC below its bound and a CP above 1.5, so only the presence
    // of a refusal is tested, not which one comes first. With true as second argument neither may
    // be objected to.
    EXPECT_NE(runRefusal(p), "");
    EXPECT_EQ(runRefusal(p, true), "");
}

// A value drawn across and beyond its bounds: inside, at a bound, or (with
// the given chance) just past a bound, far off, not given or not a number.
struct Draw {
    // A reference, so that all draws advance one generator; a copy would give the same values
    // again and again.
    std::mt19937& rng;
    double wildChance;

    double operator()(double lower, double upper) {
        std::uniform_real_distribution<double> unit(0, 1);
        // unit yields values from 0 up to but not including 1, so a chance of 0.0 never enters
        // this branch.
        if (unit(rng) < wildChance) {
            switch (rng() % 4) {
            // The absolute value makes a negative bound move down as well: -50.1 gives something
            // between -100.2 and -50.1. The 1e-9 takes a bound of 0 below itself, where the
            // product alone would stay 0.
            case 0: return lower - std::abs(lower) * unit(rng) - 1e-9;
            // An upper bound of 99.9 gives 99.9 to 199.8, with the small addition for a draw of
            // exactly 0.
            case 1: return upper * (1 + unit(rng)) + 1e-9;
            case 2: return NOT_GIVEN;
            default: {
                const double wild[] = {0, -1, 1e308, -1e308, 1e-320, kNaN, kInf, 1e30, -1e-30};
                return wild[rng() % std::size(wild)];
            }
            }
        }
        // Each bound itself comes up once in ten draws, because a random value in between would
        // hardly ever hit it. For 1e-12 to 1e24 an even spread would put nearly everything above
        // 1e22, so such ranges are drawn by their logarithm.
        switch (rng() % 10) {
        case 0: return lower;
        case 1: return upper;
        default:
            // spread over the decades when the range spans many
            if (lower > 0 && upper / lower > 1e3)
                return std::exp(std::log(lower) + unit(rng) * (std::log(upper) - std::log(lower)));
            // Ranges that start at 0 or below have no logarithm to draw by, so temperatures from
            // -50.1 to 80.1 and pressures from 0 are spread evenly, as are narrow ranges.
            return lower + unit(rng) * (upper - lower);
        }
    }
};

Project generatedProject(std::mt19937& rng) {
    // half of the projects within the bounds throughout, half with values beyond
    Draw drawn{rng, rng() % 2 ? 0.0 : 0.06};
    // With 3 layers and 2 periods there are at least 4 + 3 * 6 + 2 * 5 = 32 draws. At a chance of
    // 0.06 all of them stay within bounds in about 0.94^32, or 14 of 100 projects, so most
    // projects of the wild half hold at least one value beyond.
    Project p;
    Construction& c = p.construction;
    c.N = 1 + static_cast<int>(rng() % 5);
    // Inside braces the draws are made from left to right. As arguments of an ordinary function
    // call their order would be open, and the same seed could give another project.
    c.left = {"Inside", 0, drawn(0.001, 999.9), 0, drawn(1e-12, 1e24)};
    c.right = {"Outside", 0, drawn(0.001, 999.9), 0, drawn(1e-12, 1e24)};
    for (int i = 1; i <= c.N; ++i) {
        Layer& l = c.layers[i];
        c.layerNames[i] = "Layer";
        l.DI = drawn(1e-12, 99.9);
        l.LA = drawn(0.0001, 999.9);
        l.MU = drawn(0.1, 1e24);
        // A third of the layers store. Of the others one in twenty, a thirtieth of all, gets a CP
        // drawn between 0 and 1.5, so that flags which are neither 0 nor 1 occur too; the rest get
        // 0.
        l.CP = rng() % 3 == 0 ? 1 : rng() % 20 == 0 ? drawn(0, 1.5) : 0;
        l.WC = drawn(1e-12, 999.9);
        l.WM = drawn(1e-12, 999.9);
        l.WA = drawn(0, 999.9);
    }
    // Has to come after the last layer is drawn, as the derived values and totals rest on the
    // drawn ones.
    recomputeAfterLoad(c);
    BoundaryConditions& b = p.boundary;
    b.NC = 1 + static_cast<int>(rng() % 2);
    b.NS = 1 + static_cast<int>(rng() % 3);
    // One project in fifty gets 0 or 1000 steps, the nearest values outside 1 to 999, whatever
    // chance the other draws have.
    if (rng() % 50 == 0) b.NS = rng() % 2 ? 0 : 1000;
    b.P = 1 + static_cast<int>(rng() % 3);
    for (int k = 1; k <= b.P; ++k) {
        Period& q = b.periods[k];
        q.name = "Month";
        q.D = drawn(1e-12, 9999.99);
        q.t1 = drawn(-50.1, 80.1);
        q.t2 = drawn(-50.1, 80.1);
        // The temperature must be drawn before its pressure, whose upper limit is 1.1 times
        // saturation, so that some air is oversaturated. A wild temperature is clamped, and one
        // that is not finite replaced by 20, to keep that limit a usable number; the temperature
        // in the project stays wild.
        q.p1 = drawn(0, 1.1 * saturationPressure(std::isfinite(q.t1) ? std::clamp(q.t1, -50.1, 80.1) : 20));
        q.p2 = drawn(0, 1.1 * saturationPressure(std::isfinite(q.t2) ? std::clamp(q.t2, -50.1, 80.1) : 20));
    }
    recomputeHumidityAfterLoad(b);
    return p;
}

// "nan", "-nan", "inf" as a number of their own, not inside a word
bool hasNonNumber(const std::string& text) {
    // An index past the end counts as no letter, so a word at the very end of the text is still
    // found. The cast is needed because isalpha is undefined for negative char values.
    auto letter = [&](std::size_t i) { return i < text.size() && std::isalpha(static_cast<unsigned char>(text[i])); };
    // Written as i + 3 <= size because size - 3 would wrap around for texts shorter than three
    // characters.
    for (std::size_t i = 0; i + 3 <= text.size(); ++i) {
        auto at = [&](std::size_t k) { return std::tolower(static_cast<unsigned char>(text[i + k])); };
        bool word = (at(0) == 'n' && at(1) == 'a' && at(2) == 'n') || (at(0) == 'i' && at(1) == 'n' && at(2) == 'f');
        // In "Maintenance" the nan follows an e, and in "Information" the inf is followed by an o,
        // so neither counts; in "-nan" the sign before it is no letter, so it does.
        if (word && (i == 0 || !letter(i - 1)) && !letter(i + 3)) return true;
    }
    return false;
}

TEST(RunCheck, GeneratedProjectsAreRefusedOrRunWithoutNonNumbers) {
    // The detector is tried first, since one that found nothing would let each round below pass.
    ASSERT_TRUE(hasNonNumber(" 1.2  -nan  inf"));
    ASSERT_FALSE(hasNonNumber("Maintenance, Information"));
    // A fixed seed makes a failing round come back. The one generator runs through all rounds, so
    // a single round can be repeated only by generating those before it as well.
    std::mt19937 rng(17);
    int refused = 0, completed = 0;
    // short runs (at most 2 years of 3 periods of 3 steps), so that the
    // sanitizer build takes a few seconds for them all
    for (int round = 0; round < 2000; ++round) {
        RunFixture f(generatedProject(rng));
        // Every fourth round, 500 in all, is a plain run, for which the check passes over the
        // moisture values.
        f.settings.RunKind = round % 4 == 0 ? kPlainRun : 0;
        // every text report, on the screen and the printer
        f.select(1 + 2 + 4 + 8 + 64, 1 + 2 + 4 + 8 + 64);
        // With an interval of 1 no step is skipped in the output, so a bad value in any step has a
        // chance to show.
        f.settings.OutputInterval = 1;
        auto driver = std::make_unique<RunDriver>(f.context);
        RunResult result = driver->startRun();
        const std::string screen = f.console.takeWritten();
        switch (result.end) {
        case RunEnd::Refused:
            ++refused;
            // A refusal has to come before the first character of output on either device, for
            // generated values as for the listed ones.
            ASSERT_TRUE(screen.empty() && f.printer.bytes.empty()) << result.text;
            break;
        case RunEnd::Completed:
            ++completed;
            ASSERT_FALSE(hasNonNumber(screen)) << "round " << round << "\n" << screen;
            ASSERT_FALSE(hasNonNumber(f.printer.bytes)) << "round " << round << "\n" << f.printer.bytes;
            break;
        default:
            break;   // too much layers: the run stopped with its text
        }
    }
    // both outcomes are exercised in earnest
    EXPECT_GT(refused, 300);
    // Without these two limits a change to the generator or the check that refused nearly
    // everything, or nothing, would leave the test passing with little tested.
    EXPECT_GT(completed, 300);
}

} // namespace
} // namespace vaprix::test
