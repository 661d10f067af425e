#include "installer/directory_editor.h"
#include "installer/install_parameters.h"
#include "installer/installer_keys.h"
#include "installer/installer_text.h"
#include "platform/name_text.h"
#include <algorithm>
#include <vector>

namespace vaprix::installer {

namespace {

constexpr int kLastColumn = static_cast<int>(kDirectoryLength);

// The directory is the file system's bytes (UTF-8), at most 64 of them: a
// letter takes one column, or two for the wide letters of East Asian
// scripts, and the cursor moves from letter to letter. For a text of plain
// ASCII letters every column is one character.
class DirectoryEditor {
public:
    DirectoryEditor(Console& console, std::string& text) : console_(console), text_(text) {}

    void run() {
        NameInputScope names(console_);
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
            } else if (key >= 0x80) {
                letter(key);
            } else if (key >= ' ' && key != 127) {
                // control characters have no place in a directory (a line
                // feed would split the parameter file's line)
                character(std::string(1, static_cast<char>(key)), 1);
            }
        }
    }

private:
    struct Unit {
        std::size_t offset, length;
        int width, column;   // columns taken, first column
    };

    std::vector<Unit> layout() const {
        std::vector<Unit> units;
        int column = 1;
        for (const NameChar& c : nameChars(text_)) {
            units.push_back({c.offset, c.length, c.width, column});
            column += c.width;
        }
        return units;
    }
    // the columns the text takes
    int width() const { return nameWidth(text_); }
    // the letter in `column`, or units.size() beyond the end
    static std::size_t unitAt(const std::vector<Unit>& units, int column) {
        for (std::size_t i = 0; i < units.size(); ++i)
            if (column < units[i].column + units[i].width) return i;
        return units.size();
    }
    void snap() {
        auto units = layout();
        std::size_t i = unitAt(units, column_);
        if (i < units.size()) column_ = units[i].column;
    }

    // 64 blanks, then the text
    void redraw() {
        console_.gotoXY(1, kDirectoryLine);
        console_.write(std::string(kDirectoryLength, ' '));
        console_.gotoXY(1, kDirectoryLine);
        console_.writeName(text_);
    }

    void extendedKey(int scanCode) {
        auto units = layout();
        std::size_t i = unitAt(units, column_);
        switch (scanCode) {
        case scan::Right:
            column_ = std::min(i < units.size() ? units[i].column + units[i].width : column_ + 1, kLastColumn);
            snap();
            break;
        case scan::Left: column_ = std::max(column_ - 1, 1); snap(); break;
        case scan::Home: column_ = 1; break;
        case scan::End: column_ = std::min(width() + 1, kLastColumn); snap(); break;
        case scan::Ins: insertMode_ = !insertMode_; break;
        case scan::Del:
            if (i < units.size()) text_.erase(units[i].offset, units[i].length);
            redraw();
            break;
        default: break;
        }
    }

    void backspace() {
        if (column_ == 1) return;
        auto units = layout();
        std::size_t i = unitAt(units, column_ - 1);
        if (i < units.size()) {
            text_.erase(units[i].offset, units[i].length);
            column_ = units[i].column;
        } else {
            --column_;
        }
        redraw();
    }

    // A letter of several bytes comes one byte a key.
    void letter(int lead) {
        std::string bytes(1, static_cast<char>(lead));
        for (std::size_t k = 1; k < utf8Length(static_cast<unsigned char>(lead)); ++k) {
            int b = readInstallerKey(console_);
            if ((b & 0xC0) != 0x80) return;   // not a letter: nothing is typed
            bytes.push_back(static_cast<char>(b));
        }
        std::vector<NameChar> chars = nameChars(bytes);
        if (chars.size() == 1 && chars[0].utf8) character(bytes, chars[0].width);
    }

    // Past the end of the text a character is added at its end (the text
    // has no gaps), and the cursor follows it there.
    void character(const std::string& bytes, int cells) {
        if (text_.size() >= kDirectoryLength) return;
        auto units = layout();
        std::size_t at = unitAt(units, column_);
        const bool atEnd = at == units.size();
        const bool replaces = !insertMode_ && !atEnd;
        const std::string before = text_;
        if (replaces) text_.erase(units[at].offset, units[at].length);
        text_.insert(atEnd ? text_.size() : units[at].offset, bytes);
        if (text_.size() > kDirectoryLength || width() > kLastColumn) {
            text_ = before;   // no room for it
            return;
        }
        const int start = atEnd ? (units.empty() ? 1 : units.back().column + units.back().width) : units[at].column;
        if (replaces && bytes.size() == 1 && units[at].length == 1) {
            console_.write(bytes);   // one column for another
        } else if (atEnd && !insertMode_) {
            console_.gotoXY(start, kDirectoryLine);
            console_.writeName(bytes);
        } else {
            redraw();
        }
        if (text_.size() == kDirectoryLength) {
            column_ = layout().back().column;   // the text is full
        } else {
            column_ = std::min(start + cells, kLastColumn);
        }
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
