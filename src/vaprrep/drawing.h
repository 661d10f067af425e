#pragma once
// What every page and figure of the report draws with: the face, text set
// left, right or centred, lines in the styles that stay apart in black and
// white, and plot axes with ticks.
#include <cairo.h>

#include <string>
#include <vector>

namespace vaprix::vaprrep {

enum class Align { Left, Right, Centre };

void setFace(cairo_t* cr, double size, bool bold = false);
double textWidth(cairo_t* cr, const std::string& text);
// Text with its baseline at y.
void showText(cairo_t* cr, double x, double y, const std::string& text, Align align = Align::Left);
void showTextUp(cairo_t* cr, double x, double y, const std::string& text);   // read from below, centred on y

// Line styles a black-and-white copy keeps apart.
enum class Stroke { Solid, Dashed, Dotted, DashDot, Thin };
void setStroke(cairo_t* cr, Stroke s, double width = 1.2);

// Ticks at 1, 2 or 5 times a power of ten covering lo..hi.
struct Ticks {
    double lo = 0, hi = 1, step = 1;
    std::vector<double> at() const;
};
Ticks niceTicks(double lo, double hi, int wanted = 6);
std::string tickText(double value, double step);

// A plot area with its scales: x and y in data units to points.
class Plot {
public:
    // The area (left, top, width, height) in points of the figure; the
    // axes' labels and tick texts go outside it.
    Plot(double left, double top, double width, double height, Ticks x, Ticks y)
        : left_(left), top_(top), width_(width), height_(height), x_(x), y_(y) {}
    double px(double x) const;
    double py(double y) const;
    // Frame, ticks, grid and tick texts, the axes' names with their units.
    // xNameDrop: how far below the area the x axis's name stands (0: under the tick texts).
    void drawAxes(cairo_t* cr, const std::string& xName, const std::string& yName, bool xTickTexts = true,
                  double xNameDrop = 0) const;
    // A line through the points, clipped to the area.
    void drawLine(cairo_t* cr, const std::vector<double>& xs, const std::vector<double>& ys, Stroke s,
                  double width = 1.4) const;
    double left() const { return left_; }
    double top() const { return top_; }
    double width() const { return width_; }
    double height() const { return height_; }
    const Ticks& xTicks() const { return x_; }
    const Ticks& yTicks() const { return y_; }
private:
    double left_, top_, width_, height_;
    Ticks x_, y_;
};

// A legend of line samples and their names, from (x, y) down.
struct LegendEntry {
    std::string name;
    Stroke stroke;
};
void drawLegend(cairo_t* cr, double x, double y, const std::vector<LegendEntry>& entries);

// Text as cairo takes it: a byte that is not part of a UTF-8 character
// becomes "?" (a file's text may be in another code), so that one wrong
// byte does not stop the drawing of the page.
std::string validUtf8(const std::string& text);
// The first count characters (not bytes) of UTF-8 text.
std::string utf8Prefix(const std::string& text, std::size_t count);

// A number with a fixed count of decimals; "-" for one not given.
std::string fixed(double x, int decimals);

} // namespace vaprix::vaprrep
