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

TEST(SaveRoundTrip, EveryReportIsTheSameAfterASave) {
    struct Case { const char* what; Project project; };
    const Case cases[] = {
        {"demo", exampleProject("demo", "VAPRWORK")},
        {"flat roof", exampleProject("flat-roof", "FLATROOF")},
        {"capillary wall", exampleProject("capillary-wall", "CAPWALL")},
        {"values finer than the columns", entryFinerThanTheColumns()},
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
