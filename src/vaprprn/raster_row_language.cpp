// Raster graphics one dot row at a time. Commands are ESC, a
// family byte, a group letter, then value-letter pairs (ESC *t100R, ESC *b80W);
// a lower-case letter lets another pair follow in the same command. Used:
// resolution ESC *t#R (75, 100, 150 or 300 dots per inch), start ESC *r#A
// (0 at the left margin, 1 at the print position), width ESC *r#S, end
// ESC *rB or ESC *rC, and a row of # bytes ESC *b#W. Each row moves the
// paper one dot row on, so text after a picture is printed below it.
#include "vaprprn/printer_language.h"
#include "vaprprn/stream_session.h"

namespace vaprix::vaprprn {

namespace {

constexpr long kLargestValue = 1000000000;
// Far wider than any paper: dots past it are not kept.
constexpr long kWidestRow = 1 << 20;

bool isFamily(int b) { return b >= 0x21 && b <= 0x2F; }
bool isGroup(int b) { return b >= 0x60 && b <= 0x7E; }
bool isFinal(int b) { return b >= 0x40 && b <= 0x5E; }
bool isCombining(int b) { return b >= 0x60 && b <= 0x7E; }

class RasterRowLanguage : public PrinterLanguage {
public:
    explicit RasterRowLanguage(const PrinterType& type) : type_(type), pitch_(rasterPitch(type)) {}

    void escape(StreamSession& s) override {
        const std::size_t at = s.offset();
        const int family = s.peek(1);
        if (family < 0) return s.truncated(at, "ESC");
        if (!isFamily(family)) {
            s.warn(at, "ESC " + describeByte(family) + " is not a command of " + typeName(type_) + ", skipped");
            s.skip(family < 0x21 ? 1 : 2);
            return;
        }
        const int group = s.peek(2);
        if (group < 0) return s.truncated(at, "ESC " + std::string(1, static_cast<char>(family)));
        if (!isGroup(group)) {
            s.warn(at, "ESC " + std::string(1, static_cast<char>(family)) + " followed by " + describeByte(group) +
                           " is no command, skipped");
            s.skip(2);
            return;
        }
        s.skip(3);
        const std::string head = "ESC " + std::string{static_cast<char>(family), static_cast<char>(group)};
        // value-letter pairs until an upper-case letter ends the command
        for (;;) {
            const std::size_t valueAt = s.offset();
            long value = 0;
            if (!readValue(s, value)) return s.truncated(at, head);
            const int letter = s.peek();
            if (letter < 0) return s.truncated(at, head);
            if (!isFinal(letter) && !isCombining(letter)) {
                s.warn(valueAt, head + " with " + describeByte(letter) + " where a command letter belongs, skipped");
                return;
            }
            s.skip(1);
            const int command = isCombining(letter) ? letter - 0x20 : letter;
            apply(s, at, family, group, command, value);
            if (isFinal(letter) || s.atEnd()) return;
        }
    }

private:
    // [+|-] digits [. digits]; the fraction is not used by these commands.
    static bool readValue(StreamSession& s, long& value) {
        bool negative = false;
        if (s.peek() == '+' || s.peek() == '-') {
            negative = s.peek() == '-';
            s.skip(1);
        }
        while (s.peek() >= '0' && s.peek() <= '9') {
            value = value < kLargestValue ? value * 10 + (s.peek() - '0') : kLargestValue;
            s.skip(1);
        }
        if (s.peek() == '.') {
            s.skip(1);
            while (s.peek() >= '0' && s.peek() <= '9') s.skip(1);
        }
        if (negative) value = -value;
        return !s.atEnd();
    }

    void apply(StreamSession& s, std::size_t at, int family, int group, int command, long value) {
        const std::string text = "ESC " + std::string{static_cast<char>(family), static_cast<char>(group)} +
                                 std::to_string(value) + static_cast<char>(command);
        if (family == '*' && group == 't' && command == 'R') {
            if (value == 75 || value == 100 || value == 150 || value == 300)
                pitch_ = pitchOf(value);
            else
                s.warn(at, text + ": a raster resolution the printer does not have, ignored");
        } else if (family == '*' && group == 'r' && command == 'A') {
            left_ = value == 1 ? s.paper().x() : 0;
            started_ = true;
        } else if (family == '*' && group == 'r' && command == 'S') {
            width_ = value > 0 ? value : 0;
        } else if (family == '*' && group == 'r' && (command == 'B' || command == 'C')) {
            started_ = false;
        } else if (family == '*' && group == 'b' && command == 'W') {
            row(s, at, text, value);
        } else {
            s.warn(at, text + " is not a command of " + typeName(type_) + ", skipped");
            // a command that carries data is followed by its bytes
            if (command == 'W' && value > 0) s.skip(static_cast<std::size_t>(value));
        }
    }

    void row(StreamSession& s, std::size_t at, const std::string& text, long count) {
        if (count < 0) count = 0;
        if (static_cast<std::size_t>(count) > s.left()) return s.truncated(at, text);
        const std::string_view data = s.take(static_cast<std::size_t>(count));
        // a row sent without a start begins at the left margin
        if (!started_) {
            left_ = 0;
            started_ = true;
        }
        Paper& paper = s.paper();
        long dots = count * 8;
        if (width_ > 0 && width_ < dots) dots = width_;
        if (dots > kWidestRow) dots = kWidestRow;
        if (dots > 0) {
            DotBlock block;
            block.left = left_;
            block.top = paper.y();
            block.pitchX = block.pitchY = pitch_;
            block.width = static_cast<int>(dots);
            block.height = 1;
            block.bits.assign(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(block.stride()));
            // dots past the raster width are not printed
            if (dots % 8 != 0) block.bits.back() &= static_cast<std::uint8_t>(0xFF00 >> (dots % 8));
            paper.printDots(std::move(block));
        }
        paper.moveDown(pitch_);
    }

    const PrinterType& type_;
    Ticks pitch_;
    Ticks left_ = 0;
    long width_ = 0;   // 0: rows as long as they are sent
    bool started_ = false;
};

} // namespace

std::unique_ptr<PrinterLanguage> makeRasterRowLanguage(const PrinterType& type) {
    return std::make_unique<RasterRowLanguage>(type);
}

} // namespace vaprix::vaprprn
