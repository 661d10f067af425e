#pragma once
// Constructions for the assessments: the example projects as delivered, and
// small walls given layer by layer from the inside, put into a construction
// with the inside on either side.
#include "assess/assessment.h"
#include "model/boundary_file.h"
#include "model/construction_file.h"
#include "model/derive.h"
#include "support/temp_dir.h"

#include <algorithm>
#include <string>
#include <vector>

namespace vaprix::test {

struct LayerSpec {
    const char* name;
    double d, lambda, mu;
    double cp = 0;                       // 1: absorbing by capillarity
    WoodKind wood = WoodKind::None;
    double rho = NOT_GIVEN;
};

inline const StandardsData& standards() {
    static const StandardsData data = readStandardsData(TempDir::source("data/VAPRSTD.TXT").string());
    return data;
}

inline Project example(const std::string& folder, const std::string& base) {
    Project p;
    const std::string dir = TempDir::source("examples/" + folder).string() + "/";
    readConstruction(dir, base + ".WAL", p.construction);
    recomputeAfterLoad(p.construction);
    readBoundaryConditions(dir, base + ".BOC", p.boundary);
    recomputeHumidityAfterLoad(p.boundary);
    return p;
}

// The twelve months of the demo project, the inside on side 2 as there.
inline BoundaryConditions demoMonths() { return example("demo", "VAPRWORK").boundary; }

// The layers from the inside outwards; indoorSide 2 puts the first of them
// last in the file, as the examples have it. IN is written into the file.
inline Project wall(const std::vector<LayerSpec>& fromInside, int indoorSide = 2,
                    ElementKind kind = ElementKind::Wall) {
    Project p;
    Construction& c = p.construction;
    c.N = static_cast<int>(fromInside.size());
    for (int k = 1; k <= c.N; ++k) {
        const LayerSpec& s = fromInside[indoorSide == 1 ? k - 1 : c.N - k];
        c.layerNames[k] = s.name;
        Layer& l = c.layers[k];
        l.DI = s.d;
        l.LA = s.lambda;
        l.MU = s.mu;
        l.CP = s.cp;
        l.wood = s.wood;
        l.RHO = s.rho;
    }
    c.left.alpha = 23;
    c.left.MD = 0.0014;
    c.right.alpha = 8;
    c.right.MD = 0.0084;
    c.indoorSide = indoorSide;
    c.kind = kind;
    recomputeAfterLoad(c);
    p.boundary = demoMonths();
    if (indoorSide == 1)
        for (int m = 1; m <= p.boundary.P; ++m) {
            Period& period = p.boundary.periods[m];
            std::swap(period.t1, period.t2);
            std::swap(period.p1, period.p2);
        }
    return p;
}

// The same construction seen from the other side: layers, surfaces, IN and
// the boundary conditions mirrored.
inline Project swapped(const Project& p) {
    Project q = p;
    Construction& c = q.construction;
    for (int k = 1; k <= c.N; ++k) {
        c.layerNames[k] = p.construction.layerNames[c.N + 1 - k];
        c.layers[k] = p.construction.layers[c.N + 1 - k];
    }
    std::swap(c.left, c.right);
    if (c.indoorSide != 0) c.indoorSide = 3 - c.indoorSide;
    for (int m = 1; m <= q.boundary.P; ++m) {
        Period& period = q.boundary.periods[m];
        std::swap(period.t1, period.t2);
        std::swap(period.p1, period.p2);
    }
    recomputeAfterLoad(c);
    return q;
}

} // namespace vaprix::test
