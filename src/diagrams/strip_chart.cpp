#include "diagrams/strip_chart.h"

#include "diagrams/diagram_frame.h"
#include "model/number_text.h"
#include "platform/printer_table.h"
#include "reports/report_context.h"
#include "reports/report_messages.h"

#include <algorithm>
#include <cmath>

namespace vaprix {

namespace {

constexpr std::uint8_t kFullColumn = 0xFF;   // all eight dots of a column
constexpr std::uint8_t kMarkColumn = 0x3C;   // its middle four dots
constexpr double kWetter = 1e-9;             // [kg/m3]
constexpr int kMarkReach = 3;                // columns each side of a marked interface
constexpr int kNameColumn = 25;              // text column above the strip's left end
constexpr int kStripColumns = 52;            // the strip's width in text columns
constexpr int kLastColumn = 79;
constexpr int kLabelBlanks = 10;

// Rounded to the nearest whole number, halves away from zero; a position
// far off the line stays far off it.
long long nearest(double v) {
    // Written as a negation so that NaN, as from 0 / 0 with no thickness, also lands far to the
    // left. The limits come first because converting a double outside the range of long long is
    // undefined.
    if (!(v > -1e9)) return -1000000000LL;
    if (v > 1e9) return 1000000000LL;
    return static_cast<long long>(std::round(v));
}

class StripLine {
public:
    explicit StripLine(const StripGeometry& g) : g_(g), bytes_(static_cast<std::size_t>(g.lineBytes), 0) {}

    // all dots of column n
    void set(long long n) { put(n, kFullColumn); }
    // the middle dots of column n (replacing what the column held), or the
    // one dot of a raster row
    void mark(long long n) { put(n, kMarkColumn); }
    void markAround(long long n) {
        for (long long c = n - kMarkReach; c <= n + kMarkReach; ++c)
            if (c != n) mark(c);
    }
    std::vector<std::uint8_t> take() { return std::move(bytes_); }

private:
    // A column byte becomes `column`; a raster row gets the one dot of column n.
    void put(long long n, std::uint8_t column) {
        if (!on(n)) return;
        if (g_.columnBytes)
            bytes_[static_cast<std::size_t>(n)] = column;
        else
            bytes_[static_cast<std::size_t>(n / 8)] |= dotBit(n);
    }
    bool on(long long n) const { return n >= 0 && n < dots(); }
    long long dots() const { return g_.columnBytes ? g_.lineBytes : 8LL * g_.lineBytes; }
    static std::uint8_t dotBit(long long n) { return static_cast<std::uint8_t>(0x80 >> (n % 8)); }

    const StripGeometry& g_;
    std::vector<std::uint8_t> bytes_;
};

// The raster line in the printer's language: its start, the line's bytes
// as often as the type sends them (after a counted header, or each after
// the graphics command), LF CR after a column band, and the end.
std::string rasterLine(const PrinterType& type, const std::vector<std::uint8_t>& line) {
    const std::string data(line.begin(), line.end());
    std::string out = type.stripStart.bytes();
    const auto repeats = static_cast<std::size_t>(type.stripRepeats);
    if (type.countedHeader.given()) out += type.countedHeader.bytes(data.size() * repeats);
    for (std::size_t row = 0; row < repeats; ++row) {
        out += type.graphicsCommand;
        out += data;
    }
    if (type.columnBytes()) out += kLineFeedReturn;
    type.stripEnd.appendTo(out);
    return out;
}

void writeHeading(DiagramContext& context, const DiagramRun& run, const StripGeometry& geometry, double days) {
    ReportChannel& channel = context.channel;
    MessageTable& m = context.messages;
    const Project& project = run.project;
    if (context.settings.FF == 1 && channel.printedDiagramCount() % 2 == 1) {
        channel.write(std::string_view(&kFormFeed, 1));
        channel.lineEnd();
    }
    channel.writeRule();
    channel.lineEnd();
    channel.writeLine(labelled(m, kMsgReportLabel, trimMessage(m, kMsgMoistureMapSubtitle)));
    channel.writeLine(labelled(m, kMsgConstructionFileLabel, project.construction.fileName));
    channel.writeLine(labelled(m, kMsgBoundaryFileLabel, project.boundary.fileName));
    for (const std::string& line : stripLayerNameLines(project.construction, geometry)) channel.writeLine(line);
    channel.writeLine(m[kMsgStripCaption]);
    channel.write(blanks(9) + formatFixed(days, 5, 0) + blanks(kLabelBlanks) + "\r");
}

} // namespace

// The line is as wide as the type's page; the margin and the strip are the
// same text columns on every printer.
std::optional<StripGeometry> stripGeometry(int printer) {
    const PrinterType* type = printerType(printer);
    if (!type) return std::nullopt;
    const int C = type->dotsPerCharacter();
    return StripGeometry{type->lineBytes(), (kNameColumn - 1) * C, kStripColumns * C, C, type->columnBytes()};
}

// Sets the strokes first, then for each sub-layer the shading followed by the marks. The order
// matters for column bytes, where a mark replaces the whole column and shading set after it would
// cover it.
std::vector<std::uint8_t> buildStripLine(const StripGeometry& geometry, const DiagramRun& run) {
    const Construction& c = run.project.construction;
    const RunState& st = run.state;
    const double T = thickness(run), W = geometry.width;
    const int margin = geometry.margin;
    StripLine line(geometry);

    // the layer boundaries
    double x = 0;
    const int N = std::clamp(c.N, 0, kMaxLayers);
    for (int k = 1; k <= N + 1; ++k) {
        line.set(margin + nearest(x / T * W));
        if (k <= N) x += c.layers[k].DI;
    }

    // the sub-layers: shaded when wet, their left faces marked when they
    // hold condensate
    x = 0;
    long long start = margin;
    const int NL = std::clamp(st.subLayerCount, 0, kMaxSubLayers);
    for (int j = 1; j <= NL; ++j) {
        const SubLayer& sub = st.subLayers[j];
        x += sub.d;
        const long long end = margin + nearest(x / T * W);
        const double WC = st.materials[std::clamp(sub.layer, 0, kMaxLayers)].WC;
        // The margin keeps a rounding difference above WC from turning the every-second-column
        // shading solid.
        const bool solid = sub.w > kWetter && sub.w - WC > kWetter;
        // Bounds the loop when a position is far off; both limits lie beyond the ends of the line,
        // so no visible column is lost.
        for (long long n = std::max(start, -1LL); n <= std::min(end, 1LL << 20); ++n)
            if ((sub.w > 0 && n % 2 == 0) || solid) line.set(n);
        if (st.interfaces[j].stored > 0) line.markAround(start);
        start = end;
    }
    const int NI = std::clamp(st.interfaceCount, 0, kMaxInterfaceSlots);
    // After the loop, start is the right face of the last sub-layer, which the passes above leave
    // unmarked because they look at left faces.
    if (NI > 0 && st.interfaces[NI].stored > 0) line.markAround(start);
    return line.take();
}

std::vector<std::string> stripLayerNameLines(const Construction& c, const StripGeometry& geometry) {
    std::vector<std::string> lines;
    const int N = std::clamp(c.N, 0, kMaxLayers);
    if (N < 1) return lines;
    const double T = c.sumD;
    std::string line = blanks(kNameColumn - 1) + c.layerNames[1];
    double x = 0;
    for (int k = 1; k <= N - 1; ++k) {
        x += c.layers[k].DI;
        const std::string& name = c.layerNames[k + 1];
        const long long length = static_cast<long long>(name.size());
        long long col = nearest(x / T * geometry.width / geometry.dotsPerCharacter) + kNameColumn;
        // A name of 10 letters that would run over is moved to column 70 and fills 70 to 79.
        if (col + length > kLastColumn) col = kLastColumn + 1 - length;
        const long long nextFree = static_cast<long long>(line.size()) + 1;
        // Appending needs at least two blanks between names. With 30 characters on the line
        // nextFree is 31, so a name at column 33 fits and one at 32 starts a new line.
        if (nextFree < col - 1) {
            line += blanks(static_cast<int>(col - nextFree)) + name;
        } else {
            lines.push_back(line);
            // A name longer than 79 characters has been given a column below 1, so the number of
            // blanks is held at zero.
            line = blanks(static_cast<int>(std::max(col - 1, 0LL))) + name;
        }
    }
    lines.push_back(line);
    return lines;
}

void printStripLine(DiagramContext& context, const DiagramRun& run, int year, int period, int step, double days) {
    const int pr = context.settings.PR;
    const PrinterType* type = printerType(pr);
    if (!type) {
        noteOnce(context, kStripChartReport,
                 "Report 10 is not printed: printer type " + std::to_string(pr) + " is not one of 1 to " +
                     std::to_string(printerTypeCount()) + ".");
        return;
    }
    const StripGeometry geometry = *stripGeometry(pr);
    if (!diagramDrawable(context, kStripChartReport, run)) return;

    // the line of dots: layer boundaries, wet sub-layers, wet interfaces
    const std::vector<std::uint8_t> line = buildStripLine(geometry, run);
    // the heading, the label and the line go onto the printer together
    ReportChannel& channel = context.channel;
    channel.selectReportOutput(kPrinterDevice);
    // the heading, or the step's label, overprinted by the raster line
    if (year == 0)
        writeHeading(context, run, geometry, days);
    else
        channel.write(whole(year, 3) + whole(period, 3) + whole(step, 3) + formatFixed(days, 5, 0) +
                      blanks(kLabelBlanks) + "\r");
    // the line in the printer's raster language
    channel.write(rasterLine(*type, line));
    // after the run's last step: the printer leaves raster mode, a rule, the form feed
    const BoundaryConditions& b = run.project.boundary;
    if (year != 0 && year == b.NC && period == b.P && step == b.NS) {
        channel.write(type->stripLastStep.bytes());
        channel.writeRule();
        if (context.settings.FF == 1) {
            channel.write(std::string_view(&kFormFeed, 1));
            channel.lineEnd();
        }
    }
    // the channel back on the screen for the rest of the step
    channel.selectReportOutput(kScreenDevice);
}

} // namespace vaprix
