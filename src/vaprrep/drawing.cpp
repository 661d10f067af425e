/*
 * Draws text, strokes, plot axes, curves and legends on a cairo context and works out tick
 * positions and number texts. niceTicks widens a data range to round limits, Plot uses those
 * limits as its scales, and the axes label the same ticks through tickText and fixed. Text passes
 * through validUtf8 before cairo sees it. Face, colour and dash are state of the context, so
 * setFace must come before text is measured or shown, and setStroke before a line is stroked.
 */
#include "vaprrep/drawing.h"

#include "model/types.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vaprix::vaprrep {

void setFace(cairo_t* cr, double size, bool bold) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

namespace {

// The length of the UTF-8 character at text[i], 0 when none starts there.
std::size_t characterLength(const std::string& text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = byte(i);
    std::size_t n = c < 0x80 ? 1 : c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
    if (n == 0 || i + n > text.size()) return 0;
    for (std::size_t k = 1; k < n; ++k)
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    // E0 with a second byte below A0 is overlong, and ED with one above 9F is a surrogate half.
    if (n == 3 && ((c == 0xE0 && byte(i + 1) < 0xA0) || (c == 0xED && byte(i + 1) > 0x9F))) return 0;
    // F0 with a second byte below 90 is overlong, and F4 with one above 8F lies past U+10FFFF.
    if (n == 4 && ((c == 0xF0 && byte(i + 1) < 0x90) || (c == 0xF4 && byte(i + 1) > 0x8F))) return 0;
    // A zero byte would end the text early where it is passed on as a C string, so it counts as
    // invalid and is shown as "?".
    if (c == 0) return 0;
    return n;
}

} // namespace

std::string validUtf8(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = characterLength(text, i);
        if (n == 0) {
            out += '?';
            // Only one byte is given up, so reading resumes at the next: E9 followed by a space
            // gives "?" and keeps the space.
            ++i;
        } else {
            out.append(text, i, n);
            i += n;
        }
    }
    return out;
}

std::string utf8Prefix(const std::string& text, std::size_t count) {
    const std::string valid = validUtf8(text);
    std::size_t i = 0;
    // The text was made valid first, so each step is at least one byte and the cut falls between
    // characters.
    for (std::size_t k = 0; k < count && i < valid.size(); ++k) i += characterLength(valid, i);
    return valid.substr(0, i);
}

double textWidth(cairo_t* cr, const std::string& raw) {
    const std::string text = validUtf8(raw);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // The advance, not the ink width, so that spaces at the ends count too.
    return e.x_advance;
}

void showText(cairo_t* cr, double x, double y, const std::string& raw, Align align) {
    const std::string text = validUtf8(raw);
    const double w = textWidth(cr, text);
    cairo_move_to(cr, align == Align::Left ? x : align == Align::Right ? x - w : x - w / 2, y);
    cairo_show_text(cr, text.c_str());
}

void showTextUp(cairo_t* cr, double x, double y, const std::string& text) {
    cairo_save(cr);
    // After the turn the baseline runs up the page through x, and centring at 0 puts the middle of
    // the text at y.
    cairo_translate(cr, x, y);
    cairo_rotate(cr, -M_PI / 2);
    showText(cr, 0, 0, text, Align::Centre);
    cairo_restore(cr);
}

void setStroke(cairo_t* cr, Stroke s, double width) {
    static const double dashed[] = {6, 3}, dotted[] = {1.2, 2.4}, dashDot[] = {7, 2.5, 1.5, 2.5};
    // Black is set on each call, so another colour must be set after setStroke, as the grid lines
    // do.
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, s == Stroke::Thin ? 0.4 : width);
    // Round caps lengthen each dot by the line width: at width 1.4 a dash of 1.2 becomes 2.6 and
    // the gap of 2.4 shrinks to 1.0.
    cairo_set_line_cap(cr, s == Stroke::Dotted ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
    switch (s) {
    case Stroke::Dashed: cairo_set_dash(cr, dashed, 2, 0); break;
    case Stroke::Dotted: cairo_set_dash(cr, dotted, 2, 0); break;
    case Stroke::DashDot: cairo_set_dash(cr, dashDot, 4, 0); break;
    // The dash pattern stays in the context, so a solid line has to clear the one before.
    default: cairo_set_dash(cr, nullptr, 0, 0); break;
    }
}

std::vector<double> Ticks::at() const {
    std::vector<double> v;
    // The small allowance keeps the last tick when repeated adding lands just above hi, and a sum
    // that should be zero is set to exactly 0. step must be above zero, or the loop does not end.
    for (double t = lo; t <= hi + step * 1e-6; t += step) v.push_back(std::fabs(t) < step * 1e-9 ? 0 : t);
    return v;
}

// Takes the smallest of 1, 2, 5 or 10 times a power of ten that is not below the range divided by
// wanted, then moves both limits out to multiples of it. For -3 to 17 and wanted 6 the raw step is
// 3.33, the step 5 and the limits -5 and 20.
Ticks niceTicks(double lo, double hi, int wanted) {
    if (!std::isfinite(lo) || !std::isfinite(hi)) lo = 0, hi = 1;
    if (hi < lo) std::swap(lo, hi);
    // A flat range is widened so that the step and the scale of a plot are not zero: 20 to 20
    // becomes 18 to 22.
    if (hi - lo < 1e-12 * std::max(1.0, std::fabs(hi))) {
        const double pad = std::max(std::fabs(hi) * 0.1, 1e-3);
        lo -= pad, hi += pad;
    }
    const double raw = (hi - lo) / std::max(wanted, 1);
    const double power = std::pow(10, std::floor(std::log10(raw)));
    double step = power;
    for (double f : {1.0, 2.0, 5.0, 10.0})
        if (f * power >= raw) {
            step = f * power;
            break;
        }
    // The 1e-9 keeps a limit that already lies on a tick from moving out a whole step through
    // rounding.
    return {std::floor(lo / step + 1e-9) * step, std::ceil(hi / step - 1e-9) * step, step};
}

std::string tickText(double value, double step) {
    // Enough decimals for the steps of niceTicks: 0.5 gives 1 and 0.05 gives 2. The 1e-9 stops
    // rounding in the logarithm from adding one.
    const int decimals = step >= 1 ? 0 : std::min(6, static_cast<int>(std::ceil(-std::log10(step) - 1e-9)));
    return fixed(value, decimals);
}

double Plot::px(double x) const { return left_ + (x - x_.lo) / (x_.hi - x_.lo) * width_; }
// Turned over because cairo's y grows downward: y_.lo lies on the bottom edge. Both scales need hi
// to differ from lo.
double Plot::py(double y) const { return top_ + height_ - (y - y_.lo) / (y_.hi - y_.lo) * height_; }

void Plot::drawAxes(cairo_t* cr, const std::string& xName, const std::string& yName, bool xTickTexts,
                    double xNameDrop) const {
    cairo_save(cr);
    setFace(cr, 7);
    for (double t : y_.at()) {
        setStroke(cr, Stroke::Thin);
        cairo_set_source_rgb(cr, 0.75, 0.75, 0.75);
        cairo_move_to(cr, left_, py(t));
        cairo_line_to(cr, left_ + width_, py(t));
        cairo_stroke(cr);
        setStroke(cr, Stroke::Solid, 0.6);
        cairo_move_to(cr, left_ - 3, py(t));
        cairo_line_to(cr, left_, py(t));
        cairo_stroke(cr);
        showText(cr, left_ - 5, py(t) + 2.5, tickText(t, y_.step), Align::Right);
    }
    for (double t : x_.at()) {
        setStroke(cr, Stroke::Solid, 0.6);
        cairo_move_to(cr, px(t), top_ + height_);
        cairo_line_to(cr, px(t), top_ + height_ + 3);
        cairo_stroke(cr);
        if (xTickTexts) showText(cr, px(t), top_ + height_ + 11, tickText(t, x_.step), Align::Centre);
    }
    setStroke(cr, Stroke::Solid, 0.8);
    cairo_rectangle(cr, left_, top_, width_, height_);
    cairo_stroke(cr);
    setFace(cr, 8);
    showText(cr, left_ + width_ / 2, top_ + height_ + (xNameDrop > 0 ? xNameDrop : 23), xName, Align::Centre);
    double widest = 0;
    // Measured in the size the tick texts were drawn in, so the y axis's name clears the widest of
    // them by 5 points.
    setFace(cr, 7);
    for (double t : y_.at()) widest = std::max(widest, textWidth(cr, tickText(t, y_.step)));
    setFace(cr, 8);
    showTextUp(cr, left_ - widest - 10, top_ + height_ / 2, yName);
    cairo_restore(cr);
}

void Plot::drawLine(cairo_t* cr, const std::vector<double>& xs, const std::vector<double>& ys, Stroke s,
                    double width) const {
    cairo_save(cr);
    cairo_rectangle(cr, left_, top_, width_, height_);
    // The clip also uses up the rectangle's path, so the frame is not stroked with the line;
    // cairo_restore lifts the clip.
    cairo_clip(cr);
    setStroke(cr, s, width);
    // With lists of unequal length the surplus values are left out.
    for (std::size_t i = 0; i < xs.size() && i < ys.size(); ++i)
        (i == 0 ? cairo_move_to : cairo_line_to)(cr, px(xs[i]), py(ys[i]));
    cairo_stroke(cr);
    cairo_restore(cr);
}

void drawLegend(cairo_t* cr, double x, double y, const std::vector<LegendEntry>& entries) {
    cairo_save(cr);
    setFace(cr, 7);
    for (const LegendEntry& e : entries) {
        setStroke(cr, e.stroke, 1.4);
        cairo_move_to(cr, x, y - 2.5);
        cairo_line_to(cr, x + 22, y - 2.5);
        cairo_stroke(cr);
        showText(cr, x + 26, y, e.name);
        y += 10;
    }
    cairo_restore(cr);
}

std::string fixed(double x, int decimals) {
    if (x == NOT_GIVEN) return "-";
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, x);
    std::string s = text;
    // The sign goes only when nothing but zeros is left after rounding: -0.004 with 2 decimals
    // gives 0.00, while -0.01 keeps its sign.
    if (s.find_first_not_of("-0.") == std::string::npos && s.front() == '-') s.erase(0, 1);   // no "-0.00"
    return s;
}

} // namespace vaprix::vaprrep
