// 8-dot column graphics with a column count (ESC K single density, ESC *
// with a density mode) and line spacing in 1/72 inch (ESC A), 1/216 inch
// (ESC 3) or back to 1/6 inch (ESC 2, and the reset ESC @).
#include "vaprprn/column_band.h"
#include "vaprprn/printer_language.h"

namespace vaprix::vaprprn {

namespace {

constexpr Ticks kSeventySecond = kTicksPerInch / 72;
constexpr Ticks kTwoHundredSixteenth = kTicksPerInch / 216;

class EscColumnLanguage : public PrinterLanguage {
public:
    explicit EscColumnLanguage(const PrinterType& type) : type_(type) {}

    void escape(StreamSession& s) override {
        const std::size_t at = s.offset();
        const int command = s.peek(1);
        switch (command) {
        case -1: s.truncated(at, "ESC"); return;
        case '@': s.paper().setLineSpacing(kSixLinesPerInch); s.skip(2); return;   // reset
        case '2': s.paper().setLineSpacing(kSixLinesPerInch); s.skip(2); return;
        case 'A': spacing(s, "ESC A", kSeventySecond); return;
        case '3': spacing(s, "ESC 3", kTwoHundredSixteenth); return;
        case 'K': graphics(s, "ESC K", 2, columnPitch(type_)); return;
        case '*': {
            const int mode = s.peek(2);
            graphics(s, "ESC *", 3, mode < 0 ? 0 : escStarPitch(mode));
            return;
        }
        default:
            s.warn(at, "ESC " + describeByte(command) + " is not a command of " + typeName(type_) +
                           ", skipped");
            s.skip(2);
        }
    }

private:
    // ESC c n: line spacing n units.
    static void spacing(StreamSession& s, const char* name, Ticks unit) {
        if (s.left() < 3) return s.truncated(s.offset(), name);
        s.paper().setLineSpacing(unit * s.peek(2));
        s.skip(3);
    }

    // ESC c [mode] n1 n2 and n1 + 256 n2 column bytes; pitch 0 = a density
    // mode the printer does not have (the columns are skipped).
    void graphics(StreamSession& s, const std::string& name, std::size_t head, Ticks pitch) {
        const std::size_t at = s.offset();
        if (s.left() < head + 2) return s.truncated(at, name);
        const std::size_t count = static_cast<std::size_t>(s.peek(head)) + 256 * static_cast<std::size_t>(s.peek(head + 1));
        if (s.left() < head + 2 + count)
            return s.truncated(at, name + " with " + std::to_string(count) + " columns");
        if (pitch == 0) {
            s.warn(at, name + " density mode " + std::to_string(s.peek(2)) + " is not known, its " +
                           std::to_string(count) + " columns skipped");
            s.skip(head + 2 + count);
            return;
        }
        s.skip(head + 2);
        printColumnBand(s, s.take(count), pitch);
    }

    const PrinterType& type_;
};

} // namespace

std::unique_ptr<PrinterLanguage> makeEscColumnLanguage(const PrinterType& type) {
    return std::make_unique<EscColumnLanguage>(type);
}

} // namespace vaprix::vaprprn
