#include "forms/edit_line.h"
#include "forms/input_kit.h"
#include "platform/name_edit.h"
#include "platform/offered_value.h"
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
    NameLineEditor(Console& console, std::string& text, bool offered, bool escapeGivesUp)
        : console_(console), text_(text), edit_(text, kEditLineLength, kCells, kScreenColumns),
          replaceOffered_(offered && typingReplacesOfferedValue()), escapeGivesUp_(escapeGivesUp) {}

    // false when Esc gave the question up
    bool run() {
        NameInputScope names(console_);
        clearLines(console_, kFirst, kInputLastLine);
        trimBoth(text_);
        edit_.fit();   // a name that came in too long keeps its first whole letters
        redraw();
        place(1);
        for (;;) {
            int c = console_.readKey();
            if (c == kKeyEnter) return true;
            if (c == kKeyEsc && escapeGivesUp_) return false;
            if (c == 0) extendedKey(console_.readKey());
            else if (c == kKeyBackspace) backspace();
            else if (c >= 0x80) typed(readNameLetter(c, [&] { return console_.readKey(); }));
            else if (c >= ' ' && c != 0x7F) typed(std::string(1, static_cast<char>(c)));
        }
    }

private:
    int cell() const { return x_ + kScreenColumns * (y_ - kFirst); }
    void place(int c) {
        c = std::clamp(c, 1, kCells);
        x_ = (c - 1) % kScreenColumns + 1;
        y_ = kFirst + (c - 1) / kScreenColumns;
        console_.gotoXY(x_, y_);
    }
    // onto the first cell of the letter the cursor stands in
    void snap() { place(edit_.letterStart(cell())); }

    void redraw() {
        clearLines(console_, kFirst, kInputLastLine);
        for (const NameEdit::Letter& u : edit_.layout()) {
            console_.gotoXY((u.cell - 1) % kScreenColumns + 1, kFirst + (u.cell - 1) / kScreenColumns);
            console_.writeName(std::string_view(text_).substr(u.offset, u.length));
        }
        place(cell());
    }

    void extendedKey(int code) {
        const auto units = edit_.layout();
        const std::size_t i = edit_.letterAt(cell());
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
        case scan::End: place(edit_.endCell()); break;
        case scan::Del:
            edit_.erase(cell());
            replaceOffered_ = false;
            redraw();
            break;
        case scan::Ins: insertMode_ = !insertMode_; break;
        default: break;   // function keys and the rest do nothing here
        }
    }

    void backspace() {
        const std::optional<int> to = edit_.backspace(cell());
        if (!to) return;
        replaceOffered_ = false;
        place(*to);
        redraw();
    }

    void typed(const std::string& letter) {
        if (letter.empty()) return;
        if (replaceOffered_ && cell() == 1 && !insertMode_) text_.clear();
        replaceOffered_ = false;
        // beyond the end of the text the letter goes to its end
        const std::optional<int> at = edit_.type(std::min(cell(), edit_.endCell()), letter, insertMode_);
        if (!at) return;
        redraw();
        place(*at + nameWidth(letter));
    }

    Console& console_;
    std::string& text_;
    NameEdit edit_;
    int x_ = 1, y_ = kFirst;
    bool insertMode_ = false;
    bool replaceOffered_;   // the text is still the offered name, untouched
    bool escapeGivesUp_;
};

} // namespace

void editName(Console& console, std::string& text, bool offered) {
    NameLineEditor(console, text, offered, false).run();
}

bool editFileName(Console& console, std::string& text) {
    return NameLineEditor(console, text, true, true).run();
}

} // namespace vaprix
