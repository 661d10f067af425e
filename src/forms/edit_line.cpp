#include "forms/edit_line.h"
#include "forms/input_kit.h"
#include "platform/offered_value.h"
#include "ui/screen_helpers.h"

namespace vaprix {

namespace {

constexpr int kFirst = kInputFirstLine, kLast = kInputLastLine;

// The cursor (x, y) on the input lines stands for text position
// p = x + 80 * (y - 20), 1-based; it may stand beyond the end of the text.
class LineEditor {
public:
    LineEditor(Console& console, std::string& text, bool offered)
        : console_(console), text_(text), replaceOffered_(offered && typingReplacesOfferedValue()) {}

    void run() {
        clearLines(console_, kFirst, kLast);
        trimBoth(text_);
        if (text_.size() > kEditLineLength) text_.resize(kEditLineLength);
        writeText();
        place(1, kFirst);
        for (;;) {
            int c = console_.readKey();
            if (c == kKeyEnter) return;
            if (c == 0) extendedKey(console_.readKey());
            else if (c == kKeyBackspace) backspace();
            else typed(static_cast<char>(c));
        }
    }

private:
    std::size_t p() const { return static_cast<std::size_t>(x_ + kScreenColumns * (y_ - kFirst)); }

    void place(int x, int y) {
        x_ = x;
        y_ = y;
        console_.gotoXY(x_, y_);
    }

    void writeText() {
        console_.gotoXY(1, kFirst);
        console_.write(text_);
    }

    void redraw() {
        clearLines(console_, kFirst, kLast);
        writeText();
        place(x_, y_);
    }

    // one position on, column 80 of line 20 to column 1 of line 21; never
    // past column 80 of line 21
    void advance() {
        if (x_ < kScreenColumns) place(x_ + 1, y_);
        else if (y_ == kFirst) place(1, kLast);
        else place(x_, y_);
    }

    void back() {
        if (x_ > 1) place(x_ - 1, y_);
        else if (y_ == kLast) place(kScreenColumns, kFirst);
    }

    void extendedKey(int code) {
        switch (code) {
        case scan::Right: if (!(x_ == kScreenColumns && y_ == kLast)) advance(); break;
        case scan::Left: back(); break;
        case scan::Up: if (y_ == kLast) place(x_, kFirst); break;
        case scan::Down: if (y_ == kFirst) place(x_, kLast); break;
        case scan::Home: place(1, kFirst); break;
        case scan::End: end(); break;
        case scan::Del: erase(p()); redraw(); break;
        case scan::Ins: insertMode_ = !insertMode_; break;
        default: break;   // function keys and the rest do nothing here
        }
    }

    void end() {
        int n = static_cast<int>(text_.size());
        if (n <= kScreenColumns - 1) place(n + 1, kFirst);
        else if (n < static_cast<int>(kEditLineLength)) place(n - (kScreenColumns - 1), kLast);
        else place(kScreenColumns, kLast);
    }

    // delete the character at position q (1-based), when there is one
    void erase(std::size_t q) {
        if (q >= 1 && q <= text_.size()) text_.erase(q - 1, 1);
        replaceOffered_ = false;
    }

    void backspace() {
        if (x_ == 1 && y_ == kFirst) return;
        erase(p() - 1);
        back();
        redraw();
    }

    void typed(char c) {
        if (replaceOffered_ && p() == 1 && !insertMode_) {
            text_.clear();
            redraw();
        }
        replaceOffered_ = false;
        if (text_.size() >= kEditLineLength) return;
        // Beyond the end of the text the character goes to its end: the
        // text has no gaps.
        std::size_t at = std::min(p(), text_.size() + 1);
        if (insertMode_) {
            text_.insert(at - 1, 1, c);
            writeText();
        } else {
            erase(at);
            text_.insert(at - 1, 1, c);
            console_.gotoXY(x_, y_);
            console_.write(std::string_view(&c, 1));
        }
        advance();
    }

    Console& console_;
    std::string& text_;
    int x_ = 1, y_ = kFirst;
    bool insertMode_ = false;
    bool replaceOffered_;   // the text is still the offered value, untouched
};

} // namespace

void editLine(Console& console, std::string& text, bool offered) {
    LineEditor(console, text, offered).run();
}

} // namespace vaprix
