#pragma once
// Walls and climates for the differential test: named walls that each aim at
// one piece of the step rules, and seeded random constructions and climates.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "model/derive.h"
#include "model/saturation.h"
#include "model/types.h"

namespace vaprix::reference {

struct Case {
    std::string name;
    Construction c;
    BoundaryConditions b;
    bool plainRun = false;
};

struct LayerRow {
    double d, lambda, mu;
    double cp = 0, wc = NOT_GIVEN, wm = NOT_GIVEN, wa = NOT_GIVEN;
};

struct PeriodRow {
    double days, t1, phi1, t2, phi2;  // phi in %
};

inline Construction makeWall(const std::vector<LayerRow>& layers, double alphaLeft,
                             double mdLeft, double alphaRight, double mdRight) {
    Construction c;
    c.N = static_cast<int>(layers.size());
    for (int j = 1; j <= c.N; ++j) {
        const LayerRow& s = layers[static_cast<std::size_t>(j - 1)];
        Layer& L = c.layers[static_cast<std::size_t>(j)];
        L.DI = s.d;
        L.LA = s.lambda;
        L.MU = s.mu;
        L.CP = s.cp;
        L.WC = s.wc;
        L.WM = s.wm;
        L.WA = s.wa;
    }
    c.left.alpha = alphaLeft;
    c.left.MD = mdLeft;
    c.right.alpha = alphaRight;
    c.right.MD = mdRight;
    recomputeAfterLoad(c);
    return c;
}

inline BoundaryConditions makeClimate(int years, int steps, const std::vector<PeriodRow>& ps) {
    BoundaryConditions b;
    b.NC = years;
    b.NS = steps;
    b.P = static_cast<int>(ps.size());
    for (int p = 1; p <= b.P; ++p) {
        const PeriodRow& s = ps[static_cast<std::size_t>(p - 1)];
        Period& P = b.periods[static_cast<std::size_t>(p)];
        P.D = s.days;
        P.t1 = s.t1;
        P.t2 = s.t2;
        P.p1 = s.phi1 / 100 * saturationPressure(s.t1);
        P.p2 = s.phi2 / 100 * saturationPressure(s.t2);
    }
    recomputeHumidityAfterLoad(b);
    return b;
}

// A published wall, outside (side 1) to inside: brick, lightweight mortar,
// EPS, hollow brick, gypsum plaster; lambda = d / R of the published R.
inline Construction publishedWall() {
    return makeWall({{0.11, 0.11 / 0.16491754, 10},
                     {0.01, 0.01 / 0.02439024, 10},
                     {0.03, 0.03 / 0.80, 20},
                     {0.03, 0.03 / 0.06741573, 10},
                     {0.01, 0.01 / 0.01754386, 6}},
                    25, 0.0001, 1 / 0.13, 0.0001);
}

// a year of twelve months: cold outside in winter, warm and humid inside
inline std::vector<PeriodRow> monthsOfYear(double insidePhi) {
    std::vector<PeriodRow> m;
    const double pi = std::atan(1.0) * 4;
    for (int k = 0; k < 12; ++k) {
        const double outside = 9 - 11 * std::cos(2 * pi * (k + 0.5) / 12);
        m.push_back({30.5, outside, 85, 20, insidePhi});
    }
    return m;
}

inline Case publishedCase() {
    return {"published wall", publishedWall(),
            makeClimate(1, 1, {{30, 5, 96, 20, 55}}), false};
}

// Equal angles: the left surface film and layer 1 have the same vapour
// resistance, so the resistance to interface 2 is exactly twice that to
// interface 1, and the left air is set so that interface 2 lies exactly twice
// as far below it as interface 1. Both exceed saturation; the left one wins.
inline Case tieCase() {
    const double md = 0.01 * 10;
    Construction c = makeWall({{0.01, 0.2, 10}, {0.2, 0.1, 15}, {0.05, 0.2, 20}}, 8, md, 8, 0.01);
    BoundaryConditions b = makeClimate(1, 1, {{1, 20, 90, -5, 80}});
    const double dT = b.periods[1].t2 - b.periods[1].t1;
    const double Rc1 = c.left.Rs;
    const double Rc2 = Rc1 + c.layers[1].RE;
    const double ps1 = saturationPressure(dT * Rc1 / c.RT + b.periods[1].t1);
    const double ps2 = saturationPressure(dT * Rc2 / c.RT + b.periods[1].t1);
    b.periods[1].p1 = 2 * ps1 - ps2;
    return {"tie of equal angles", c, b, false};
}

inline std::vector<Case> namedCases() {
    std::vector<Case> cases;
    cases.push_back(publishedCase());

    // the published wall over a year with dry inside air: nothing condenses
    cases.push_back({"no condensation", publishedWall(),
                     makeClimate(2, 2, monthsOfYear(30)), false});

    // a wall with storing and initially wet layers run as the plain
    // diffusion run: CP and WA cleared, nothing stored, nothing condenses
    {
        Construction c = makeWall({{0.02, 0.8, 15, 1, 20, 200, 150},
                                   {0.24, 0.6, 8, 1, 30, 250, 80},
                                   {0.0125, 0.25, 8, 1, 10, 300, 0}},
                                  25, 0.0001, 8, 0.0001);
        for (int j = 1; j <= c.N; ++j) {
            c.layers[static_cast<std::size_t>(j)].CP = 0;
            c.layers[static_cast<std::size_t>(j)].WA = 0;
        }
        cases.push_back({"plain run without condensation", c,
                         makeClimate(1, 3, monthsOfYear(35)), true});
    }

    // render and brick both store; the plane between them sends its water to
    // the colder side, the render, whose wet zone grows towards side 1
    cases.push_back({"storing layers on either side of a plane",
                     makeWall({{0.02, 0.8, 60, 1, 20, 200},
                               {0.20, 0.6, 5, 1, 30, 250, 0},
                               {0.10, 0.04, 1},
                               {0.0125, 0.25, 8, 1, 10, 300, 0}},
                              25, 0.0001, 8, 0.0001),
                     makeClimate(2, 4, monthsOfYear(65)), false});

    // a wet brick between two plasters dries through both faces at equal
    // air temperatures; its wet zone shrinks from both sides
    cases.push_back({"wet layer drying both ways",
                     makeWall({{0.01, 0.7, 5},
                               {0.24, 0.6, 8, 1, 40, 200, 120},
                               {0.015, 0.7, 5}},
                              8, 0.0001, 8, 0.0001),
                     makeClimate(1, 6, {{30, 20, 40, 20, 40}, {30, 20, 45, 20, 35},
                                        {60, 18, 50, 18, 50}, {90, 22, 30, 22, 30}}),
                     false});

    // three neighbouring storing layers, one above its critical content
    cases.push_back({"neighbouring storing layers levelling",
                     makeWall({{0.02, 0.8, 20},
                               {0.1, 0.6, 10, 1, 30, 130, 60},
                               {0.1, 0.6, 10, 1, 30, 130, 20},
                               {0.05, 0.3, 6, 1, 15, 100, 0},
                               {0.015, 0.7, 8}},
                              25, 0.0001, 8, 0.0001),
                     makeClimate(1, 2, {{10, 15, 50, 15, 50}, {20, 0, 80, 20, 55}}), false});

    // a vapour barrier on the cold side: condensate in front of it fills two
    // thin storing layers, passes on, is turned back by the mineral wool once
    // and is then stored beyond WC
    cases.push_back({"pass-on and bounce at a vapour barrier",
                     makeWall({{0.001, 0.2, 100000},
                               {0.01, 0.5, 5, 1, 5, 300, 0},
                               {0.01, 0.5, 5, 1, 5, 300, 0},
                               {0.10, 0.04, 1},
                               {0.015, 0.7, 8}},
                              25, 0.0001, 8, 0.0001),
                     makeClimate(1, 3, {{30, -10, 80, 20, 60}, {30, -5, 80, 20, 60},
                                        {60, 15, 70, 20, 50}}),
                     false});

    // a wet layer at the dew point of the air on both sides: the faces are
    // pinned and their net condensation falls below 1e-9 kg/m2 per day
    {
        Construction c = makeWall({{0.1, 0.5, 10, 1, 20, 100, 10}}, 8, 0.01, 8, 0.01);
        BoundaryConditions b = makeClimate(1, 1, {{1, 10, 100, 10, 100}});
        const double ps = saturationPressure(10);
        b.periods[1].p1 = ps - 1e-7;
        b.periods[1].p2 = ps - 1e-7;
        cases.push_back({"wet layer at the dew point", c, b, false});
    }

    cases.push_back(tieCase());

    // 3 years of 12 months of 60 steps: 2160 steps, of which the history
    // keeps the first 2000
    cases.push_back({"run longer than the history",
                     makeWall({{0.02, 0.8, 60, 1, 20, 200},
                               {0.10, 0.04, 1},
                               {0.0125, 0.25, 8, 1, 10, 300, 0}},
                              25, 0.0001, 8, 0.0001),
                     makeClimate(3, 60, monthsOfYear(65)), false});

    // no vapour resistance in a layer and in both surface films
    cases.push_back({"zero vapour resistances",
                     makeWall({{0.1, 0.5, 10, 1, 20, 100, 0},
                               {0.05, 0.04, 0},
                               {0.1, 0.5, 30, 1, 20, 100, 0},
                               {0.02, 0.7, 0}},
                              25, 0, 8, 0),
                     makeClimate(1, 4, {{30, -5, 90, 20, 60}, {30, 20, 60, 20, 40}}), false});
    return cases;
}

} // namespace vaprix::reference

namespace vaprix::reference {

// Seeded draws that come out the same with every standard library.
class Draw {
public:
    explicit Draw(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double uniform(double lo, double hi) {
        return lo + (hi - lo) * static_cast<double>(next() >> 11) * 0x1.0p-53;
    }
    int integer(int lo, int hi) {
        return lo + static_cast<int>(next() % static_cast<std::uint64_t>(hi - lo + 1));
    }
    bool chance(double p) { return uniform(0, 1) < p; }

private:
    std::uint64_t state_;
};

// One random construction and climate. Storing layers come often and in
// runs, some without WC or WM, some wet from the start; climates swing
// between winter and summer, sometimes with equal air temperatures.
inline Case randomCase(std::uint64_t seed) {
    Draw r(seed);
    std::vector<LayerRow> layers;
    const int n = r.chance(0.15) ? r.integer(7, 12) : r.integer(1, 6);
    for (int j = 0; j < n; ++j) {
        LayerRow L{r.uniform(0.005, 0.25), r.uniform(0.03, 2.5), r.uniform(1, 80)};
        if (r.chance(0.12)) L.mu = r.uniform(1000, 200000);  // a vapour barrier
        if (r.chance(0.03)) L.mu = 0;                        // no vapour resistance
        if (r.chance(0.5)) {
            L.cp = 1;
            const double u = r.uniform(0, 1);
            L.wc = u < 0.08 ? NOT_GIVEN : u < 0.14 ? 0.0 : r.uniform(1, 150);
            const double v = r.uniform(0, 1);
            const double base = L.wc > 0 ? L.wc : 0.0;
            L.wm = v < 0.1 ? NOT_GIVEN : v < 0.15 ? base : base + r.uniform(5, 300);
            const double a = r.uniform(0, 1);
            L.wa = a < 0.4 ? NOT_GIVEN : a < 0.6 ? 0.0 : r.uniform(0, 1.5) * (base + 20);
        } else if (r.chance(0.15)) {
            L.wa = r.uniform(0, 100);  // a file may carry it for a non-storing layer
        }
        layers.push_back(L);
    }
    auto film = [&r] {
        const double u = r.uniform(0, 1);
        return u < 0.03 ? 0.0 : u < 0.06 ? 1e-12 : u < 0.15 ? r.uniform(1e-9, 1e-6) : r.uniform(1e-4, 0.03);
    };
    const double mdLeft = film();
    const double mdRight = film();
    Construction c = makeWall(layers, r.uniform(5, 25), mdLeft, r.uniform(5, 25), mdRight);

    std::vector<PeriodRow> periods;
    const int P = r.integer(1, 12);
    const bool equalAir = r.chance(0.15);
    const double phase = r.uniform(0, 6.3);
    for (int p = 0; p < P; ++p) {
        const double season = std::cos(phase + 6.2832 * p / P);
        const double t1 = 8 - 14 * season + r.uniform(-3, 3);
        const double t2 = equalAir ? t1 : r.uniform(15, 24);
        double phi1 = r.uniform(40, 100), phi2 = r.uniform(25, 75);
        if (r.chance(0.1)) phi1 = 100;
        if (r.chance(0.04)) phi1 = r.uniform(100, 106);  // a file may hold air above saturation
        const bool swap = r.chance(0.3);
        periods.push_back(swap ? PeriodRow{r.uniform(0.2, 31), t2, phi2, t1, phi1}
                               : PeriodRow{r.uniform(0.2, 31), t1, phi1, t2, phi2});
    }
    Case k{"random " + std::to_string(seed), c,
           makeClimate(r.integer(1, 3), r.integer(1, 8), periods), r.chance(0.1)};
    if (k.plainRun) {
        for (int j = 1; j <= k.c.N; ++j) {
            k.c.layers[static_cast<std::size_t>(j)].CP = 0;
            k.c.layers[static_cast<std::size_t>(j)].WA = 0;
        }
    }
    return k;
}

} // namespace vaprix::reference
