/*
 * Draws five figures of a run with cairo: the section through the layers, the climate, the Glaser
 * diagram, the temperature profile and the moisture history. The factory functions at the end only
 * pair a name, a box size and a draw function; drawing starts when a caller passes the figure back
 * to its own draw pointer, which gives the function its width, height and period. Margins are
 * fixed numbers inside that box, and the figures with axes turn values into points through a Plot.
 * Layers and periods are counted from 1. The two profile figures share the axis range and the
 * layer faces, so curves and faces line up.
 */
#include "vaprrep/figures.h"

#include "vaprrep/drawing.h"
#include "model/saturation.h"
#include "platform/cp437.h"
#include "ui/text_helpers.h"

#include <algorithm>
#include <cmath>

namespace vaprix::vaprrep {

namespace {

// Works on a copy, so the results keep the name as read. Trimming comes before the conversion,
// while a character is still one byte.
std::string layerName(const Construction& c, int i) {
    std::string name = c.layerNames[i];
    trimBoth(name);
    return cp437ToUtf8(name);
}

std::string surfaceName(const Surface& s) {
    std::string name = s.name;
    trimBoth(name);
    return cp437ToUtf8(name);
}

// A value of zero or less counts as nothing, so the running sums over the layers never step
// backwards.
double layerMD(const Layer& l) { return l.MD > 0 ? l.MD : 0; }
double layerDI(const Layer& l) { return l.DI > 0 ? l.DI : 0; }

// Grey levels for the layers, alternating so that neighbours differ.
double layerGrey(int i) { return i % 2 ? 0.82 : 0.93; }

void drawSection(cairo_t* cr, const Results& r, const Figure& f) {
    const Construction& c = r.construction;
    const double left = 60, right = f.width - 60, top = 10, bottom = f.height - 28;
    // Points per metre. With a width of 500 the section runs from 60 to 440; a wall of 0.38 m then
    // gets 380 / 0.38 = 1000, and a layer of 0.24 m is 240 wide. The floor keeps a construction
    // without thickness from dividing by zero.
    const double scale = (right - left) / std::max(c.sumD, 1e-9);
    double x = left;
    setFace(cr, 7);
    for (int i = 1; i <= c.N; ++i) {
        const double w = layerDI(c.layers[i]) * scale;
        cairo_rectangle(cr, x, top, w, bottom - top);
        cairo_set_source_rgb(cr, layerGrey(i), layerGrey(i), layerGrey(i));
        // The path is kept after filling, so the stroke below outlines the same rectangle.
        cairo_fill_preserve(cr);
        setStroke(cr, Stroke::Solid, 0.8);
        cairo_stroke(cr);
        if (c.layers[i].CP > 0.5) {   // a storing layer: hatched
            // The hatch lines overrun the layer on both sides and the clip cuts them off. A clip
            // can only shrink, so it has to be undone by the restore before the next layer is
            // drawn.
            cairo_save(cr);
            cairo_rectangle(cr, x, top, w, bottom - top);
            cairo_clip(cr);
            setStroke(cr, Stroke::Thin);
            // Lines at 45 degrees, 6 points apart. The first starts a full section height left of
            // the layer, so that it reaches the layer's top left corner; a start at x would leave
            // that corner bare.
            for (double h = x - (bottom - top); h < x + w; h += 6) {
                cairo_move_to(cr, h, bottom);
                cairo_line_to(cr, h + (bottom - top), top);
            }
            cairo_stroke(cr);
            cairo_restore(cr);
        }
        cairo_set_source_rgb(cr, 0, 0, 0);
        const std::string label = std::to_string(i) + " " + layerName(c, i);
        // The label runs up the layer, so its length is held against the height of the section:
        // with a figure height of 150 that is 122 - 10 = 112, and a label of 108 points or more is
        // left out.
        if (textWidth(cr, label) + 4 < bottom - top) showTextUp(cr, x + w / 2 + 2.5, (top + bottom) / 2, label);
        x += w;
    }
    showText(cr, left - 4, (top + bottom) / 2, surfaceName(c.left), Align::Right);
    showText(cr, right + 4, (top + bottom) / 2, surfaceName(c.right));
    // a scale bar under the section
    const Ticks t = niceTicks(0, c.sumD * 1000, 5);
    setStroke(cr, Stroke::Solid, 0.6);
    cairo_move_to(cr, left, bottom + 4);
    cairo_line_to(cr, right, bottom + 4);
    cairo_stroke(cr);
    for (double mm : t.at()) {
        // The ticks may go on past the last layer, while the bar ends there. The small allowance
        // keeps a tick that falls on the end itself despite rounding.
        if (mm > c.sumD * 1000 + 1e-9) break;
        // The ticks are in millimetres but the scale is per metre, hence the division.
        const double px = left + mm / 1000 * scale;
        cairo_move_to(cr, px, bottom + 4);
        cairo_line_to(cr, px, bottom + 7);
        cairo_stroke(cr);
        showText(cr, px, bottom + 15, tickText(mm, t.step), Align::Centre);
    }
    showText(cr, (left + right) / 2, bottom + 25, "thickness from the " + surfaceName(c.left) + " surface [mm]",
             Align::Centre);
}

// The periods' values of one quantity for both sides.
void climatePanel(cairo_t* cr, const Results& r, double left, double top, double w, double h, bool pressure) {
    const BoundaryConditions& b = r.boundary;
    std::vector<double> xs, y1, y2;
    for (int p = 1; p <= b.P; ++p) {
        const Period& q = b.periods[p];
        xs.push_back(p);
        y1.push_back(pressure ? q.p1 : q.t1);
        y2.push_back(pressure ? q.p2 : q.t2);
    }
    // Both start beyond every real reading, so the first value replaces them.
    double lo = 1e300, hi = -1e300;
    for (double v : y1) lo = std::min(lo, v), hi = std::max(hi, v);
    for (double v : y2) lo = std::min(lo, v), hi = std::max(hi, v);
    // The pressure axis takes in zero; the temperature axis keeps to the range of its readings.
    if (pressure) lo = std::min(lo, 0.0);
    // Half a period of room on both sides puts each value in the middle of its own slot: 12
    // periods give an axis from 0.5 to 12.5, with the first value at 1.
    Plot plot(left, top, w, h, Ticks{0.5, b.P + 0.5, 1}, niceTicks(lo, hi, 5));
    plot.drawAxes(cr, "period", pressure ? "vapour pressure p [Pa]" : "air temperature θ [°C]", false, 24);
    setFace(cr, 6.5);
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (int p = 1; p <= b.P; ++p) {
        std::string name = b.periods[p].name;
        trimBoth(name);
        name = cp437ToUtf8(name);
        // More than six full names would run into each other. The cut comes after the conversion,
        // because it works on UTF-8 text.
        if (b.P > 6) name = utf8Prefix(name, 3);
        showText(cr, plot.px(p), top + h + 10, name, Align::Centre);
    }
    plot.drawLine(cr, xs, y1, Stroke::Solid);
    plot.drawLine(cr, xs, y2, Stroke::Dashed);
    for (std::size_t i = 0; i < xs.size(); ++i) {   // marks: filled left, open right
        // An arc is joined by a line to a point left in the path, so each mark is filled or
        // stroked, which empties the path, before the next one begins.
        cairo_arc(cr, plot.px(xs[i]), plot.py(y1[i]), 1.8, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_arc(cr, plot.px(xs[i]), plot.py(y2[i]), 1.8, 0, 2 * M_PI);
        setStroke(cr, Stroke::Solid, 0.7);
        cairo_stroke(cr);
    }
}

void drawClimate(cairo_t* cr, const Results& r, const Figure& f) {
    // Two equal panels between side margins of 45. A width of 500 gives (500 - 90 - 60) / 2 = 175
    // each: the left one from 45 to 220, the right one from 280 to 455. The 62 points taken from
    // the height leave room for the period names and the legend.
    const double gap = 60, w = (f.width - 2 * 45 - gap) / 2, h = f.height - 62;
    climatePanel(cr, r, 45, 8, w, h, false);
    climatePanel(cr, r, 45 + w + gap, 8, w, h, true);
    drawLegend(cr, 45, f.height - 18,
               {{surfaceName(r.construction.left) + " (left side)", Stroke::Solid},
                {surfaceName(r.construction.right) + " (right side)", Stroke::Dashed}});
}

// The vertical faces between layers, with the layers' names at the top.
void drawLayerFaces(cairo_t* cr, const Results& r, const Plot& plot, bool overSd) {
    const Construction& c = r.construction;
    double at = 0;
    // faces[i] is the right face of layer i and faces[0] the left surface. The sums must be in the
    // unit of the plot's x axis, metres of sd or millimetres: layers of 0.015 and 0.24 m give 0,
    // 15 and 255.
    std::vector<double> faces{0};
    for (int i = 1; i <= c.N; ++i) faces.push_back(at += overSd ? layerMD(c.layers[i]) : layerDI(c.layers[i]) * 1000);
    setFace(cr, 6.5);
    for (int i = 0; i <= c.N; ++i) {
        setStroke(cr, Stroke::Solid, 0.5);
        cairo_move_to(cr, plot.px(faces[i]), plot.top());
        cairo_line_to(cr, plot.px(faces[i]), plot.top() + plot.height());
        cairo_stroke(cr);
        if (i == 0) continue;
        const double mid = (plot.px(faces[i - 1]) + plot.px(faces[i])) / 2;
        const std::string name = layerName(c, i);
        // A layer drawn narrower than 9 points has no room for a line of text; it keeps its faces
        // but goes without a name.
        if (plot.px(faces[i]) - plot.px(faces[i - 1]) >= 9) {
            // The quarter turn is clockwise, so the name reads downwards from the top of the plot.
            // Moving before turning keeps the offsets in the plot's own directions.
            cairo_save(cr);
            cairo_translate(cr, mid + 2.3, plot.top() + 4);
            cairo_rotate(cr, M_PI / 2);
            showText(cr, 0, 0, std::to_string(i) + " " + name);
            cairo_restore(cr);
        }
    }
}

Ticks profileTicks(const Profile& q, bool overSd, const Results& r) {
    (void)q;
    // sumZ over the vapour factor is the sd of all layers in metres. The floor keeps the range
    // from being empty when no layer resists vapour.
    const double end = overSd ? std::max(r.construction.sumZ / kVapourFactor, 1e-9) : r.construction.sumD * 1000;
    Ticks t = niceTicks(0, end, 6);
    // The ends are set to the construction itself and only the tick step is taken over, so the
    // last face lies on the plot's edge: a wall of 255 mm ends at 255, not at a rounded 300.
    t.lo = 0;
    t.hi = end;
    return t;
}

void drawGlaser(cairo_t* cr, const Results& r, const Figure& f) {
    const Profile* q = profileOfPeriod(r, f.period);
    // Without a recorded profile the box stays empty.
    if (!q) return;
    double hi = 0;
    // One scale from zero has to hold both pressure curves, so the highest point of either sets
    // it.
    for (const ProfilePoint& p : q->points) hi = std::max({hi, p.ps, p.p});
    const Plot plot(55, 8, f.width - 70, f.height - 70, profileTicks(*q, true, r), niceTicks(0, hi, 6));
    plot.drawAxes(cr, "equivalent air layer thickness sd from the " + surfaceName(r.construction.left) + " surface [m]",
                  "vapour pressure [Pa]");
    drawLayerFaces(cr, r, plot, true);
    std::vector<double> xs, ps, p;
    for (const ProfilePoint& point : q->points) {
        // The points carry a position in metres; sdAt moves them onto the sd axis, where
        // drawLayerFaces has put the faces.
        xs.push_back(sdAt(r.construction, point.position));
        ps.push_back(point.ps);
        p.push_back(point.p);
    }
    plot.drawLine(cr, xs, ps, Stroke::Solid, 1.6);
    plot.drawLine(cr, xs, p, Stroke::Dashed, 1.6);
    bool planes = false;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        if (q->points[i].condensation <= 0) continue;
        planes = true;
        // A triangle standing on its tip, 1 point above the vapour pressure curve, 7 high and 8
        // wide, at each point with condensation.
        cairo_move_to(cr, plot.px(xs[i]), plot.py(p[i]) - 1);
        cairo_rel_line_to(cr, -4, -7);
        cairo_rel_line_to(cr, 8, 0);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_fill(cr);
    }
    std::vector<LegendEntry> legend{{"saturation pressure ps", Stroke::Solid}, {"vapour pressure p", Stroke::Dashed}};
    drawLegend(cr, plot.left(), f.height - 22, legend);
    // A legend entry stands for a line stroke, so the triangle's entry is drawn by hand, and only
    // if one was marked above.
    if (planes) {
        cairo_move_to(cr, plot.left() + 180, f.height - 27);
        cairo_rel_line_to(cr, -4, -7);
        cairo_rel_line_to(cr, 8, 0);
        cairo_close_path(cr);
        cairo_fill(cr);
        setFace(cr, 7);
        showText(cr, plot.left() + 188, f.height - 27, "condensation plane");
    }
}

void drawTemperature(cairo_t* cr, const Results& r, const Figure& f) {
    const Profile* q = profileOfPeriod(r, f.period);
    if (!q) return;
    // The scale follows the temperatures themselves and is not drawn down to zero, so small
    // differences stay visible.
    double lo = 1e300, hi = -1e300;
    std::vector<double> xs, ys;
    for (const ProfilePoint& p : q->points) {
        lo = std::min(lo, p.theta), hi = std::max(hi, p.theta);
        xs.push_back(p.position * 1000);
        ys.push_back(p.theta);
    }
    const Plot plot(55, 8, f.width - 70, f.height - 50, profileTicks(*q, false, r), niceTicks(lo, hi, 6));
    plot.drawAxes(cr, "thickness from the " + surfaceName(r.construction.left) + " surface [mm]",
                  "temperature θ [°C]");
    drawLayerFaces(cr, r, plot, false);
    plot.drawLine(cr, xs, ys, Stroke::Solid, 1.6);
}

void drawHistory(cairo_t* cr, const Results& r, const Figure& f) {
    // The curves start at day 0 with nothing held. This first point also gives xs.back() a value
    // when the summary has no rows.
    std::vector<double> xs{0}, W{0}, Wi{0};
    double hi = 0;
    for (const SummaryRow& s : r.summary) {
        xs.push_back(s.elapsedDays);
        W.push_back(s.W);
        Wi.push_back(s.Wi);
        hi = std::max({hi, s.W, s.Wi});
    }
    // The least water that can make one storing layer too wet: its critical
    // content over its thickness. W is the water of all layers together, so
    // below this level no layer is too wet; above it one may be.
    const Construction& c = r.construction;
    double level = 0;
    std::string levelLayer;
    for (int i = 1; i <= c.N; ++i) {
        const Layer& l = c.layers[i];
        // Zero means that no layer was found yet. Storing layers of WC 150 over 0.1 m and WC 100
        // over 0.24 m hold 15 and 24 kg/m², so the first one sets the level.
        if (l.CP > 0.5 && l.WC > 0 && l.DI > 0 && (level == 0 || l.WC * l.DI < level))
            level = l.WC * l.DI, levelLayer = layerName(c, i);
    }
    // A level far above the curves would press them flat, so it is drawn only up to five times the
    // highest value, or up to 0.05 in a nearly dry run. With 2 kg/m² as the highest, a level of 15
    // passes the limit of 10 and is named in the legend only.
    const bool levelShown = level > 0 && level <= std::max(hi * 5, 0.05);
    const double shownHi = levelShown ? std::max(hi, level) : hi;
    Ticks xt = niceTicks(0, xs.back(), 8);
    xt.hi = std::max(xs.back(), 1e-9);
    const Plot plot(55, 8, f.width - 70, f.height - 85, xt, niceTicks(0, std::max(shownHi, 1e-3), 6));
    plot.drawAxes(cr, "time from the start of the run [days]", "water held [kg/m²]", true, 34);
    // period names under the axis, years when there are many periods
    setFace(cr, 6.5);
    cairo_set_source_rgb(cr, 0, 0, 0);
    const int periods = r.boundary.P;
    const bool byYear = std::atoi(r.input("years").c_str()) > 1;
    double start = 0;
    for (std::size_t i = 0; i < r.summary.size(); ++i) {
        const SummaryRow& s = r.summary[i];
        // The last row of a period is found by looking ahead. The year is compared too, because in
        // a run with a single period the period number never changes.
        const bool last = i + 1 == r.summary.size() || r.summary[i + 1].period != s.period ||
                          r.summary[i + 1].year != s.year;
        if (!last) continue;
        const bool yearEnds = s.period == periods;
        if (!byYear) {
            std::string name = s.periodName;
            if (periods > 6) name = utf8Prefix(name, 3);
            showText(cr, (plot.px(start) + plot.px(s.elapsedDays)) / 2, plot.top() + plot.height() + 20, name,
                     Align::Centre);
            start = s.elapsedDays;
        } else if (yearEnds) {
            showText(cr, (plot.px(start) + plot.px(s.elapsedDays)) / 2, plot.top() + plot.height() + 20,
                     "year " + std::to_string(s.year), Align::Centre);
            // The start moves only when a name is written, so a year's name is centred over all
            // its periods and not over the last one.
            start = s.elapsedDays;
        }
    }
    plot.drawLine(cr, xs, W, Stroke::Solid, 1.6);
    plot.drawLine(cr, xs, Wi, Stroke::Dashed, 1.6);
    std::vector<LegendEntry> legend{{"W, in the layers", Stroke::Solid}, {"Wi, on the interfaces", Stroke::Dashed}};
    if (level > 0) {
        if (levelShown)
            plot.drawLine(cr, {plot.xTicks().lo, plot.xTicks().hi}, {level, level}, Stroke::Dotted, 1.2);
        legend.push_back({"below it no layer is too wet: the least critical content WC·d, " + levelLayer + ", " +
                              fixed(level, 2) + " kg/m²" + (levelShown ? "" : " (above the plot)"),
                          Stroke::Dotted});
    }
    drawLegend(cr, plot.left(), f.height - 36, legend);
}

} // namespace

double sdAt(const Construction& c, double position) {
    double at = 0, sd = 0;
    for (int i = 1; i <= c.N; ++i) {
        // Walks the layers from the left, with at and sd as the thickness and sd of those passed.
        // Layers of 0.1 m with sd 1 and 0.2 m with sd 10 give at 0.2 m: 1 + 10 / 0.2 * 0.1 = 6.
        const double d = layerDI(c.layers[i]);
        // The allowance counts a position on a face, give or take rounding, to the layer on its
        // left. A position past the last layer leaves the loop and gets the full sd.
        if (position <= at + d + 1e-12) {
            // A layer without thickness would divide by zero here.
            const double mu = d > 0 ? layerMD(c.layers[i]) / d : 0;
            return sd + mu * std::max(position - at, 0.0);
        }
        at += d;
        sd += layerMD(c.layers[i]);
    }
    return sd;
}

// The width comes from the caller, the height is fixed for each kind of figure. The draw functions
// take their margins off these sizes, so a much smaller height would leave no room for the plot.
Figure sectionFigure(double width) { return {"section", width, 150, drawSection}; }
Figure climateFigure(double width) { return {"climate", width, 190, drawClimate}; }
// The period number in the name keeps the figures of two periods apart.
Figure glaserFigure(double width, int period) {
    return {"glaser-period-" + std::to_string(period), width, 330, drawGlaser, period};
}
Figure temperatureFigure(double width, int period) {
    return {"temperature-period-" + std::to_string(period), width, 200, drawTemperature, period};
}
Figure historyFigure(double width) { return {"moisture-history", width, 300, drawHistory}; }

} // namespace vaprix::vaprrep
