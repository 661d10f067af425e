// The delivered example projects are in the exact file layouts: read and
// written again after loading they give the same bytes.
#include "model/boundary_file.h"
#include "model/construction_file.h"
#include "model/derive.h"
#include "model/heading_file.h"
#include "model/material_catalogue.h"
#include "model/saturation.h"
#include "support/temp_dir.h"

#include <fstream>
#include <set>
#include <sstream>
#include <gtest/gtest.h>
#include "support/file_bytes.h"

namespace vaprix {
namespace {

using test::fileBytes;

// Every line gets CR LF, the last one included, as in the delivered files; otherwise the byte
// comparison would fail.
std::string withLineEnds(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\r\n";
    return s;
}

struct Example {
    const char* folder;
    const char* base;
};

// An example added here also goes through the round trip and the check of its layer names. Its
// three files must share the base name.
const Example kExamples[] = {
    {"examples/demo/", "VAPRWORK"},
    {"examples/flat-roof/", "FLATROOF"},
    {"examples/capillary-wall/", "CAPWALL"},
};

TEST(Examples, RoundTripByteForByte) {
    for (const auto& e : kExamples) {
        std::string dir = test::TempDir::source(e.folder).string() + "/";
        std::string base = e.base;
        Construction c;
        readConstruction(dir, base + ".WAL", c);
        // Deriving values and trimming texts may not alter what is written: the names lose their
        // leading blanks here and get them back when constructionLines aligns them.
        recomputeAfterLoad(c);
        EXPECT_EQ(withLineEnds(constructionLines(c)), fileBytes(dir + base + ".WAL")) << base;

        BoundaryConditions b;
        readBoundaryConditions(dir, base + ".BOC", b);
        recomputeHumidityAfterLoad(b);
        EXPECT_EQ(withLineEnds(boundaryLines(b)), fileBytes(dir + base + ".BOC")) << base;
        EXPECT_EQ(b.P, 12) << base;

        ReportHeading h;
        readReportHeading(dir, base + ".PRT", h);
        EXPECT_EQ(withLineEnds(headingLines(h)), fileBytes(dir + base + ".PRT")) << base;
    }
}

// Whether the straight vapour-pressure line through the construction (no
// water stored yet) rises above saturation at some interface.
bool straightLineCondenses(const Construction& c, const Period& p) {
    // The sums start behind the left surface film, so the first point is the face of layer 1.
    // recomputeAfterLoad must have run, and every layer needs RE and Z, since a NOT_GIVEN would
    // enter the sums as -1000.
    double rc = c.left.Rs, zc = c.left.Z;
    for (int i = 1; i <= c.N + 1; ++i) {
        // Before interface i the layer i - 1 is added; the last interface, N + 1, is the right
        // face of layer N.
        if (i > 1) {
            rc += c.layers[i - 1].RE;
            zc += c.layers[i - 1].Z;
        }
        // Temperature falls in proportion to the heat resistance passed, vapour pressure to the
        // vapour resistance passed. With 20 and -10 degrees and half of RT behind it, a point has
        // 5 degrees.
        double theta = p.t1 + (p.t2 - p.t1) * rc / c.RT;
        double pv = p.p1 + (p.p2 - p.p1) * zc / c.ZT;
        // Pressure equal to saturation does not count as condensing.
        if (pv > saturationPressure(theta)) return true;
    }
    return false;
}

// The examples are made of the delivered materials, under their names.
TEST(Examples, LayersAreDeliveredMaterials) {
    MaterialCatalogue catalogue;
    loadMaterialCatalogue(test::TempDir::source("data").string() + "/", catalogue);
    std::set<std::string> names;
    for (int i = 1; i <= catalogue.count(); ++i) names.insert(catalogue.name(i));
    for (const auto& e : kExamples) {
        Construction c;
        readConstruction(test::TempDir::source(e.folder).string() + "/", std::string(e.base) + ".WAL", c);
        for (int i = 1; i <= c.N; ++i) {
            std::string name = c.layerNames[i];   // as its field holds it, right-aligned
            // recomputeAfterLoad is not called here, so the blanks are removed by hand. A name of
            // blanks only becomes empty and then fails the lookup.
            name.erase(0, name.find_first_not_of(' '));
            EXPECT_EQ(names.count(name), 1u) << e.base << ": " << name;
        }
    }
}

TEST(Examples, DemoWallCondensesInWinterOnly) {
    std::string dir = test::TempDir::source("examples/demo/").string() + "/";
    Construction c;
    readConstruction(dir, "VAPRWORK.WAL", c);
    // straightLineCondenses reads the derived resistances and totals, which the file does not
    // hold.
    recomputeAfterLoad(c);
    BoundaryConditions b;
    readBoundaryConditions(dir, "VAPRWORK.BOC", b);
    for (int p = 1; p <= b.P; ++p) {
        const Period& per = b.periods[p];
        // Periods with t1 from 5 to 12 are judged neither way, so small changes in the climate or
        // the wall do not upset the test.
        if (per.t1 < 5) {
            EXPECT_TRUE(straightLineCondenses(c, per)) << per.name;
        } else if (per.t1 > 12) {
            EXPECT_FALSE(straightLineCondenses(c, per)) << per.name;
        }
    }
}

} // namespace
} // namespace vaprix
