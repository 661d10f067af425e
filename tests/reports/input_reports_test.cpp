/*
 * Compares the listings of a construction and of its climate data, and the heading block, with
 * lines typed out in full. Small builders make the input with its derived values worked out
 * beforehand, a fixture catches what goes to the screen or the printer, and the caught text is
 * split into lines. Reading the caught text also empties it, so a second read shows just what was
 * written in between. One list of expected rows serves both the bare listing and the printed
 * report, which sets rules around it. Column positions in the table descriptions are checked apart
 * from any output.
 */
#include "reports/input_reports.h"
#include "report_fixture.h"
#include "reports/boundary_table.h"
#include "reports/construction_table.h"

#include <gtest/gtest.h>

namespace vaprix::test {
namespace {

// A layer with its derived values as the model keeps them.
Layer makeLayer(double d, double lambda, double mu, double cp, double wc = NOT_GIVEN,
                double wm = NOT_GIVEN, double wa = NOT_GIVEN) {
    Layer l;
    l.DI = d; l.LA = lambda; l.MU = mu; l.CP = cp; l.WC = wc; l.WM = wm; l.WA = wa;
    // Derived values must be set together with the inputs, since the report prints them: the brick
    // gets R 0.24 / 0.8 = 0.300 and sd 0.24 * 8 = 1.92, as in its expected row.
    l.RE = d / lambda; l.MD = d * mu; l.Z = kVapourFactor * l.MD;
    return l;
}

Surface makeSurface(const char* name, double alpha, double md) {
    Surface s;
    s.name = name; s.alpha = alpha; s.Rs = 1 / alpha; s.MD = md; s.Z = kVapourFactor * md;
    return s;
}

Construction threeLayers() {
    Construction c;
    c.fileName = "WALL1.WAL";
    c.comment = "Brick wall, rendered";
    c.N = 3;
    // Three layers have four interfaces, the two surfaces included. Layers count from 1, so
    // element 0 stays unused.
    c.interfaceCount = 4;
    c.layerNames[1] = "Plaster";
    c.layers[1] = makeLayer(0.02, 0.7, 10, 0);
    c.layerNames[2] = "Brick";
    c.layers[2] = makeLayer(0.24, 0.8, 8, 1, 20, 150);
    c.layerNames[3] = "Render";
    // Too thin for four decimals: the thickness goes over to 4.0E-05 and R, 4e-5 / 0.87, to
    // 4.6E-05, while sd, 4e-5 * 20 = 0.0008, still fits the plain form.
    c.layers[3] = makeLayer(4e-5, 0.87, 20, 0);
    c.left = makeSurface("Outside", 23, 0.0014);
    c.right = makeSurface("Inside", 8, 0.0084);
    for (int i = 1; i <= 3; ++i) {
        c.sumR += c.layers[i].RE; c.sumZ += c.layers[i].Z; c.sumD += c.layers[i].DI;
    }
    // The totals take in both surfaces: R is 0.0435 + 0.3286 + 0.125 = 0.497, so k is 1 / 0.497 =
    // 2.012, and sd is 0.0014 + 2.1208 + 0.0084 = 2.1306.
    c.RT = c.left.Rs + c.sumR + c.right.Rs;
    c.ZT = c.left.Z + c.sumZ + c.right.Z;
    return c;
}

const std::vector<std::string> kConstructionList = {
    "Construction file ..WALL1.WAL",
    "Description ........Brick wall, rendered",
    "                           d  lambda       R       mu       sd  CP  WC   WM  WA",
    "                         [m]  [W/mK] [m2K/W]      [-]      [m]   [kg/m3]",
    "Left         Outside \xE0 =  23.0 W/m2K   0.043            0.0014",
    "LA  1        Plaster  0.0200   0.700   0.029     10.0   0.2000   0   -    -   -",
    "LA  2          Brick  0.2400   0.800   0.300      8.0   1.9200   1  20  150   -",
    "LA  3         Render 4.0E-05   0.870 4.6E-05     20.0   0.0008   0   -    -   -",
    "Right         Inside \xE0 =   8.0 W/m2K   0.125            0.0084",
};

TEST(ConstructionReport, ListShowsSurfacesAndLayersColumnForColumn) {
    ReportFixture f;
    writeConstructionList(f.out, threeLayers());
    EXPECT_EQ(f.screenLines(), kConstructionList);
    // a layer row fills 79 columns
    EXPECT_EQ(kConstructionList[5].size(), 79u);
    // the cuts stay in the message table
    EXPECT_EQ(f.messages[98], "Construction file ..");
    EXPECT_EQ(f.messages[100], "Left ");
    EXPECT_EQ(f.messages[191], "       mu       sd  CP  WC   WM  WA");
}

// Six lines do not depend on the layers: file, description, two of column heads and two surfaces.
// With twelve layers that makes 18.
TEST(ConstructionReport, TwelveLayersGiveEighteenLines) {
    ReportFixture f;
    Construction c = threeLayers();
    c.N = 12;
    for (int i = 4; i <= 12; ++i) { c.layerNames[i] = "Layer"; c.layers[i] = c.layers[1]; }
    writeConstructionList(f.out, c);
    EXPECT_EQ(f.screenLines().size(), 18u);
}

TEST(ConstructionReport, PrintedWithTotalsAndKButNoFormFeed) {
    ReportFixture f;
    // FF is set to show that this report ignores it: the closing rule stays the last line, unlike
    // in the boundary report below.
    f.settings.FF = 1;
    writeConstructionReport(f.out, threeLayers(), kPrinterDevice);
    std::vector<std::string> expected = {kRule, ""};
    expected.insert(expected.end(), kConstructionList.begin(), kConstructionList.end());
    expected.push_back("");
    expected.push_back("Layers total .......  0.2600           0.329            2.1208");
    expected.push_back("Construction total . k = 2.012 W/m2K   0.497            2.1306");
    expected.push_back(kRule);
    EXPECT_EQ(f.printerLines(), expected);
    EXPECT_FALSE(f.channel.onPrinter());
    EXPECT_TRUE(f.console.takeWritten().empty());
}

TEST(ConstructionReport, OnScreenWaitsForOneKey) {
    ReportFixture f;
    // Only RT is changed and the layer sums stay as they were, so the k printed must come from RT.
    Construction c = threeLayers();
    // total R of 2.5 gives k = 0.400
    c.RT = 2.5;
    f.console.extended(scan::F1);   // an extended key is taken whole
    writeConstructionReport(f.out, c, kScreenDevice);
    EXPECT_EQ(f.console.keysLeft(), 0u);
    std::vector<std::string> lines = f.screenLines();
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines[13].substr(0, 36), "Construction total . k = 0.400 W/m2K");
    EXPECT_TRUE(f.printer.bytes.empty());
}

// The dash for a missing WA stands in the brick row of kConstructionList. Here WA is given, and 35
// ends in the same column as that dash. With N at 2 the brick is still the seventh line.
TEST(ConstructionReport, StoringLayerWithoutInitialMoistureShowsADash) {
    ReportFixture f;
    Construction c = threeLayers();
    c.N = 2;
    c.layers[2].WA = 35;
    writeConstructionList(f.out, c);
    EXPECT_EQ(f.screenLines()[6], "LA  2          Brick  0.2400   0.800   0.300      8.0   1.9200   1  20  150  35");
}

BoundaryConditions twoPeriods() {
    BoundaryConditions b;
    b.fileName = "WINTER.BOC";
    b.comment = "Two winter months";
    b.NC = 2;
    b.NS = 10;
    b.P = 2;
    // The values go in as days, then temperature and pressure of the left and of the right side,
    // then the two humidities. The table sets each humidity between its temperature and pressure,
    // so a mix-up of fields shows in the expected rows.
    b.periods[1] = {"January", 31, -5, 321.4, 20, 1169, 80, 50};
    b.periods[2] = {"February", 28.5, NOT_GIVEN, 300, 20, 1200, NOT_GIVEN, 51.3};
    return b;
}

const std::vector<std::string> kBoundaryList = {
    "Climate file .......WINTER.BOC",
    "Description ........Two winter months",
    "Years ..............   2",
    "Steps per period ...  10",
    "                        days   t1[C] phi1[%]  p1[Pa]",
    "                      period   left          right",
    "CL  1        January   31.00    -5.0    80.0     321    20.0    50.0    1169",
    "CL  2       February   28.50       -       -     300    20.0    51.3    1200",
};

TEST(BoundaryReport, ListRowsAreSeventySixColumnsAndTheLastHasNoLineEnd) {
    ReportFixture f;
    writeBoundaryList(f.out, twoPeriods());
    std::string written = f.console.takeWritten();
    // Splitting gives the same lines with or without a final line end, so the raw text has to be
    // looked at for it.
    EXPECT_NE(written.back(), '\n');
    EXPECT_EQ(ReportFixture::split(written, "\n"), kBoundaryList);
    EXPECT_EQ(kBoundaryList[6].size(), 76u);
}

TEST(BoundaryReport, PrintedEndsWithFormFeedOnlyWhenFFIsOne) {
    for (int ff : {0, 1}) {
        ReportFixture f;
        f.settings.FF = ff;
        writeBoundaryReport(f.out, twoPeriods(), kPrinterDevice);
        std::vector<std::string> expected = {kRule, ""};
        expected.insert(expected.end(), kBoundaryList.begin(), kBoundaryList.end());
        // The last row of the list brings no line end, yet the rule must stand on a line of its
        // own.
        expected.push_back(kRule);
        if (ff == 1) expected.push_back("\x0c");
        EXPECT_EQ(f.printerLines(), expected) << "FF " << ff;
        EXPECT_FALSE(f.channel.onPrinter());
    }
}

// A column added to a table description must find room: every cell of a
// row after the one before it, inside the 80 columns, the surfaces' Rs and
// mu*d in the columns of the layers' R and mu*d (the cursor and the list
// rely on them standing there).
TEST(TableDescriptions, CellsOfARowStandInOrderWithinTheScreen) {
    using namespace construction_table;
    auto inOrder = [](const auto& columns, int last, const char* table) {
        // next is the first column still free. A cell at column 30 with width 8 moves it to 38,
        // and a following cell at 37 would overlap and fail.
        int next = kNameColumn;
        for (int c = 1; c <= last; ++c) {
            const CellFormat& f = columns[static_cast<std::size_t>(c)].format;
            EXPECT_GE(f.screenColumn, next) << table << " column " << c;
            next = f.screenColumn + f.width;
        }
        EXPECT_LE(next - 1, 79) << table << " runs into column 80, which moves the cursor on";
    };
    inOrder(kLayerColumns, layer_col::Last, "layer");
    inOrder(kSurfaceColumns, surface_col::Last, "surface");
    inOrder(boundary_table::kPeriodColumns, boundary_table::period_col::Last, "period");
    EXPECT_EQ(kSurfaceColumns[surface_col::Rs].format.screenColumn, kLayerColumns[layer_col::RE].format.screenColumn);
    EXPECT_EQ(kSurfaceColumns[surface_col::MD].format.screenColumn, kLayerColumns[layer_col::MD].format.screenColumn);
    EXPECT_EQ(layerColumnBelowSurface(surface_col::Rs), layer_col::RE);
    EXPECT_EQ(surfaceColumnAboveLayer(layer_col::WA), surface_col::MD) << "past the last, the nearest";
}

TEST(ReportHeading, PrintedWithALeadingEmptyLineOnScreenWithout) {
    ReportHeading heading;
    for (int i = 1; i <= 8; ++i) heading.lines[i] = "Heading line " + std::to_string(i);
    std::vector<std::string> body = {kRule, ""};
    for (int i = 1; i <= 8; ++i) body.push_back(heading.lines[i]);
    body.push_back(kRule);

    ReportFixture f;
    printReportHeading(f.out, heading, kPrinterDevice);
    std::vector<std::string> printed = {""};
    printed.insert(printed.end(), body.begin(), body.end());
    EXPECT_EQ(f.printerLines(), printed);
    EXPECT_FALSE(f.channel.onPrinter());

    // No key was put in, so a wait would fail the test. The screen has not been read before, so
    // anything the printed heading had sent there would show up here too.
    printReportHeading(f.out, heading, kScreenDevice);   // no key wait on the screen
    EXPECT_EQ(f.screenLines(), body);
}

} // namespace
} // namespace vaprix::test
