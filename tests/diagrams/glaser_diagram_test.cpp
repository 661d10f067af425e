// The Glaser diagram of the assessments on the printer page: the vapour
// line straight over sd and solid, saturation dotted, the straight line
// without saturation dashed, the plane named beside its boundary; the
// evaporation period with saturation only at its planes; which pages the
// chosen assessments give; every printer type's page; the sheets.
#include "diagrams/glaser_diagram.h"
#include "diagram_fixture.h"

#include <gtest/gtest.h>

namespace vaprix::test {
namespace {

// The saturation law of the standards (over water, over ice).
SaturationLaw standardLaw() { return {610.5, 17.269, 237.3, 610.5, 21.875, 265.5}; }

GlaserPoint point(double sd, double psat, double p, int layer, int interfaceNumber, bool wet = false) {
    GlaserPoint g;
    g.sd = sd;
    g.psat = psat;
    g.p = p;
    g.layer = layer;
    g.interfaceNumber = interfaceNumber;
    g.wet = wet;
    return g;
}

// Seen from side 2: layer 2 (Insulation) inside, layer 1 (Brick) outside,
// one plane at their boundary IF 2; a slice inside each layer.
GlaserProfile condensationProfile() {
    GlaserProfile g;
    g.climate = "condensation period";
    g.days = 90;
    g.thetaInside = 20;
    g.thetaOutside = -5;
    g.pInside = 1200;
    g.pOutside = 300;
    g.sdTotal = 5;
    g.points = {point(0, 2064, 1200, 2, 3), point(0.5, 1500, 900, 2, 0), point(1, 600, 600, 1, 2, true),
                point(3, 450, 450, 1, 0), point(5, 400, 300, 0, 1)};
    GlaserPlace plane;
    plane.first = plane.last = 2;
    plane.sd = 1;
    plane.where = "IF 2";
    g.places = {plane};
    return g;
}

// The same element in the evaporation period: the method fixes only the
// pressures and saturation at the plane.
GlaserProfile evaporationProfile() {
    GlaserProfile g = condensationProfile();
    g.climate = "evaporation period";
    g.pInside = g.pOutside = 1200;
    const double p[] = {1200, 1450, 1700, 1550, 1200};
    for (std::size_t i = 0; i < g.points.size(); ++i) {
        GlaserPoint& point = g.points[i];
        point.p = p[i];
        point.saturationKnown = point.wet;
        point.psat = point.wet ? 1700 : 0;
    }
    return g;
}

struct GlaserFixture : DiagramFixture {
    SaturationLaw law = standardLaw();
    GlaserFixture() {
        project.construction.layerNames[1] = "Brick";
        project.construction.layerNames[2] = "Insulation";
        select(0, bit(5));
    }
    GlaserPage page(const GlaserProfile& profile) const {
        return {&profile, "DIN 4108-3:2018-10", profile.climate, &law};
    }
    static Mapping window(const SurfaceSize& s, double S, double P) {
        return {s.maxX, s.maxY, -S / 4, 5 * S / 4, -P / 3, 4 * P / 3};
    }
};

// Lit within a dot above or below (x, y): where a line's dot in that
// column falls after truncation.
bool litNear(const Picture& pic, int x, int y) {
    return pic.lit(x, y - 1) || pic.lit(x, y) || pic.lit(x, y + 1);
}

// Of the device columns from sd a to b, how many have a dot next to the
// straight line from (a, pa) to (b, pb).
struct Coverage {
    int lit = 0, columns = 0;
};
Coverage along(const Picture& pic, const Mapping& m, double a, double pa, double b, double pb) {
    Coverage c;
    for (int x = m.X(a) + 2; x <= m.X(b) - 2; ++x) {
        const double sd = (x - m.ox) / m.sx;
        const double p = pa + (pb - pa) * (sd - a) / (b - a);
        ++c.columns;
        c.lit += litNear(pic, x, m.Y(p));
    }
    return c;
}

TEST(GlaserDiagram, TheVapourLineIsStraightOverSdAndTouchesSaturationAtThePlane) {
    GlaserFixture f;
    const GlaserProfile profile = condensationProfile();
    EXPECT_EQ(glaserPressureTop(profile), 2500);
    drawGlaserDiagram(f.context, f.project, f.page(profile));
    ASSERT_EQ(f.printer.pages.size(), 1u);
    const Picture pic = Picture::of(f.lastPage());
    const Mapping m = GlaserFixture::window(f.lastPage().surface(), 5, 2500);
    const double P = 2500;

    EXPECT_EQ(textAt(pic, f.font, m, 0, 3.8 * P / 3, 2, 42), "VAPRIX results      Glaser diagram over sd");
    EXPECT_EQ(textAt(pic, f.font, m, 0, 3.6 * P / 3, 2, 28), "Construction file:  WALL.WAL");
    EXPECT_EQ(textAt(pic, f.font, m, 0, 3.4 * P / 3, 2, 45), "DIN 4108-3:2018-10 condensation period, 90 d ");
    EXPECT_EQ(textAt(pic, f.font, m, 0, 3.2 * P / 3, 2, 37), "in 20.0\xF8" "C 1200 Pa, out -5.0\xF8" "C 300 Pa ");

    // the vapour line solid through every point, saturation dotted
    const auto& pts = profile.points;
    for (std::size_t i = 1; i < pts.size(); ++i) {
        const Coverage p = along(pic, m, pts[i - 1].sd, pts[i - 1].p, pts[i].sd, pts[i].p);
        EXPECT_EQ(p.lit, p.columns) << "p from point " << i - 1;
    }
    const Coverage ps = along(pic, m, 3.5, 437.5, 5, 400);
    EXPECT_GT(ps.lit, ps.columns / 8);
    EXPECT_LT(ps.lit, ps.columns / 2) << "saturation is dotted";
    // the line the vapour would take without saturation: dashed, crossing it
    const Coverage straight = along(pic, m, 1.5, 1200 - 180 * 1.5, 4.5, 1200 - 180 * 4.5);
    EXPECT_GT(straight.lit, straight.columns / 4);
    EXPECT_LT(straight.lit, straight.columns * 3 / 4);

    // the plane named beside its boundary, the layers at their inner boundary,
    // the sd of both surfaces under them
    EXPECT_EQ(textAt(pic, f.font, m, 1 + 5.0 / 100, P / 20, 2, 4), "IF 2");
    EXPECT_EQ(textAt(pic, f.font, m, 0, P / 50 - P / 16, 2, 10), "Insulation");
    EXPECT_EQ(textAt(pic, f.font, m, 1, P / 50 - 2 * P / 16, 2, 5), "Brick");
    EXPECT_EQ(textAt(pic, f.font, m, 0, P / 50 - 5 * P / 16, 5, 1), "0");
    EXPECT_EQ(textAt(pic, f.font, m, 5, P / 50 - 5 * P / 16, 5, 5), "5.000");
    // the boundary itself, solid from 0 to the top of the scale
    EXPECT_EQ(pic.litInColumn(m.X(1), m.Y(300), m.Y(2400)), m.Y(2400) - m.Y(300) + 1);

    // scales: pressures every 500 Pa, temperatures at the law's saturation pressure
    EXPECT_EQ(textAt(pic, f.font, m, -5.0 / 11, 2500, 8, 5), " 2500");
    EXPECT_EQ(textAt(pic, f.font, m, 12 * 5.0 / 11, f.law.psat(10), 2, 4), "  10");
    EXPECT_EQ(textAt(pic, f.font, m, 12 * 5.0 / 11, f.law.psat(-10), 2, 4), " -10");
}

TEST(GlaserDiagram, TheEvaporationPeriodHasSaturationOnlyAtItsPlanes) {
    GlaserFixture f;
    const GlaserProfile profile = evaporationProfile();
    EXPECT_EQ(glaserPressureTop(profile), 2000);
    drawGlaserDiagram(f.context, f.project, f.page(profile));
    const Picture pic = Picture::of(f.lastPage());
    const double P = 2000;
    const Mapping m = GlaserFixture::window(f.lastPage().surface(), 5, P);
    EXPECT_EQ(textAt(pic, f.font, m, 0, 3.2 * P / 3, 2, 40), "in 1200 Pa, out 1200 Pa, planes 1700 Pa ");
    const Coverage p = along(pic, m, 1, 1700, 3, 1550);
    EXPECT_EQ(p.lit, p.columns);
    // no saturation curve where the condensation period had one, no dashed line
    EXPECT_EQ(along(pic, m, 0.1, 2064 - 112.8, 0.5, 1500).lit, 0);   // below the top of the scale
    EXPECT_EQ(along(pic, m, 1.5, 1200, 4.5, 1200).lit, 0);
    // the cross on saturation at the plane
    EXPECT_TRUE(pic.lit(m.X(1 - 5.0 / 100), m.Y(1700)));
}

TEST(GlaserDiagram, EveryPrinterTypesPageHoldsTheTitlesBesideTheTemperatureCaption) {
    for (int pr = 1; pr <= 8; ++pr) {
        SCOPED_TRACE(pr);
        GlaserFixture f;
        f.settings.PR = pr;
        const GlaserProfile profile = evaporationProfile();
        drawGlaserDiagram(f.context, f.project, f.page(profile));
        ASSERT_EQ(f.printer.pages.size(), 1u);
        const Picture pic = Picture::of(f.lastPage());
        const Mapping m = GlaserFixture::window(f.lastPage().surface(), 5, 2000);
        const double y = 3.2 * 2000 / 3;
        EXPECT_EQ(textAt(pic, f.font, m, 0, y, 2, 39), "in 1200 Pa, out 1200 Pa, planes 1700 Pa");
        EXPECT_EQ(textAt(pic, f.font, m, 12 * 5.0 / 11, y, 2, 4), "[\xF8" "C]");
        EXPECT_EQ(textAt(pic, f.font, m, 0, 3.8 * 2000 / 3, 2, 42), "VAPRIX results      Glaser diagram over sd");
    }
}

// The device x from which a row of text reads `text` whole, searched from
// `from` to `to`; -1 where it is nowhere whole.
int wholeAt(const Picture& pic, const DotFont& font, int from, int to, int top, const std::string& text) {
    for (int x = from; x <= to; ++x)
        if (readText(pic, font, x, top, static_cast<int>(text.size())) == text) return x;
    return -1;
}

TEST(GlaserDiagram, NamesNearTheOutsideEndStayOnThePage) {
    // a thin outer render of little sd, the plane just inside it
    GlaserProfile g = condensationProfile();
    g.points = {point(0, 2064, 1200, 2, 3), point(2.5, 1500, 850, 2, 0), point(4.9, 500, 500, 1, 2, true),
                point(5, 480, 300, 0, 1)};
    g.places[0].first = g.places[0].last = 2;
    g.places[0].sd = 4.9;
    for (int pr = 1; pr <= 8; ++pr) {
        SCOPED_TRACE(pr);
        GlaserFixture f;
        f.settings.PR = pr;
        f.project.construction.layerNames[1] = "Silicate render";
        drawGlaserDiagram(f.context, f.project, f.page(g));
        ASSERT_EQ(f.printer.pages.size(), 1u);
        const Picture pic = Picture::of(f.lastPage());
        const Mapping m = GlaserFixture::window(f.lastPage().surface(), 5, 2500);
        const double P = 2500;
        // the layer's name ends at the page's edge instead of past it
        const int name = wholeAt(pic, f.font, m.X(2.5), m.X(4.9), m.Y(P / 50 - P / 16) + 4, "Silicate render");
        EXPECT_GE(name, m.X(2.5));
        EXPECT_LE(name + 8 * 15, pic.width);
        // the plane's name, which would run into the temperature scale, inside its boundary
        const int plane = wholeAt(pic, f.font, m.X(4), m.X(5), m.Y(P / 20) + 4, "IF 2");
        EXPECT_GE(plane, m.X(4));
        EXPECT_LE(plane + 8 * 4, m.X(4.9));
    }
}

TEST(GlaserDiagram, PressureTopIsTheNextMultipleOf500Above) {
    struct Case {
        double highest;
        double top;
    };
    for (const Case& k : {Case{2064, 2500}, Case{2000, 2500}, Case{300, 500}, Case{0, 500}}) {
        GlaserProfile g;
        g.points = {point(0, k.highest, 0, 1, 1), point(1, 0, 0, 0, 2)};
        EXPECT_EQ(glaserPressureTop(g), k.top) << k.highest;
    }
}

TEST(GlaserDiagram, PagesOfTheChosenAssessmentsThatCameToAProfile) {
    AssessmentResults r;
    r.din4108_3.standard = {"din4108-3", "DIN 4108-3", "2018-10", true};
    r.iso13788.interstitial.standard = {"iso13788", "EN ISO 13788", "2012", true};
    r.din4108_3.condensation = condensationProfile();
    r.din4108_3.evaporation = evaporationProfile();
    // twelve months from the start month October (period 10); the design month is
    // January, index 0 of the surface months, which are in the file's order
    for (int k = 0; k < 12; ++k) {
        InterstitialMonth month;
        month.period = (9 + k) % 12 + 1;
        month.name = "month " + std::to_string(month.period);
        month.profile = condensationProfile();
        month.profile.days = month.period;
        r.iso13788.interstitial.months.push_back(month);
    }
    r.iso13788.surface.designMonth = 0;

    auto climates = [](const AssessmentResults& results) {
        std::vector<std::string> texts;
        for (const GlaserPage& page : glaserPages(results)) texts.push_back(page.standard + " " + page.climate);
        return texts;
    };
    EXPECT_TRUE(climates(r).empty()) << "nothing chosen";
    r.chosen = {true, true, true};
    EXPECT_EQ(climates(r), (std::vector<std::string>{"DIN 4108-3:2018-10 condensation period",
                                                     "DIN 4108-3:2018-10 evaporation period",
                                                     "EN ISO 13788:2012 design month month 1"}));
    EXPECT_EQ(glaserPages(r)[2].profile->days, 1) << "the profile of the design month's period";

    r.din4108_3.evaporation = {};            // nothing condensed: nothing to evaporate
    r.iso13788.surface.designMonth = -1;     // no month colder outside
    EXPECT_EQ(climates(r), (std::vector<std::string>{"DIN 4108-3:2018-10 condensation period"}));
    r.din4108_3.condensation = {};           // NOT APPLICABLE, INPUT MISSING
    EXPECT_TRUE(glaserPages(r).empty());
}

TEST(GlaserDiagram, PrintedPagesShareASheetAndTheLastAloneIsEjected) {
    struct Case {
        int FF;
        const char* after;   // what follows each page's end: F a form feed, - none
    };
    for (const Case& k : {Case{1, "-FF"}, Case{0, "---"}}) {
        SCOPED_TRACE(k.FF);
        GlaserFixture f;
        f.settings.PR = 6;
        f.settings.FF = k.FF;
        AssessmentResults r;
        r.chosen = {true, true, false};
        r.din4108_3.data.saturation = f.law;
        r.iso13788.data.saturation = f.law;
        r.din4108_3.condensation = condensationProfile();
        r.din4108_3.evaporation = evaporationProfile();
        InterstitialMonth january;
        january.period = 1;
        january.profile = condensationProfile();
        r.iso13788.interstitial.months = {january};
        r.iso13788.surface.designMonth = 0;
        drawGlaserDiagrams(f.context, f.project, r);
        ASSERT_EQ(f.printer.pages.size(), 3u);
        const std::string end = "\x1B*rB";
        std::string after;
        for (std::size_t at = f.port.bytes.find(end); at != std::string::npos; at = f.port.bytes.find(end, at + 1)) {
            const std::size_t next = at + end.size();
            after += next < f.port.bytes.size() && f.port.bytes[next] == kFormFeed ? "F" : "-";
        }
        EXPECT_EQ(after, k.after);
    }
}

TEST(GlaserDiagram, AProfileWithoutSdIsNotDrawn) {
    GlaserFixture f;
    GlaserProfile g = condensationProfile();
    g.sdTotal = 0;
    drawGlaserDiagram(f.context, f.project, f.page(g));
    EXPECT_TRUE(f.printer.pages.empty());
}

} // namespace
} // namespace vaprix::test
