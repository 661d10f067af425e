#include "forms/edit_line.h"
#include "forms/input_kit.h"
#include "platform/name_text.h"
#include "ui/screen_helpers.h"
#include "ui/text_helpers.h"

#include <algorithm>
#include <vector>

namespace vaprix {

namespace {

constexpr int kFirst = kInputFirstLine;
constexpr int kCells = 2 * kScreenColumns;   // the two input lines

// The line editor for a directory or file name: the same keys as for any
// text, but the text is UTF-8, a letter takes one cell or two (never split
// between the lines), and the cursor moves from letter to letter.
class NameLineEditor {
public:
    NameLineEditor(Console& console, std::string& text) : console_(console), text_(text) {}

    void run() {
        NameInputScope names(console_);
        clearLines(console_, kFirst, kInputLastLine);
        trimBoth(text_);
        fit();
        redraw();
        place(1);
        for (;;) {
            int c = console_.readKey();
            if (c == kKeyEnter) return;
            if (c == 0) extendedKey(console_.readKey());
            else if (c == kKeyBackspace) backspace();
            else if (c >= 0x80) letter(c);
            else if (c >= ' ' && c != 0x7F) typed(std::string(1, static_cast<char>(c)), 1);
        }
    }

private:
    struct Unit {
        std::size_t offset, length;
        int width, cell;   // cells taken, first cell (1..160 over the two lines)
    };

    std::vector<Unit> layout() const {
        std::vector<Unit> units;
        int cell = 1;
        for (const NameChar& c : nameChars(text_)) {
            if (c.width == 2 && cell == kScreenColumns) ++cell;   // both halves on one line
            units.push_back({c.offset, c.length, c.width, cell});
            cell += c.width;
        }
        return units;
    }
    static int endCell(const std::vector<Unit>& units) {
        return units.empty() ? 1 : units.back().cell + units.back().width;
    }
    // the letter that takes `cell`, or units.size() beyond the end
    static std::size_t unitAt(const std::vector<Unit>& units, int cell) {
        for (std::size_t i = 0; i < units.size(); ++i)
            if (cell < units[i].cell + units[i].width) return i;
        return units.size();
    }

    int cell() const { return x_ + kScreenColumns * (y_ - kFirst); }
    void place(int c) {
        c = std::clamp(c, 1, kCells);
        x_ = (c - 1) % kScreenColumns + 1;
        y_ = kFirst + (c - 1) / kScreenColumns;
        console_.gotoXY(x_, y_);
    }
    // onto the first cell of the letter the cursor stands in
    void snap() {
        auto units = layout();
        std::size_t i = unitAt(units, cell());
        place(i < units.size() ? units[i].cell : cell());
    }

    // A name that came in too long keeps its first whole letters.
    void fit() {
        text_ = nameWithinBytes(text_, kEditLineLength);
        while (!text_.empty() && endCell(layout()) - 1 > kCells) {
            auto units = layout();
            text_.resize(units.back().offset);
        }
    }

    void redraw() {
        clearLines(console_, kFirst, kInputLastLine);
        for (const Unit& u : layout()) {
            console_.gotoXY((u.cell - 1) % kScreenColumns + 1, kFirst + (u.cell - 1) / kScreenColumns);
            console_.writeName(std::string_view(text_).substr(u.offset, u.length));
        }
        place(cell());
    }

    void extendedKey(int code) {
        auto units = layout();
        std::size_t i = unitAt(units, cell());
        switch (code) {
        case scan::Right:
            if (i < units.size()) place(units[i].cell + units[i].width);
            else if (cell() < kCells) place(cell() + 1);
            break;
        case scan::Left:
            if (cell() > 1) {
                place(cell() - 1);
                snap();
            }
            break;
        case scan::Up: if (y_ == kInputLastLine) { place(cell() - kScreenColumns); snap(); } break;
        case scan::Down: if (y_ == kFirst) { place(cell() + kScreenColumns); snap(); } break;
        case scan::Home: place(1); break;
        case scan::End: place(endCell(units)); break;
        case scan::Del:
            if (i < units.size()) text_.erase(units[i].offset, units[i].length);
            redraw();
            break;
        case scan::Ins: insertMode_ = !insertMode_; break;
        default: break;   // function keys and the rest do nothing here
        }
    }

    void backspace() {
        if (cell() == 1) return;
        auto units = layout();
        std::size_t i = unitAt(units, cell() - 1);
        if (i < units.size()) {
            text_.erase(units[i].offset, units[i].length);
            place(units[i].cell);
        } else {
            place(cell() - 1);
        }
        redraw();
    }

    // A letter of several bytes comes one byte a key.
    void letter(int lead) {
        std::string bytes(1, static_cast<char>(lead));
        for (std::size_t k = 1; k < utf8Length(static_cast<unsigned char>(lead)); ++k) {
            int b = console_.readKey();
            if ((b & 0xC0) != 0x80) return;   // not a letter: nothing is typed
            bytes.push_back(static_cast<char>(b));
        }
        std::vector<NameChar> chars = nameChars(bytes);
        if (chars.size() == 1 && chars[0].utf8) typed(bytes, chars[0].width);
    }

    void typed(const std::string& bytes, int width) {
        if (text_.size() >= kEditLineLength) return;   // a full text takes nothing, as any text
        auto units = layout();
        // Beyond the end of the text the letter goes to its end: the text has no gaps.
        std::size_t at = unitAt(units, std::min(cell(), endCell(units)));
        std::string before = text_;
        if (!insertMode_ && at < units.size()) text_.erase(units[at].offset, units[at].length);
        std::size_t offset = at < units.size() ? units[at].offset : text_.size();
        text_.insert(offset, bytes);
        auto after = layout();
        if (text_.size() > kEditLineLength || endCell(after) - 1 > kCells) {
            text_ = before;   // no room for it
            return;
        }
        redraw();
        place(after[at].cell + width);
    }

    Console& console_;
    std::string& text_;
    int x_ = 1, y_ = kFirst;
    bool insertMode_ = false;
};

} // namespace

void editName(Console& console, std::string& text) {
    NameLineEditor(console, text).run();
}

} // namespace vaprix
