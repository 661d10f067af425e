#include "installer/directory_editor.h"
#include "installer/install_parameters.h"
#include "installer/installer_keys.h"
#include "installer/installer_text.h"
#include <algorithm>

namespace vaprix::installer {

namespace {

constexpr int kLastColumn = static_cast<int>(kDirectoryLength);

class DirectoryEditor {
public:
    DirectoryEditor(Console& console, std::string& text) : console_(console), text_(text) {}

    void run() {
        redraw();
        for (;;) {
            console_.gotoXY(column_, kDirectoryLine);
            int key = readInstallerKey(console_);
            if (key == 0) {
                extendedKey(console_.readKey());
            } else if (key == kKeyEnter) {
                text_ = trimRight(text_);
                return;
            } else if (key == kKeyBackspace) {
                backspace();
            } else if (key >= ' ' && key != 127) {
                // control characters have no place in a directory (a line
                // feed would split the parameter file's line)
                character(static_cast<char>(key));
            }
        }
    }

private:
    int length() const { return static_cast<int>(text_.size()); }

    // 64 blanks, then the text
    void redraw() {
        console_.gotoXY(1, kDirectoryLine);
        console_.write(std::string(kDirectoryLength, ' '));
        console_.gotoXY(1, kDirectoryLine);
        console_.write(text_);
    }

    void extendedKey(int scanCode) {
        switch (scanCode) {
        case scan::Right: column_ = std::min(column_ + 1, kLastColumn); break;
        case scan::Left: column_ = std::max(column_ - 1, 1); break;
        case scan::Home: column_ = 1; break;
        case scan::End: column_ = std::min(length() + 1, kLastColumn); break;
        case scan::Ins: insertMode_ = !insertMode_; break;
        case scan::Del:
            if (column_ <= length()) text_.erase(column_ - 1, 1);
            redraw();
            break;
        default: break;
        }
    }

    void backspace() {
        if (column_ == 1) return;
        if (column_ - 1 <= length()) text_.erase(column_ - 2, 1);
        --column_;
        redraw();
    }

    // Past the end of the text a character is added at its end (the text
    // has no gaps), and the cursor follows it there.
    void character(char c) {
        if (length() >= kLastColumn) return;
        bool atEnd = column_ > length();
        if (insertMode_) {
            text_.insert(std::min(column_ - 1, length()), 1, c);
            redraw();
        } else if (!atEnd) {
            text_[column_ - 1] = c;
            console_.write(std::string(1, c));
        } else {
            text_.push_back(c);
            console_.gotoXY(length(), kDirectoryLine);
            console_.write(std::string(1, c));
        }
        if (length() == kLastColumn) column_ = kLastColumn;   // the text is full
        else column_ = std::min((atEnd ? length() : column_) + 1, kLastColumn);
    }

    Console& console_;
    std::string& text_;
    int column_ = 1;
    bool insertMode_ = false;
};

} // namespace

void editDirectory(Console& console, std::string& text) {
    // A text that came in longer (the separator added to 64 characters) is
    // edited as its first 64; Enter adds the separator again.
    if (text.size() > kDirectoryLength) text.resize(kDirectoryLength);
    DirectoryEditor(console, text).run();
}

} // namespace vaprix::installer
