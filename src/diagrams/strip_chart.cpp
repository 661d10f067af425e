#include "diagrams/strip_chart.h"

#include "diagrams/diagram_frame.h"
#include "model/number_text.h"
#include "reports/report_context.h"
#include "reports/report_messages.h"

#include <algorithm>
#include <cmath>

namespace vaprix {

namespace {

constexpr char ESC = '\x1B';
constexpr std::uint8_t kFullColumn = 0xFF;   // all eight dots of a column
constexpr std::uint8_t kMarkColumn = 0x3C;   // its middle four dots
constexpr double kWetter = 1e-9;             // [kg/m3]
constexpr int kMarkReach = 3;                // columns each side of a marked interface
constexpr int kNameColumn = 25;              // text column above the strip's left end
constexpr int kLastColumn = 79;
constexpr int kLabelBlanks = 10;

// Rounded to the nearest whole number, halves away from zero; a position
// far off the line stays far off it.
long long nearest(double v) {
    if (!(v > -1e9)) return -1000000000LL;
    if (v > 1e9) return 1000000000LL;
    return static_cast<long long>(std::round(v));
}

class StripLine {
public:
    explicit StripLine(const StripGeometry& g) : g_(g), bytes_(static_cast<std::size_t>(g.lineBytes), 0) {}

    // all dots of column n
    void set(long long n) {
        if (!on(n)) return;
        if (g_.columnBytes)
            bytes_[static_cast<std::size_t>(n)] = kFullColumn;
        else
            bytes_[static_cast<std::size_t>(n / 8)] |= dotBit(n);
    }
    // the middle dots of column n (replacing what the column held), or the
    // one dot of a raster row
    void mark(long long n) {
        if (!on(n)) return;
        if (g_.columnBytes)
            bytes_[static_cast<std::size_t>(n)] = kMarkColumn;
        else
            bytes_[static_cast<std::size_t>(n / 8)] |= dotBit(n);
    }
    void markAround(long long n) {
        for (long long c = n - kMarkReach; c <= n + kMarkReach; ++c)
            if (c != n) mark(c);
    }
    std::vector<std::uint8_t> take() { return std::move(bytes_); }

private:
    bool on(long long n) const { return n >= 0 && n < dots(); }
    long long dots() const { return g_.columnBytes ? g_.lineBytes : 8LL * g_.lineBytes; }
    static std::uint8_t dotBit(long long n) { return static_cast<std::uint8_t>(0x80 >> (n % 8)); }

    const StripGeometry& g_;
    std::vector<std::uint8_t> bytes_;
};

std::string bytesOf(std::initializer_list<int> list) {
    std::string s;
    for (int b : list) s.push_back(static_cast<char>(b));
    return s;
}

std::string rasterText(const std::vector<std::uint8_t>& line) { return std::string(line.begin(), line.end()); }

// 6. The raster line in the printer's language.
std::string rasterLine(int pr, const std::vector<std::uint8_t>& line) {
    const std::string data = rasterText(line);
    std::string out;
    // line spacing, start
    switch (pr) {
    case 1: out += bytesOf({ESC, 'A', 0x08}); break;
    case 2: case 4: out += bytesOf({ESC, '3', 0x18}); break;
    case 3: out += bytesOf({ESC, '3', 0x1D}); break;
    case 5: out += bytesOf({0x1E, ESC, '%', '9', 0x13}); break;
    case 6: out += ESC + std::string("*t100R") + ESC + "*r0A"; break;
    case 7: out += ESC + std::string("*r640S") + ESC + "*rA"; break;
    case 8: out += ESC + std::string("[4 L"); break;
    default: break;
    }
    // data
    switch (pr) {
    case 1: out += bytesOf({ESC, 'K', 0x80, 0x02}) + data; break;
    case 2: out += bytesOf({ESC, '*', 0x05, 0xE0, 0x01}) + data; break;
    case 3: case 4: out += bytesOf({ESC, 'K', 0xE0, 0x01}) + data; break;
    case 5: out += bytesOf({ESC, '%', '2', 0x05, 0x00}) + data; break;
    case 6: case 7:
        for (int row = 0; row < 8; ++row) out += ESC + std::string("*b80W") + data;
        break;
    case 8:
        out += ESC + std::string("[960;80;100;.r");
        for (int row = 0; row < 12; ++row) out += data;
        break;
    default: break;
    }
    if (pr >= 1 && pr <= 5) out += bytesOf({0x0A, 0x0D});
    // after the data
    if (pr >= 1 && pr <= 4) out += bytesOf({ESC, '2'});
    if (pr == 5) out += bytesOf({ESC, '8'});
    if (pr == 6 || pr == 7) out += ESC + std::string("*rB");
    if (pr == 8) out += "\r\n";
    return out;
}

// 7. After the run's last step.
std::string lastStepFinish(int pr) {
    if (pr >= 1 && pr <= 4) return bytesOf({ESC, '2'});
    if (pr == 5) return bytesOf({ESC, '6'});
    if (pr == 8) return ESC + std::string("[0 L");
    return {};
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

std::optional<StripGeometry> stripGeometry(int printer) {
    switch (printer) {
    case 1: case 5: return StripGeometry{640, 192, 416, 8, true};
    case 2: case 3: case 4: return StripGeometry{480, 144, 312, 6, true};
    case 6: case 7: case 8: return StripGeometry{80, 192, 416, 8, false};
    default: return std::nullopt;
    }
}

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
        const bool solid = sub.w > kWetter && sub.w - WC > kWetter;
        for (long long n = std::max(start, -1LL); n <= std::min(end, 1LL << 20); ++n)
            if ((sub.w > 0 && n % 2 == 0) || solid) line.set(n);
        if (st.interfaces[j].stored > 0) line.markAround(start);
        start = end;
    }
    const int NI = std::clamp(st.interfaceCount, 0, kMaxInterfaceSlots);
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
        if (col + length > kLastColumn) col = kLastColumn + 1 - length;
        const long long nextFree = static_cast<long long>(line.size()) + 1;
        if (nextFree < col - 1) {
            line += blanks(static_cast<int>(col - nextFree)) + name;
        } else {
            lines.push_back(line);
            line = blanks(static_cast<int>(std::max(col - 1, 0LL))) + name;
        }
    }
    lines.push_back(line);
    return lines;
}

void printStripLine(DiagramContext& context, const DiagramRun& run, int year, int period, int step, double days) {
    const int pr = context.settings.PR;
    const std::optional<StripGeometry> geometry = stripGeometry(pr);
    if (!geometry) {
        noteOnce(context, kStripChartReport,
                 "Report 10 is not printed: printer type " + std::to_string(pr) + " is not one of 1 to 8.");
        return;
    }
    if (!diagramDrawable(context, kStripChartReport, run)) return;

    // the line of dots: layer boundaries, wet sub-layers, wet interfaces
    const std::vector<std::uint8_t> line = buildStripLine(*geometry, run);
    // the heading, the label and the line go onto the printer together
    ReportChannel& channel = context.channel;
    channel.selectReportOutput(kPrinterDevice);
    // the heading, or the step's label, overprinted by the raster line
    if (year == 0)
        writeHeading(context, run, *geometry, days);
    else
        channel.write(whole(year, 3) + whole(period, 3) + whole(step, 3) + formatFixed(days, 5, 0) +
                      blanks(kLabelBlanks) + "\r");
    // the line in the printer's raster language
    channel.write(rasterLine(pr, line));
    // after the run's last step: the printer leaves raster mode, a rule, the form feed
    const BoundaryConditions& b = run.project.boundary;
    if (year != 0 && year == b.NC && period == b.P && step == b.NS) {
        channel.write(lastStepFinish(pr));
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
