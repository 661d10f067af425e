// Column graphics of one full line of 640 columns (ESC % 2 and its two
// mode bytes 05h 00h), line spacing in 1/144 inch (ESC % 9 n, where n = 0
// gives back the 1/6 inch the finish sequence restores), 8 and 6 lines per
// inch (ESC 8, ESC 6), and 1Eh, which selects the 10-per-inch pitch the text
// is printed at anyway.
#include "vaprprn/column_band.h"
#include "vaprprn/printer_language.h"

namespace vaprix::vaprprn {

namespace {

constexpr Ticks kHundredFortyFourth = kTicksPerInch / 144;
constexpr std::size_t kLineColumns = 640;
constexpr int kTenPerInch = 0x1E;

class PercentColumnLanguage : public PrinterLanguage {
public:
    explicit PercentColumnLanguage(const PrinterType& type) : type_(type) {}

    bool control(StreamSession& s) override {
        if (s.peek() != kTenPerInch) return false;
        s.skip(1);
        return true;
    }

    void escape(StreamSession& s) override {
        const std::size_t at = s.offset();
        switch (s.peek(1)) {
        case -1: s.truncated(at, "ESC"); return;
        case '8': s.paper().setLineSpacing(kEightLinesPerInch); s.skip(2); return;
        case '6': s.paper().setLineSpacing(kSixLinesPerInch); s.skip(2); return;
        case '%': percent(s); return;
        default:
            s.warn(at, "ESC " + describeByte(s.peek(1)) + " is not a command of " + typeName(type_) + ", skipped");
            s.skip(2);
        }
    }

private:
    void percent(StreamSession& s) {
        const std::size_t at = s.offset();
        switch (s.peek(2)) {
        case -1: s.truncated(at, "ESC %"); return;
        case '9': {
            if (s.left() < 4) return s.truncated(at, "ESC % 9");
            const int n = s.peek(3);
            s.paper().setLineSpacing(n == 0 ? kSixLinesPerInch : kHundredFortyFourth * n);
            s.skip(4);
            return;
        }
        case '2': {
            if (s.left() < 5 + kLineColumns) return s.truncated(at, "ESC % 2 with 640 columns");
            if (s.peek(3) != 0x05 || s.peek(4) != 0x00) {
                s.warn(at, "ESC % 2 with the mode bytes " + describeByte(s.peek(3)) + " " + describeByte(s.peek(4)) +
                               " is not known, its 640 columns skipped");
                s.skip(5 + kLineColumns);
                return;
            }
            s.skip(5);
            printColumnBand(s, s.take(kLineColumns), columnPitch(type_));
            return;
        }
        default:
            s.warn(at, "ESC % " + describeByte(s.peek(2)) + " is not a command of " + typeName(type_) + ", skipped");
            s.skip(3);
        }
    }

    const PrinterType& type_;
};

} // namespace

std::unique_ptr<PrinterLanguage> makePercentColumnLanguage(const PrinterType& type) {
    return std::make_unique<PercentColumnLanguage>(type);
}

} // namespace vaprix::vaprprn
