// ESC sequences of the standard form (ESC, intermediate bytes 20h-2Fh,
// a final byte) and control sequences ESC [ parameters intermediates final.
// Used: the six sequences of the printer's initialisation (passed over: they
// set the printer up for what follows), the vertical spacing ESC [ n SP L
// (0 = 6 lines per inch, 4 = 8, and the rest of the standard's table), and
// the raster header ESC [ count ; bytes per row ; dots per inch ; . r, after
// which count bytes of rows follow. The picture is printed at the print
// position and does not move it: the line ends after it do.
#include "vaprprn/printer_language.h"
#include "vaprprn/stream_session.h"

#include <array>
#include <cmath>
#include <vector>

namespace vaprix::vaprprn {

namespace {

constexpr long kLargestParameter = 1000000000;
constexpr long kWidestRowBytes = 1 << 17;

bool isIntermediate(int b) { return b >= 0x20 && b <= 0x2F; }
bool isParameter(int b) { return b >= 0x30 && b <= 0x3F; }
bool isSequenceFinal(int b) { return b >= 0x40 && b <= 0x7E; }
bool isEscapeFinal(int b) { return b >= 0x30 && b <= 0x7E; }

// Vertical spacing n: lines per inch, or (n = 5 to 8) lines per 30 mm.
Ticks verticalSpacing(long n) {
    constexpr std::array<double, 10> perInch{6, 4, 3, 12, 8, 0, 0, 0, 0, 2};
    constexpr std::array<double, 10> per30mm{0, 0, 0, 0, 0, 6, 4, 3, 12, 0};
    if (n < 0 || n > 9) return 0;
    const auto i = static_cast<std::size_t>(n);
    if (perInch[i] > 0) return static_cast<Ticks>(std::lround(kTicksPerInch / perInch[i]));
    return static_cast<Ticks>(std::lround(30.0 / 25.4 * kTicksPerInch / per30mm[i]));
}

struct Sequence {
    std::vector<long> parameters;    // -1 where a parameter is left out
    std::string parameterText;
    std::string intermediates;
    int final = 0;
};

class ControlSequenceLanguage : public PrinterLanguage {
public:
    explicit ControlSequenceLanguage(const PrinterType&) {}

    void escape(StreamSession& s) override {
        const std::size_t at = s.offset();
        const int next = s.peek(1);
        if (next < 0) return s.truncated(at, "ESC");
        if (next == '[') return controlSequence(s, at);
        // ESC, intermediates, final: the two character-set designations of the initialisation
        std::size_t n = 1;
        std::string intermediates;
        while (isIntermediate(s.peek(n))) intermediates.push_back(static_cast<char>(s.peek(n++)));
        const int final = s.peek(n);
        if (final < 0) return s.truncated(at, "ESC " + intermediates);
        if (!isEscapeFinal(final)) {
            s.warn(at, "ESC " + intermediates + " followed by " + describeByte(final) + " is no command, skipped");
            s.skip(n);
            return;
        }
        s.skip(n + 1);
        if (!intermediates.empty() && (intermediates[0] == '(' || intermediates[0] == ')')) return;
        s.warn(at, "ESC " + intermediates + static_cast<char>(final) + " is not a command of " + typeName(s.type()) + ", skipped");
    }

private:
    void controlSequence(StreamSession& s, std::size_t at) {
        Sequence q;
        std::size_t n = 2;
        long value = -1;
        while (isParameter(s.peek(n))) {
            const int b = s.peek(n++);
            q.parameterText.push_back(static_cast<char>(b));
            if (b >= '0' && b <= '9') {
                value = value < 0 ? 0 : value;
                value = value < kLargestParameter ? value * 10 + (b - '0') : kLargestParameter;
            } else if (b == ';') {
                q.parameters.push_back(value);
                value = -1;
            }
        }
        q.parameters.push_back(value);
        while (isIntermediate(s.peek(n))) q.intermediates.push_back(static_cast<char>(s.peek(n++)));
        q.final = s.peek(n);
        const std::string text = "ESC [" + q.parameterText + q.intermediates;
        if (q.final < 0) return s.truncated(at, text);
        if (!isSequenceFinal(q.final)) {
            s.warn(at, text + " followed by " + describeByte(q.final) + " is no command, skipped");
            s.skip(n);
            return;
        }
        s.skip(n + 1);
        apply(s, at, q, text + static_cast<char>(q.final));
    }

    static long parameter(const Sequence& q, std::size_t i, long otherwise) {
        return i < q.parameters.size() && q.parameters[i] >= 0 ? q.parameters[i] : otherwise;
    }

    void apply(StreamSession& s, std::size_t at, const Sequence& q, const std::string& text) {
        if (q.intermediates == " " && q.final == 'L') {
            const Ticks spacing = verticalSpacing(parameter(q, 0, 0));
            if (spacing > 0)
                s.paper().setLineSpacing(spacing);
            else
                s.warn(at, text + ": a vertical spacing the printer does not have, ignored");
            return;
        }
        if (q.intermediates == "." && q.final == 'r') return raster(s, at, q, text);
        // the rest of the initialisation: spacing increment, size unit,
        // position and the like for the printer's own set-up
        if ((q.intermediates == " " && q.final == 'G') ||
            (q.intermediates.empty() && (q.final == 'u' || q.final == '`' || q.final == 't')))
            return;
        s.warn(at, text + " is not a command of " + typeName(s.type()) + ", skipped");
    }

    void raster(StreamSession& s, std::size_t at, const Sequence& q, const std::string& text) {
        const long count = parameter(q, 0, 0);
        const long rowBytes = parameter(q, 1, 0);
        const long dotsPerInch = parameter(q, 2, 0);
        if (static_cast<unsigned long>(count) > s.left())
            return s.truncated(at, text + " with " + std::to_string(count) + " bytes");
        const std::string_view data = s.take(static_cast<std::size_t>(count));
        const Ticks pitch = pitchOf(dotsPerInch);
        if (rowBytes <= 0 || rowBytes > kWidestRowBytes || pitch == 0) {
            s.warn(at, text + ": no picture of " + std::to_string(rowBytes) + " bytes a row at " +
                           std::to_string(dotsPerInch) + " dots per inch, its bytes skipped");
            return;
        }
        if (count == 0) return;
        Paper& paper = s.paper();
        DotBlock block;
        block.left = paper.x();
        block.top = paper.y();
        block.pitchX = block.pitchY = pitch;
        block.width = static_cast<int>(rowBytes * 8);
        block.height = static_cast<int>((count + rowBytes - 1) / rowBytes);
        block.bits.assign(block.stride() * static_cast<std::size_t>(block.height), 0);
        std::copy(data.begin(), data.end(), block.bits.begin());
        paper.printDots(std::move(block));
    }
};

} // namespace

std::unique_ptr<PrinterLanguage> makeControlSequenceLanguage(const PrinterType& type) {
    return std::make_unique<ControlSequenceLanguage>(type);
}

} // namespace vaprix::vaprprn
