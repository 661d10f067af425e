// Reports 8 and 9 on the printer page: the day and step scales, the
// hatching of wet sub-layers, the bars on their logarithmic scale, and what
// the verdict draws instead of them.
#include "diagrams/moisture_bars.h"
#include "diagrams/moisture_map.h"
#include "diagram_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vaprix::test {
namespace {

// Sends reports 8 and 9 to the printer only and rebuilds the windows the two diagrams are expected
// to use, so that tests can probe the page in metres, days and logarithms instead of dots.
struct MapFixture : DiagramFixture {
    MapFixture() { select(0, bit(8) | bit(9)); }
    double T() const { return project.construction.sumD; }
    double D() const { return state.history.netCond[0]; }
    // The wall from 0 to T and the run from 0 to D sit inside margins of a quarter of T at each
    // side and a third of D above and below.
    Mapping map(const PrinterPage& page) const {
        const SurfaceSize s = page.surface();
        return {s.maxX, s.maxY, -T() / 4, 5 * T() / 4, -D() / 3, 4 * D() / 3};
    }
    // Days run across and log10 of kg/m2 runs up. The scale from -3 to 2 fills the middle three
    // fifths of the window, 5 of 25/3 units.
    Mapping bars(const PrinterPage& page) const {
        const SurfaceSize s = page.surface();
        return {s.maxX, s.maxY, -D() / 4, 5 * D() / 4, -14.0 / 3, 11.0 / 3};
    }
    // Draws the map with no history steps, for tests that need only its frame, scales and text.
    void drawMap() {
        startHistoryDiagram(context, run());
        finishHistoryDiagram(context, run());
    }
};

// For 365 days the next power of ten is 1000, so ticks come every 20 days and labels every 100.
// The half-day run expects ticks every 0.2, a fiftieth of 10, so its next label would be at 1 day,
// past the end, and only 0 is labelled.
TEST(MoistureMap, DayScaleStepsByAFiftiethOfTheNextPowerOfTenAndLabelsEveryFifth) {
    struct Case { double days; std::vector<double> labelled, unlabelled; };
    const Case cases[] = {
        {365, {0, 100, 200, 300}, {20, 40, 80, 120, 360}},
        {0.5, {0}, {0.2, 0.4}},
    };
    for (const Case& c : cases) {
        MapFixture f;
        f.boundary(1, 1, 1, c.days);
        f.drawMap();
        const Picture pic = Picture::of(f.lastPage());
        const Mapping m = f.map(f.lastPage());
        const double axis = 14 * f.T() / 13;
        // the label starts on the scale's line: its first column is the line
        for (double v : c.labelled) {
            // The first cell is dropped on both sides because the scale's line runs through it; in
            // five columns these values have a blank there anyway.
            EXPECT_EQ(textAt(pic, f.font, m, axis, v, 2, 5).substr(1), padded(std::lround(v), 5).substr(1))
                << c.days << " days, " << v;
            // This point is T/32 left of the axis, which only the long ticks reach; the short ones
            // below are lit at T/96 and dark here.
            EXPECT_TRUE(pic.lit(m.X(axis - 0.75 * f.T() / 24), m.Y(v))) << "long tick at " << v;
        }
        for (double v : c.unlabelled) {
            // Starts T/40 beyond the axis, so that the line itself is not read as part of a label.
            EXPECT_EQ(textAt(pic, f.font, m, axis + f.T() / 40, v, 2, 4), "    ") << c.days << " days, " << v;
            EXPECT_TRUE(pic.lit(m.X(axis - f.T() / 96), m.Y(v))) << "tick at " << v;
            EXPECT_FALSE(pic.lit(m.X(axis - 0.75 * f.T() / 24), m.Y(v))) << "short tick at " << v;
        }
    }
}

// A thirtieth of 45 days is 1.5 days, so with steps of one day every second step is labelled: 1,
// 3, 5 and on to 45.
TEST(MoistureMap, StepLabelsAreAtLeastAThirtiethOfTheRunApart) {
    MapFixture f;
    f.boundary(1, 1, 45, 45);   // steps of one day, labels 1.5 days apart at least
    f.drawMap();
    const Picture pic = Picture::of(f.lastPage());
    const Mapping m = f.map(f.lastPage());
    // right-aligned, standing on the step's start
    for (int s : {1, 3, 5, 43, 45})
        EXPECT_EQ(textAt(pic, f.font, m, -f.T() / 13, s - 1, 7, 6), stepLabel(1, 1, s)) << s;
    EXPECT_EQ(stepLabel(1, 1, 45), " 1 145");
    // The parts 12, 12 and 999 would make seven characters, so the last digit is lost.
    EXPECT_EQ(stepLabel(12, 12, 999), "121299") << "cut to six characters";
}

// The three sub-layers hold exactly the critical content of 40, a hair more, and nothing. The
// excess of 1e-8 pins the comparison down: equal is still dotted, anything above is solid.
TEST(MoistureMap, WetSubLayersAreHatchedDottedUpToTheCriticalContentAndSolidAboveIt) {
    MapFixture f;
    f.wall({0.1, 0.1, 0.1});
    f.boundary(1, 1, 2, 24);
    for (int k = 1; k <= 3; ++k) f.state.materials[k].WC = 40;
    f.subLayers({{1, 0.1, 40}, {2, 0.1, 40 + 1e-8}, {3, 0.1, 0}});
    // Interface 2 lies between the first two sub-layers, at 0.1.
    f.state.interfaces[2].stored = 0.1;
    startHistoryDiagram(f.context, f.run());
    // Draws the first of the two steps, days 0 to 12; its middle third gives the mark from day 4
    // to day 8.
    drawHistoryStep(f.context, f.run(), 0, 12);
    finishHistoryDiagram(f.context, f.run());
    const Picture pic = Picture::of(f.lastPage());
    const Mapping m = f.map(f.lastPage());
    const int row = m.Y(1);   // below the mark, which covers days 4 to 8
    // Both ends are drawn in by two dots to keep clear of the lines at the sub-layer edges;
    // width() counts the same dots, X(to) - X(from) - 3.
    auto lit = [&](double from, double to) { return pic.litInRow(row, m.X(from) + 2, m.X(to) - 2); };
    auto width = [&](double from, double to) { return m.X(to) - m.X(from) - 3; };
    EXPECT_NEAR(lit(0, 0.1), width(0, 0.1) / 4.0, 2) << "dotted: every fourth dot";
    EXPECT_EQ(lit(0.1, 0.2), width(0.1, 0.2)) << "solid";
    EXPECT_EQ(lit(0.2, 0.3), 0) << "dry";
    // the mark of the wet interface: the middle third of the step
    const int markLeft = m.X(0.1 - f.T() / 128);
    EXPECT_GE(pic.litInColumn(markLeft, m.Y(4) + 1, m.Y(8) - 1), m.Y(8) - m.Y(4) - 2);
    EXPECT_EQ(pic.litInColumn(m.X(0.25), m.Y(0) + 1, m.Y(12) - 1), 0);
}

// Index 0 of the arrays is unused. Step 1 goes past the top of the scale, step 3 sits exactly on
// the lower limit, and step 5 has both W and Wi; steps 2 and 4 are empty, so each edge examined
// belongs to a single bar.
TEST(MoistureBars, BarsOnTheLogScaleCappedAtTheTopNoneUpTo0001AndWiDashedOverW) {
    MapFixture f;
    f.boundary(1, 1, 5, 50);
    f.state.verdict = kMoistureHeld;
    f.historySteps = 5;
    const double W[] = {0, 1000, 0, 0.001, 0, 2};
    const double Wi[] = {0, 0, 0, 0, 0, 0.2};
    for (int k = 1; k <= 5; ++k) {
        f.state.history.W[k] = W[k];
        f.state.history.Wi[k] = Wi[k];
    }
    drawMoistureBars(f.context, f.run());
    const Picture pic = Picture::of(f.lastPage());
    const Mapping m = f.bars(f.lastPage());
    // step k spans days 10 (k - 1) to 10 k
    const int bottom = m.Y(-3), top = m.Y(2);
    // Day 10 is the right edge of the first bar. Its log10 is 3, which is cut to 2.
    EXPECT_GE(pic.litInColumn(m.X(10), bottom, top), top - bottom) << "1000 kg/m2 reaches the top";
    EXPECT_EQ(pic.litInColumn(m.X(10), top + 1, m.Y(2.15)), 0) << "and goes no further";   // the titles above
    // 0.001 kg/m2 draws no bar (reference levels excepted)
    int barDots = 0;
    // Step 3 spans days 20 to 30, so both its edges are searched. The rows at 0.05, 0.15 and 0.5
    // are left out because the reference levels cross them.
    for (int y = bottom + 1; y < top; ++y)
        if (y != m.Y(std::log10(0.05)) && y != m.Y(std::log10(0.15)) && y != m.Y(std::log10(0.5)))
            barDots += pic.lit(m.X(20), y) + pic.lit(m.X(30), y);
    EXPECT_EQ(barDots, 0);

    // the last step: W solid to log10 2, Wi dashed to log10 0.2
    const int inside = m.X(50) - m.X(40) - 3;
    EXPECT_EQ(pic.litInRow(m.Y(std::log10(2)), m.X(40) + 2, m.X(50) - 2), inside);
    EXPECT_NEAR(pic.litInRow(m.Y(std::log10(0.2)), m.X(40) + 2, m.X(50) - 2), inside / 4.0, 2);
    // the scale
    for (double v : {0.01, 0.1, 1.0, 10.0}) {
        char label[8];
        std::snprintf(label, sizeof label, "%5.2f", v);
        EXPECT_EQ(textAt(pic, f.font, m, -f.D() / 11, std::log10(v), 8, 5), label);
    }
    EXPECT_EQ(textAt(pic, f.font, m, -f.D() / 11, -3, 8, 6), "<=.001");
    EXPECT_EQ(textAt(pic, f.font, m, -f.D() / 11, 2, 8, 5), ">=100");
    EXPECT_EQ(textAt(pic, f.font, m, 1.1 * f.D(), std::log10(0.15), 2, 6), "B:0.15");
}

// One step per day and 2100 days. The day limits below take kHistoryLength to be 2000 and must
// change with it.
TEST(MoistureBars, StepsBeyondTheHistoryDrawNoBars) {
    MapFixture f;
    f.boundary(1, 1, 2100, 2100);
    f.state.verdict = kMoistureHeld;
    f.historySteps = kHistoryLength;
    for (int k = 1; k <= kHistoryLength; ++k) f.state.history.W[k] = 10;
    drawMoistureBars(f.context, f.run());
    const Picture pic = Picture::of(f.lastPage());
    const Mapping m = f.bars(f.lastPage());
    const int row = m.Y(1);   // the tops of the bars
    // All bars are equally high, log10 of 10 being 1, so their tops join into one unbroken line.
    EXPECT_EQ(pic.litInRow(row, m.X(0) + 1, m.X(2000) - 1), m.X(2000) - m.X(0) - 1);
    // Starts two dots on, clear of the right edge of the last bar.
    EXPECT_EQ(pic.litInRow(row, m.X(2000) + 2, m.X(2100) - 1), 0);
}

TEST(MoistureDiagrams, WithoutStoredMoistureTheVerdictIsWrittenInTheMiddle) {
    struct Case { CondensationVerdict verdict; const char* text; };
    for (const Case& c : {Case{kNoCondensation, "No condensation in the construction"},
                          Case{kCondensationOnly, "Condensate stays below 0.001 kg/m2"}}) {
        MapFixture f;
        f.wall({0.3});   // nothing across the middle of the map
        f.state.verdict = c.verdict;
        f.state.history.W[1] = 5;   // a bar that the verdict does not draw
        f.historySteps = 1;
        const int n = static_cast<int>(std::string(c.text).size());
        f.drawMap();
        EXPECT_EQ(textAt(Picture::of(f.lastPage()), f.font, f.map(f.lastPage()), f.T() / 2, f.D() / 2, 5, n), c.text);
        drawMoistureBars(f.context, f.run());
        // A Picture refers to the page inside the printer's vector, and a further page may move
        // that storage. It is therefore taken only after the bars are drawn.
        const Picture bars = Picture::of(f.lastPage());
        const Mapping m = f.bars(f.lastPage());
        EXPECT_EQ(textAt(bars, f.font, m, f.D() / 2, 1, 5, n), c.text);
        // The fixture's run lasts 30 days, so the bar for W = 5 would have its top along this
        // whole row.
        EXPECT_EQ(bars.litInRow(m.Y(std::log10(5)), m.X(0) + 1, m.X(30) - 1), 0) << "no bars";
    }
}

// With zero days there is no time scale to draw on. Starting, stepping and finishing the map must
// all pass without a page, leaving one message per report and nothing counted as printed.
TEST(MoistureDiagrams, ARunWithoutTimeDrawsNeitherAndSaysSo) {
    MapFixture f;
    f.boundary(1, 1, 1, 0);
    f.select(0, bit(8) | bit(9));
    f.drawMap();
    drawHistoryStep(f.context, f.run(), 0, 0);
    drawMoistureBars(f.context, f.run());
    EXPECT_EQ(f.text.line(1).substr(0, 44), "Report 8 is not drawn: the run lasts no time");
    EXPECT_EQ(f.text.line(2).substr(0, 44), "Report 9 is not drawn: the run lasts no time");
    EXPECT_TRUE(f.printer.pages.empty());
    EXPECT_EQ(f.channel.printedDiagramCount(), 0);
}

} // namespace
} // namespace vaprix::test
