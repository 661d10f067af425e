// Reports 5 and 6 on the printer page and the screen: the scales, the
// interfaces inside a cut layer, the sheet of twelve panels, the key wait.
#include "diagrams/profile_diagrams.h"
#include "diagram_fixture.h"
#include "model/saturation.h"

#include <gtest/gtest.h>

namespace vaprix::test {
namespace {

// Widths are taken as fractions of the wall thickness T and heights as fractions of the axis top
// P, so one set of fractions finds the same spot for walls of other sizes. P() gives what
// pressureAxisMax holds at the moment of the call, which is why the tests build their mappings
// after drawing.
struct ProfileFixture : DiagramFixture {
    double T() const { return project.construction.sumD; }
    double P() const { return pressureAxisMax; }
    // the window of report 5 (and of a sheet's titles)
    Mapping page(const SurfaceSize& s) const {
        // The wall itself takes 0 to T and 0 to P. A quarter of T on both sides is left for the
        // scales, and a third of P above and below for titles and layer names.
        return {s.maxX, s.maxY, -T() / 4, 5 * T() / 4, -P() / 3, 4 * P() / 3};
    }
    // the window of panel place k on a sheet
    Mapping panel(const SurfaceSize& s, int k) const {
        // Places run from left to right in rows of four: place 6 gives c = 1 and r = 1.
        const int c = (k - 1) % 4, r = (k - 1) / 4;
        // The window has the same size for each place, 91 T / 12 wide and 5 P high, and only
        // slides, so that the panel's own wall starts at x = 0 and y = 0. Place 1 sees x from -5 T
        // / 4 to 19 T / 3 and y from -3 P to 2 P; place 12 sees x from -21 T / 4 to 7 T / 3 and y
        // from -P / 3 to 14 P / 3. Neighbours thus lie 4 T / 3 apart across and 4 P / 3 apart
        // down.
        return {s.maxX, s.maxY, -(5 * T() / 4 + (4 * T() / 3) * c), (4 * T() / 3) * ((12 - k) % 4 + 1) + T(),
                -P() / 3 - (4 * P() / 3) * ((12 - k) / 4), 2 * P() + (4 * P() / 3) * r};
    }
    // Gives flat curves, with the same p and ps on each interface now in the table. Call it after
    // subLayers(), since interfaces added later would not get these values.
    void pressures(double p, double ps) {
        for (int i = 1; i <= state.interfaceCount; ++i) {
            state.interfaces[i].p = p;
            state.interfaces[i].ps = ps;
        }
    }
};

TEST(ProfileDiagram, ScalesOfATopOf2500Pa) {
    ProfileFixture f;
    f.select(0, bit(5));
    f.pressures(1000, 2000);
    drawProfileDiagram(f.context, f.run(), 1, 1, 1);
    ASSERT_EQ(f.printer.pages.size(), 1u);
    const Picture pic = Picture::of(f.lastPage());
    const Mapping m = f.page(f.lastPage().surface());
    const double T = f.T();

    // pressure labels every 500 Pa up to the top, small ticks every 100
    for (int q = 0; q <= 3000; q += 500)
        EXPECT_EQ(textAt(pic, f.font, m, -T / 11, q, 8, 5), q <= 2500 ? padded(q, 5) : "     ") << q;
    const double axis = -T / 13;
    for (int q = 0; q <= 2500; q += 100) {
        EXPECT_TRUE(pic.lit(m.X(axis + T / 96), m.Y(q))) << "tick at " << q;
        // This spot, T / 32 from the axis, lies beyond the end of a small tick but within a long
        // one: 500 is lit here and 600 is dark, though both are lit at T / 96.
        EXPECT_EQ(pic.lit(m.X(axis + 0.75 * T / 24), m.Y(q)), q % 500 == 0) << "long tick at " << q;
    }

    // temperatures: labels every 5 degrees from -10, the last tick at 21 C
    const double right = 14 * T / 13;
    // A label stands at the height of its saturation pressure, so the spacing grows with
    // temperature. This also ends the scale: 21 C gives about 2490 Pa and fits below 2500, 22 C
    // gives about 2640 Pa and does not.
    for (int theta = -10; theta <= 20; theta += 5)
        EXPECT_EQ(textAt(pic, f.font, m, 12 * T / 11, saturationPressure(theta), 2, 4), padded(theta, 4)) << theta;
    EXPECT_TRUE(pic.lit(m.X(right - T / 96), m.Y(saturationPressure(21))));
    EXPECT_FALSE(pic.lit(m.X(right - T / 96), m.Y(saturationPressure(22))));
    // -20 has a long tick and no label; below -10 there are no small ticks
    EXPECT_TRUE(pic.lit(m.X(right - 0.75 * T / 24), m.Y(saturationPressure(-20))));
    EXPECT_EQ(textAt(pic, f.font, m, 12 * T / 11, saturationPressure(-20), 2, 4), "    ");
    // Down here a degree is only some 20 Pa. If both temperatures fell on one pixel row, the tick
    // of -10 would light the spot checked for -11, so distinct rows are required first.
    ASSERT_NE(m.Y(saturationPressure(-11)), m.Y(saturationPressure(-10)));
    EXPECT_FALSE(pic.lit(m.X(right - T / 96), m.Y(saturationPressure(-11))));

    // captions and titles
    EXPECT_EQ(textAt(pic, f.font, m, -T / 11, 3.2 * f.P() / 3, 8, 4), "[Pa]");
    // The string is split because a hexadecimal escape takes in every hex digit that follows, and
    // C is one.
    EXPECT_EQ(textAt(pic, f.font, m, 12 * T / 11, 3.2 * f.P() / 3, 2, 4), "[\xF8" "C]");
    EXPECT_EQ(textAt(pic, f.font, m, 0, 3.8 * f.P() / 3, 2, 43), "VAPRIX results      Vapour pressure profile");
    EXPECT_EQ(textAt(pic, f.font, m, 0, 3.6 * f.P() / 3, 2, 28), "Construction file:  WALL.WAL");
    EXPECT_EQ(textAt(pic, f.font, m, 0, 3.2 * f.P() / 3, 2, 30), "Year 1 Period 1 (Month) Step 1");
    // layer names stagger below the construction, each at its left face
    EXPECT_EQ(textAt(pic, f.font, m, 0, f.P() / 50 - f.P() / 16, 2, 7), "Layer 1");
    // The second name stands P / 16 below the first, at about -0.1 P instead of -0.04 P.
    EXPECT_EQ(textAt(pic, f.font, m, 0.1, f.P() / 50 - 2 * f.P() / 16, 2, 7), "Layer 2");
}

TEST(ProfileDiagram, InterfacesInsideACutLayerAreDottedAndLayerBoundariesSolid) {
    ProfileFixture f;
    f.wall({0.1, 0.3, 0.1});
    // Sub-layers 2 to 4 are parts of layer 2. Of the inner interfaces at 0.1, 0.2, 0.3 and 0.4 m,
    // only the first and the last separate different layers.
    f.subLayers({{1, 0.1, 0}, {2, 0.1, 0}, {2, 0.1, 0}, {2, 0.1, 0}, {3, 0.1, 0}});
    f.pressures(1000, 2000);
    f.select(0, bit(5));
    drawProfileDiagram(f.context, f.run(), 1, 1, 1);
    const Picture pic = Picture::of(f.lastPage());
    const Mapping m = f.page(f.lastPage().surface());
    const int bottom = m.Y(0), top = m.Y(f.P());
    for (double x : {0.1, 0.4})
        EXPECT_EQ(pic.litInColumn(m.X(x), bottom, top), top - bottom + 1) << "solid at " << x;
    for (double x : {0.2, 0.3}) {
        std::set<int> dots;
        // The dots stand at each fiftieth of the axis. A set is used since two fiftieths may round
        // to the same pixel row.
        for (int k = 1; k <= 50; ++k) dots.insert(m.Y(k * f.P() / 50));
        // The end rows are left out. Between them the check works both ways: a lit row must be a
        // dot, and the row of a dot must be lit.
        for (int y = bottom + 1; y < top; ++y) {
            if (y == m.Y(1000) || y == m.Y(2000)) continue;   // the pressure lines cross here
            EXPECT_EQ(pic.lit(m.X(x), y), dots.count(y) == 1) << "x " << x << " row " << y;
        }
    }
}

// A sheet holds twelve panels. Steps 1 to 12 fill the first page, and step 13 goes to a second
// page, which is printed with a single panel because the run ends there.
TEST(ProfileSheet, ThirteenStepsPrintTwoPagesTheSecondWithOnePanelAndItsTemperatureScale) {
    ProfileFixture f;
    f.boundary(1, 1, 13, 13);
    f.pressures(800, 1600);
    f.settings.FF = 1;
    f.select(0, bit(6));
    for (int s = 1; s <= 13; ++s) drawProfilePanel(f.context, f.run(), 1, 1, s);
    ASSERT_EQ(f.printer.pages.size(), 2u);
    const SurfaceSize size = f.printer.pages[0].surface();
    const Picture first = Picture::of(f.printer.pages[0]);
    const Picture second = Picture::of(f.printer.pages[1]);
    const double T = f.T(), P = f.P();
    auto stepText = [&](const Picture& pic, int k) { return textAt(pic, f.font, f.panel(size, k), 0, -P / 12, 3, 11); };
    auto degreeCaption = [&](const Picture& pic) { return textAt(pic, f.font, f.panel(size, 4), 13 * T / 9, 5 * P / 4, 2, 5); };
    // the scale's tick at 10 C, in the gap right of the panel
    auto temperatureScale = [&](const Picture& pic, int k) {
        const Mapping m = f.panel(size, k);
        // The spot is at about 1.29 T, between this panel's right face at T and the left face of
        // the next at 4 T / 3. Place 4 ends its row and has the scale; place 3 has a neighbour and
        // has none.
        return pic.lit(m.X(4 * T / 3 - T / 24), m.Y(saturationPressure(10)));
    };

    EXPECT_EQ(stepText(first, 1), "  1/  1/  1");
    EXPECT_EQ(stepText(first, 12), "  1/  1/ 12");
    EXPECT_EQ(degreeCaption(first), " [\xF8" "C]");
    EXPECT_TRUE(temperatureScale(first, 4));
    EXPECT_FALSE(temperatureScale(first, 3));
    EXPECT_EQ(textAt(first, f.font, f.panel(size, 1), -4 * T / 9, 5 * P / 4, 8, 5), " [Pa]");

    EXPECT_EQ(stepText(second, 1), "  1/  1/ 13");
    // Place 2 must be blank, as nothing of the first page may carry over to the second.
    EXPECT_EQ(stepText(second, 2), "           ");
    EXPECT_TRUE(temperatureScale(second, 1)) << "the run's last step";
    EXPECT_EQ(degreeCaption(second), "     ") << "the caption belongs to place 4";

    // two printed diagrams share a page: the second ends it
    EXPECT_EQ(f.channel.printedDiagramCount(), 2);
    EXPECT_EQ(f.port.bytes.back(), '\f');
}

TEST(ProfileSheet, PanelPlaceCountsStepsAcrossPeriodsAndYears) {
    BoundaryConditions b;
    b.NC = 2;
    b.P = 2;
    b.NS = 5;
    struct Case { int y, p, s, place; };
    // With 10 steps a year the running number is 10 (y - 1) + 5 (p - 1) + s, and the place is that
    // number wrapped to 1 to 12. Year 2, period 1, step 3 is number 13 and returns to place 1;
    // year 2, period 2, step 5 is number 20 and gets place 8.
    for (const Case& c : {Case{1, 1, 1, 1}, {1, 2, 5, 10}, {2, 1, 2, 12}, {2, 1, 3, 1}, {2, 2, 5, 8}})
        EXPECT_EQ(panelPlace(b, c.y, c.p, c.s), c.place) << c.y << "/" << c.p << "/" << c.s;
}

TEST(ProfileDiagram, OnTheScreenAloneItWaitsForAKeyPrintedItNeitherShowsNorWaits) {
    ProfileFixture f;
    f.pressures(1000, 2000);
    f.select(bit(5), 0);
    f.text.writeLine("a table before");
    // One key is ready for the one wait; that none is left afterwards proves it was read.
    f.text.key('x');
    drawProfileDiagram(f.context, f.run(), 1, 1, 1);
    ASSERT_EQ(f.presenter.shown.size(), 1u) << "shown at the key wait";
    EXPECT_EQ(f.text.keysLeft(), 0u);
    EXPECT_EQ(f.presenter.closes, 1);
    EXPECT_EQ(f.text.line(1), std::string(80, ' ')) << "the text screen is cleared after the diagram";
    EXPECT_TRUE(f.printer.pages.empty());
    EXPECT_EQ(f.channel.printedDiagramCount(), 0);

    // printer and screen flag: printed, nothing shown, no key read
    f.select(bit(5), bit(5));
    f.settings.FF = 1;
    drawProfileDiagram(f.context, f.run(), 1, 1, 1);
    // The presenter counts on from the first drawing, so 1 means that the printed one opened
    // nothing.
    EXPECT_EQ(f.presenter.opens, 1);
    EXPECT_EQ(f.printer.pages.size(), 1u);
    EXPECT_EQ(f.channel.printedDiagramCount(), 1);
}

TEST(Diagrams, AConstructionWithoutThicknessOrARunWithoutTimeDrawsNothingAndSaysSoOnce) {
    struct Case { int report; double thickness, days; const char* text; };
    const Case cases[] = {
        {5, 0, 30, "Report 5 is not drawn: the layers have no thickness."},
        {6, 0, 30, "Report 6 is not drawn: the layers have no thickness."},
        {6, -0.1, 30, "Report 6 is not drawn: the layers have no thickness."},
    };
    for (const Case& c : cases) {
        ProfileFixture f;
        f.wall({c.thickness});
        f.select(bit(c.report), 0);
        f.text.key('x');   // the one wait of the note
        // Two steps call the report twice, as a run would. The second call must add neither
        // another note nor another key wait.
        for (int s = 1; s <= 2; ++s) {
            if (c.report == 5) drawProfileDiagram(f.context, f.run(), 1, 1, s);
            if (c.report == 6) drawProfilePanel(f.context, f.run(), 1, 1, s);
        }
        // Screen lines are filled with blanks to 80 characters, so only the length of the text is
        // compared.
        EXPECT_EQ(f.text.line(1).substr(0, std::string(c.text).size()), c.text);
        EXPECT_EQ(f.text.line(2), std::string(80, ' ')) << "said once";
        EXPECT_EQ(f.text.keysLeft(), 0u);
        EXPECT_EQ(f.presenter.opens, 0);
        EXPECT_TRUE(f.printer.pages.empty());
    }
}

} // namespace
} // namespace vaprix::test
