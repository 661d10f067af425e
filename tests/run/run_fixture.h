#pragma once
// A small project, a run context on the report fixture, and diagrams that
// record what the run asks of them.
#include "run/run_driver.h"
#include "model/boundary_file.h"
#include "model/construction_file.h"
#include "model/derive.h"
#include "reports/report_fixture.h"
#include "support/temp_dir.h"

#include <memory>
#include <tuple>
#include <vector>

namespace vaprix::test {

// A wall of two layers between a warm humid left side and a cold right side.
inline Project smallProject(int years, int periods, int steps) {
    Project project;
    Construction& c = project.construction;
    c.fileName = "WALL.WAL";
    c.N = 2;
    c.interfaceCount = 3;
    const double values[3][4] = {{}, {0.1, 0.5, 10, 1}, {0.2, 0.04, 2, 0}};
    for (int i = 1; i <= 2; ++i) {
        Layer& l = c.layers[i];
        l.DI = values[i][0]; l.LA = values[i][1]; l.MU = values[i][2]; l.CP = values[i][3];
        l.WC = 20; l.WM = 100; l.WA = 5;
        l.RE = l.DI / l.LA; l.MD = l.DI * l.MU; l.Z = kVapourFactor * l.MD;
        c.layerNames[i] = "Layer " + std::to_string(i);
        c.sumR += l.RE; c.sumZ += l.Z; c.sumD += l.DI;
    }
    c.left = {"Inside", kVapourFactor * 0.0014, 8, 1.0 / 8, 0.0014};
    c.right = {"Outside", kVapourFactor * 0.0084, 23, 1.0 / 23, 0.0084};
    c.RT = c.left.Rs + c.sumR + c.right.Rs;
    c.ZT = c.left.Z + c.sumZ + c.right.Z;

    BoundaryConditions& b = project.boundary;
    b.fileName = "WINTER.BOC";
    b.NC = years;
    b.P = periods;
    b.NS = steps;
    for (int p = 1; p <= periods; ++p) b.periods[p] = {"Month", 30, 20, 1400, -5, 350, 60, 87};
    return project;
}

// A delivered example, read as the program reads it at start.
inline Project exampleProject(const std::string& folder, const std::string& base) {
    const std::string dir = TempDir::source("examples/" + folder).string() + "/";
    Project project;
    readConstruction(dir, base + ".WAL", project.construction);
    recomputeAfterLoad(project.construction);
    readBoundaryConditions(dir, base + ".BOC", project.boundary);
    recomputeHumidityAfterLoad(project.boundary);
    return project;
}

// Thirty storing layers, 10 kg/m2 each up to WC: the condensate of the first
// step fills the first layer and part of the second, which needs a 31st
// sub-layer.
inline Project thirtyStoringLayers() {
    Project project = smallProject(1, 1, 5);
    Construction& c = project.construction;
    c.N = 30;
    c.interfaceCount = 31;
    c.sumR = c.sumZ = c.sumD = 0;
    for (int i = 1; i <= 30; ++i) {
        Layer& l = c.layers[i];
        l.DI = 0.01; l.LA = 0.5; l.MU = 5; l.CP = 1; l.WC = 1000; l.WM = 1500; l.WA = NOT_GIVEN;
        l.RE = l.DI / l.LA; l.MD = l.DI * l.MU; l.Z = kVapourFactor * l.MD;
        c.layerNames[i] = "Board";
        c.sumR += l.RE; c.sumZ += l.Z; c.sumD += l.DI;
    }
    c.RT = c.left.Rs + c.sumR + c.right.Rs;
    c.ZT = c.left.Z + c.sumZ + c.right.Z;
    project.boundary.periods[1] = {"Cold", 30, 20, 2000, -10, 200, 85, 77};
    return project;
}

// Records what the run asks of its diagrams.
struct RecordingDiagrams : RunDiagrams {
    std::vector<std::tuple<int, int, int>> profiles;
    long long panels = 0, historySteps = 0, stripLines = 0;
    int historyStarts = 0, historyEnds = 0;
    std::vector<long long> barsHistory;        // history length seen by each bar chart
    std::vector<double> storingFlagsSeen;      // CP of layer 1 while a pass runs
    ReportChannel* ejectOn = nullptr;          // printed diagrams eject through the channel

    void drawProfileDiagram(const RunView& run, int y, int p, int s) override {
        profiles.emplace_back(y, p, s);
        storingFlagsSeen.push_back(run.project.construction.layers[1].CP);
        if (ejectOn) ejectOn->ejectDiagramPage(5);
    }
    void drawProfilePanel(const RunView&, int, int, int) override { ++panels; }
    void startHistoryDiagram(const RunView&) override { ++historyStarts; }
    void drawHistoryStep(const RunView&, double, double) override { ++historySteps; }
    void finishHistoryDiagram(const RunView&) override { ++historyEnds; }
    void drawMoistureBars(const RunView& run) override { barsHistory.push_back(run.historySteps); }
    void printStripLine(const RunView&, int, int, int, double) override { ++stripLines; }
};

struct RunFixture : ReportFixture {
    Project project;
    RecordingDiagrams diagrams;
    RunContext context{out, project, printer, diagrams};

    explicit RunFixture(Project p) : project(std::move(p)) {}
    RunResult run(RunDriver& driver) { return driver.startRun(); }
};

} // namespace vaprix::test
