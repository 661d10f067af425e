#include "installer/directory_editor.h"
#include "installer/install_parameters.h"
#include "installer/installer_keys.h"
#include "installer/installer_text.h"
#include "platform/name_edit.h"
#include "platform/offered_value.h"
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
    DirectoryEditor(Console& console, std::string& text)
        : console_(console), text_(text), edit_(text, kDirectoryLength, kLastColumn),
          replaceOffered_(typingReplacesOfferedValue()) {}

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
                character(readNameLetter(key, [&] { return readInstallerKey(console_); }));
            } else if (key >= ' ' && key != 127) {
                // control characters have no place in a directory (a line
                // feed would split the parameter file's line)
                character(std::string(1, static_cast<char>(key)));
            }
        }
    }

private:
    // the columns the text takes
    int width() const { return nameWidth(text_); }
    void snap() { column_ = edit_.letterStart(column_); }

    // 64 blanks, then the text
    void redraw() {
        console_.gotoXY(1, kDirectoryLine);
        console_.write(std::string(kDirectoryLength, ' '));
        console_.gotoXY(1, kDirectoryLine);
        console_.writeName(text_);
    }

    void extendedKey(int scanCode) {
        const auto units = edit_.layout();
        const std::size_t i = edit_.letterAt(column_);
        switch (scanCode) {
        case scan::Right:
            column_ = std::min(i < units.size() ? units[i].cell + units[i].width : column_ + 1, kLastColumn);
            snap();
            break;
        case scan::Left: column_ = std::max(column_ - 1, 1); snap(); break;
        case scan::Home: column_ = 1; break;
        case scan::End: column_ = std::min(width() + 1, kLastColumn); snap(); break;
        case scan::Ins: insertMode_ = !insertMode_; break;
        case scan::Del:
            edit_.erase(column_);
            replaceOffered_ = false;
            redraw();
            break;
        default: break;
        }
    }

    void backspace() {
        const std::optional<int> to = edit_.backspace(column_);
        if (!to) return;
        replaceOffered_ = false;
        column_ = *to;
        redraw();
    }

    // Past the end of the text a character is added at its end, and the
    // cursor follows it there. One plain character over another, or one
    // added at the end, is drawn alone; anything else redraws the line.
    void character(const std::string& bytes) {
        if (bytes.empty()) return;
        // VAPRIX_EDIT=replace: the offered directory goes whole
        if (replaceOffered_ && column_ == 1 && !insertMode_) {
            text_.clear();
            redraw();
        }
        replaceOffered_ = false;
        const auto units = edit_.layout();
        const std::size_t at = edit_.letterAt(column_);
        const bool atEnd = at == units.size();
        const bool replaces = !insertMode_ && !atEnd;
        const bool single = replaces && bytes.size() == 1 && units[at].length == 1;
        const std::optional<int> start = edit_.type(column_, bytes, insertMode_);
        if (!start) return;
        if (single) {
            console_.write(bytes);   // one column for another
        } else if (atEnd && !insertMode_) {
            console_.gotoXY(*start, kDirectoryLine);
            console_.writeName(bytes);
        } else {
            redraw();
        }
        if (text_.size() == kDirectoryLength) {
            column_ = edit_.layout().back().cell;   // the text is full
        } else {
            column_ = std::min(*start + nameWidth(bytes), kLastColumn);
        }
    }

    Console& console_;
    std::string& text_;
    NameEdit edit_;
    int column_ = 1;
    bool insertMode_ = false;
    bool replaceOffered_;   // the text is still the directory offered, untouched
};

} // namespace

void editDirectory(Console& console, std::string& text) {
    // A text that came in longer (the separator added to 64 characters) is
    // edited as its first 64; Enter adds the separator again.
    if (text.size() > kDirectoryLength) text.resize(kDirectoryLength);
    DirectoryEditor(console, text).run();
}

} // namespace vaprix::installer
