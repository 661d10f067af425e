// A project saved and read back gives the same run: every text report of the
// delivered examples, and of one with values entered finer than the files'
// columns (a 0.15 mm foil, a surface resistance 0.13, months of 365/12 days),
// byte for byte before and after the save.
#include "run_fixture.h"

#include <gtest/gtest.h>

namespace vaprix::test {
namespace {

// Reports 1, 2, 3, 4 and 7 on the printer, every step's profile and moisture.
std::string reports(const Project& project) {
    RunFixture f(project);
    f.settings.OutputInterval = 1;
    f.select(0, bit(1) | bit(2) | bit(3) | bit(4) | bit(7));
    RunDriver driver(f.context);
    EXPECT_EQ(driver.startRun().end, RunEnd::Completed);
    return f.printer.bytes;
}

Project savedAndReadBack(const Project& project) {
    EXPECT_EQ(writeConstruction("", "SAVED.WAL", project.construction), SaveResult::Saved);
    EXPECT_EQ(writeBoundaryConditions("", "SAVED.BOC", project.boundary), SaveResult::Saved);
    Project back = project;
    readConstruction("", "SAVED.WAL", back.construction);
    recomputeAfterLoad(back.construction);
    readBoundaryConditions("", "SAVED.BOC", back.boundary);
    recomputeHumidityAfterLoad(back.boundary);
    return back;
}

// The demo wall with a vapour retarder foil behind the plaster, the inner
// surface given by its resistance, and months of equal length, as the
// editors take them when typed.
Project entryFinerThanTheColumns() {
    Project project = exampleProject("demo", "VAPRWORK");
    Construction& c = project.construction;
    c.N = 5;
    c.layerNames[5] = "VR foil";
    Layer& foil = c.layers[5];
    foil = Layer{};
    foil.DI = 0.00015;
    foil.LA = 0.2;
    foil.MU = 10000;
    foil.CP = 0;
    foil.RE = foil.DI / foil.LA;
    foil.MD = foil.DI * foil.MU;
    foil.Z = kVapourFactor * foil.MD;
    c.right.Rs = 0.13;
    c.right.alpha = 1 / c.right.Rs;
    c.interfaceCount = 6;
    recomputeTotals(c);
    for (int p = 1; p <= project.boundary.P; ++p) project.boundary.periods[p].D = 365.0 / 12;
    return project;
}

// Values at the bounds the editors take, wider than their columns, negative
// zero and values not given, each as an editor or a file can leave it.
Project valuesAtTheEdges() {
    Project project = entryFinerThanTheColumns();
    Construction& c = project.construction;
    auto set = [&](int i, double d, double la, double mu, double cp, double wc, double wm, double wa) {
        Layer& l = c.layers[i];
        l.DI = d, l.LA = la, l.MU = mu, l.CP = cp, l.WC = wc, l.WM = wm, l.WA = wa;
        l.RE = d / la, l.MD = d * mu, l.Z = kVapourFactor * l.MD;
    };
    set(1, 0.115, 0.96, 12345.678, 0, NOT_GIVEN, NOT_GIVEN, NOT_GIVEN);
    set(2, 1e-7, 0.0001, 1e24, 0, NOT_GIVEN, NOT_GIVEN, NOT_GIVEN);
    set(3, 0.0123456789, 0.123456789, 7.77777, 1, 1e-12, 999.9, -0.0);
    set(4, 99.9, 999.9, 0.1, 1, 40.05, 160.123456, 12.345678);
    c.left.alpha = 0.001, c.left.Rs = 1 / c.left.alpha, c.left.MD = 1e-12, c.left.Z = kVapourFactor * 1e-12;
    c.right.MD = 0.00123456789, c.right.Z = kVapourFactor * c.right.MD;
    recomputeTotals(c);
    BoundaryConditions& b = project.boundary;
    b.periods[1].t1 = b.periods[1].t2 = -0.0;
    b.periods[2] = {"Bounds", 1e-12, -50.1, 0, 80.1, 49631.8260048057, 0, 0};
    b.periods[3].D = 9999.99, b.periods[4].D = 12345.678 / 2;
    b.periods[5].p1 = 1e-7, b.periods[6].p2 = 12345.678;
    recomputeHumidityAfterLoad(b);
    return project;
}

TEST(SaveRoundTrip, EveryReportIsTheSameAfterASave) {
    struct Case { const char* what; Project project; };
    const Case cases[] = {
        {"demo", exampleProject("demo", "VAPRWORK")},
        {"flat roof", exampleProject("flat-roof", "FLATROOF")},
        {"capillary wall", exampleProject("capillary-wall", "CAPWALL")},
        {"values finer than the columns", entryFinerThanTheColumns()},
        {"values at the edges", valuesAtTheEdges()},
    };
    for (const Case& c : cases) {
        TempDir temp;
        const std::string before = reports(c.project);
        ASSERT_GT(before.size(), 10000u) << c.what;
        EXPECT_TRUE(before == reports(savedAndReadBack(c.project))) << c.what;
    }
    // the foil keeps its sd through the file
    TempDir temp;
    const Project back = savedAndReadBack(entryFinerThanTheColumns());
    EXPECT_EQ(back.construction.layers[5].MD, 0.00015 * 10000);
}

} // namespace
} // namespace vaprix::test
