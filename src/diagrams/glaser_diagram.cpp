#include "diagrams/glaser_diagram.h"

#include "diagrams/diagram_frame.h"
#include "model/number_text.h"
#include "platform/cp437.h"
#include "reports/report_context.h"
#include "reports/report_messages.h"
#include "ui/text_helpers.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vaprix {

namespace {

constexpr double kPressureStep = 500;   // [Pa]
constexpr int kNameRows = 4;            // rows of layer names below the construction; the fifth is sd's
constexpr std::size_t kLongestTitle = 60;
constexpr char kDegree = '\xF8';
constexpr double kGlyphDots = 8;       // a character of the dot font
constexpr double kDotSpacing = 4;       // device steps between the dots of a dotted line

std::string degrees(double theta) { return formatFixed(theta, 0, 1) + kDegree + "C"; }
std::string pascals(double p) { return formatFixed(p, 0, 0) + " Pa"; }

// "in 20.0°C 1168 Pa, out -5.0°C 321 Pa", short enough for the narrowest
// page beside the temperature caption; where the method fixes no
// temperatures, the pressures and what saturation is at the planes.
std::string climateFigures(const GlaserProfile& profile) {
    if (profile.points.front().saturationKnown)
        return "in " + degrees(profile.thetaInside) + " " + pascals(profile.pInside) + ", out " +
               degrees(profile.thetaOutside) + " " + pascals(profile.pOutside);
    std::string text = "in " + pascals(profile.pInside) + ", out " + pascals(profile.pOutside);
    for (const GlaserPoint& point : profile.points)
        if (point.saturationKnown) return text + ", planes " + pascals(point.psat);
    return text;
}

// The width of a text of the dot font in world x.
double textWidth(const GraphicsLayer& g, std::size_t characters) {
    return kGlyphDots * static_cast<double>(characters) / g.state(g.currentDevice()).scaleX;
}

// The vapour pressure of the line at sd (it is straight between points).
double pressureAt(const GlaserProfile& profile, double sd) {
    const auto& points = profile.points;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const GlaserPoint &a = points[i - 1], &b = points[i];
        if (sd <= b.sd) return b.sd > a.sd ? a.p + (b.p - a.p) * (sd - a.sd) / (b.sd - a.sd) : b.p;
    }
    return points.back().p;
}

// The surfaces, the layer boundaries at their sd, the bottom and top of the
// scale; the layers' names staggered below, each at its inner boundary, and
// the sd of the two surfaces under them.
void drawOutline(GraphicsLayer& g, const Project& project, const GlaserProfile& profile, double P) {
    const auto& points = profile.points;
    const double S = profile.sdTotal;
    g.SelectLineStyle(1);
    for (std::size_t i = 0; i < points.size(); ++i)
        if (i == 0 || i + 1 == points.size() || points[i].interfaceNumber != 0)
            g.DrawLine(points[i].sd, 0, points[i].sd, P);
    g.DrawLine(0, 0, S, 0);
    g.DrawLine(0, P, S, P);

    // Over sd a thin layer of little resistance has next to no width, so a
    // name goes on the first row where it clears the names before it.
    g.SetTextAlign(2);
    const DeviceState& device = g.state(g.currentDevice());
    std::array<double, kNameRows + 1> rowEnd;   // device x where each row is free again
    rowEnd.fill(-1e9);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        if (points[i].interfaceNumber == 0 && i != 0) continue;
        const int layer = points[i].layer;
        if (layer < 1 || layer > kMaxLayers) continue;
        std::string name = project.construction.layerNames[layer];
        trimBoth(name);   // from its boundary on, whatever its field held
        // a thin outer layer's name ends at the page's edge instead of past it
        const double at = std::min(points[i].sd, device.windowX2 - 1 / device.scaleX - textWidth(g, name.size()));
        const double start = device.scaleX * at + device.offsetX;
        int r = 1;
        for (int k = 1; k <= kNameRows; ++k) {
            if (rowEnd[k] < start) {
                r = k;
                break;
            }
            if (rowEnd[k] < rowEnd[r]) r = k;
        }
        rowEnd[r] = start + kGlyphDots * (static_cast<double>(name.size()) + 1);
        g.DrawText(at, P / 50 - r * P / 16, name);
    }
    const double y = P / 50 - (kNameRows + 1) * P / 16;
    g.SetTextAlign(5);
    g.DrawText(0, y, "0");
    g.DrawText(S / 2, y, "sd [m]: p solid, psat dotted");
    g.DrawText(S, y, formatFixed(S, 0, S < 10 ? 3 : 2));
}

// Where the line touches saturation: the place's extent on a bar low in the
// picture, its name under it, a dashed line up to where its water is, and a
// cross on saturation at its ends.
void drawPlaces(GraphicsLayer& g, const GlaserProfile& profile, double P) {
    const double S = profile.sdTotal;
    const double bar = P / 10, tick = P / 40;
    for (const GlaserPlace& place : profile.places) {
        const double from = profile.points[place.first].sd, to = profile.points[place.last].sd;
        g.SelectLineStyle(1);
        g.DrawLine(from, bar, to, bar);
        g.DrawLine(from, bar - tick, from, bar + tick);
        g.DrawLine(to, bar - tick, to, bar + tick);
        g.SelectLineStyle(3);
        g.DrawLine(place.sd, bar, place.sd, pressureAt(profile, place.sd));
        // from its inner end, beside the line that at a boundary is the boundary;
        // where it would run past the outside surface into the temperature
        // scale, on the inner side of that line
        const double width = textWidth(g, place.where.size());
        const double at = from + S / 100 + width <= S - S / 100 ? from + S / 100 : from - S / 100 - width;
        g.SetTextAlign(2);
        g.DrawText(at, P / 20, place.where);
        g.SelectLineStyle(1);
        for (int end : {place.first, place.last}) {
            const GlaserPoint& point = profile.points[end];
            if (!point.saturationKnown) continue;
            g.DrawLine(point.sd - S / 80, point.psat, point.sd + S / 80, point.psat);
            g.DrawLine(point.sd, point.psat - tick, point.sd, point.psat + tick);
        }
    }
}

// Saturation dotted as one line of style 2 would be (a dot every fourth
// step of the device's line), over slices far shorter than four dots: a
// DrawLine per slice would start its pattern afresh and draw none.
void drawDottedSaturation(GraphicsLayer& g, const GlaserProfile& profile) {
    const DeviceState& device = g.state(g.currentDevice());
    const auto& points = profile.points;
    double untilDot = kDotSpacing;   // device steps to the next dot
    for (std::size_t i = 1; i < points.size(); ++i) {
        const GlaserPoint &a = points[i - 1], &b = points[i];
        if (!a.saturationKnown || !b.saturationKnown) {
            untilDot = kDotSpacing;
            continue;
        }
        const double steps = std::fabs((b.sd - a.sd) * device.scaleX) + std::fabs((b.psat - a.psat) * device.scaleY);
        double at = untilDot;
        for (; at <= steps; at += kDotSpacing) {
            const double t = at / steps;
            const double sd = a.sd + (b.sd - a.sd) * t, psat = a.psat + (b.psat - a.psat) * t;
            g.DrawLine(sd, psat, sd, psat);
        }
        untilDot = at - steps;
    }
}

void drawPressures(GraphicsLayer& g, const GlaserProfile& profile) {
    const auto& points = profile.points;
    drawDottedSaturation(g, profile);
    // the straight line the vapour would take without saturation, where it
    // is not the tangent line itself
    if (!profile.places.empty() && points.front().saturationKnown) {
        g.SelectLineStyle(3);
        g.DrawLine(0, profile.pInside, profile.sdTotal, profile.pOutside);
    }
    g.SelectLineStyle(1);
    for (std::size_t i = 1; i < points.size(); ++i)
        g.DrawLine(points[i - 1].sd, points[i - 1].p, points[i].sd, points[i].p);
}

bool drawable(const GlaserProfile& profile) {
    return profile.points.size() >= 2 && std::isfinite(profile.sdTotal) && profile.sdTotal > 0 &&
           std::isfinite(glaserPressureTop(profile));
}

// The ISO interstitial month that is the surface method's design month.
const InterstitialMonth* designMonth(const IsoAssessment& iso) {
    const int design = iso.surface.designMonth;
    if (design < 0) return nullptr;
    for (const InterstitialMonth& month : iso.interstitial.months)
        if (month.period == design + 1) return &month;
    return nullptr;
}

} // namespace

double glaserPressureTop(const GlaserProfile& profile) {
    double highest = std::max({0.0, profile.pInside, profile.pOutside});
    for (const GlaserPoint& point : profile.points) {
        highest = std::max(highest, point.p);
        if (point.saturationKnown) highest = std::max(highest, point.psat);
    }
    return (std::floor(highest / kPressureStep) + 1) * kPressureStep;
}

std::vector<GlaserPage> glaserPages(const AssessmentResults& results) {
    std::vector<GlaserPage> pages;
    auto add = [&](const GlaserProfile& profile, const StandardEdition& standard, std::string climate,
                   const SaturationLaw& law) {
        if (!profile.points.empty()) pages.push_back({&profile, standard.title(), std::move(climate), &law});
    };
    if (results.chosen.din4108_3) {
        const BlockAssessment& a = results.din4108_3;
        add(a.condensation, a.standard, "condensation period", a.data.saturation);
        add(a.evaporation, a.standard, "evaporation period", a.data.saturation);
    }
    if (results.chosen.iso13788) {
        const IsoAssessment& iso = results.iso13788;
        if (const InterstitialMonth* month = designMonth(iso))
            add(month->profile, iso.interstitial.standard, "design month " + month->name, iso.data.saturation);
    }
    return pages;
}

void drawGlaserDiagram(DiagramContext& context, const Project& project, const GlaserPage& page) {
    const GlaserProfile& profile = *page.profile;
    if (!drawable(profile)) return;
    const double S = profile.sdTotal, P = glaserPressureTop(profile);
    if (!openDiagram(context, kProfileDiagramReport, {-S / 4, 5 * S / 4, -P / 3, 4 * P / 3})) return;
    GraphicsLayer& g = context.graphics;
    MessageTable& m = context.messages;

    g.DrawText(0, 3.8 * P / 3, labelled(m, kMsgReportLabel, rightTrimMessage(m, kMsgGlaserTitle)));
    g.DrawText(0, 3.6 * P / 3,
               labelled(m, kMsgConstructionFileLabel, nameToCp437(project.construction.fileName)));
    const std::string days = ", " + formatFixed(profile.days, 0, 0) + " d";
    g.DrawText(0, 3.4 * P / 3, (page.standard + " " + page.climate + days).substr(0, kLongestTitle));
    g.DrawText(0, 3.2 * P / 3, climateFigures(profile));

    const SaturationLaw& law = *page.saturation;
    drawPressureTemperatureScales(g, S, P, [&law](double theta) { return law.psat(theta); });
    drawOutline(g, project, profile, P);
    drawPlaces(g, profile, P);
    drawPressures(g, profile);
    finishDiagram(context, kProfileDiagramReport);
}

void drawGlaserDiagrams(DiagramContext& context, const Project& project, const AssessmentResults& results) {
    const int before = context.channel.printedDiagramCount();
    for (const GlaserPage& page : glaserPages(results)) drawGlaserDiagram(context, project, page);
    const Settings& s = context.settings;
    const bool printed = context.channel.printedDiagramCount() != before;
    if (printed && context.channel.printedDiagramCount() % 2 == 1 && s.FF == 1) {
        PrinterPort& printer = context.channel.printer();
        if (!printer.open() || !printer.write(std::string_view(&kFormFeed, 1))) throwPrinterFault(printer);
    }
}

} // namespace vaprix
