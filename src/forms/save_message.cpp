#include "forms/save_message.h"

#include "forms/questions.h"
#include "platform/name_text.h"
#include "reports/report_context.h"
#include "ui/screen_helpers.h"
#include "ui/text_helpers.h"

#include <string>
#include <string_view>
#include <vector>

namespace vaprix {

namespace {

// Text written from column 1 of a first line on over the lines below it up
// to a last one, wrapped as words are: a line ends at a blank, or after a
// "/" of a file name, before a word that would not fit; only a word longer
// than a whole line is broken inside, each character on the line it fits
// on whole. What goes past the last line is left out.
class WrappedLines {
public:
    WrappedLines(Console& console, int first, int last) : console_(console), first_(first), last_(last) {}
    // code page 437 bytes
    void text(std::string_view text) {
        for (std::size_t i = 0; i < text.size(); ++i)
            glyphs_.push_back({std::string(1, text[i]), 1, false, text[i] == ' '});
    }
    // a file name, the file system's bytes: a wide letter takes two columns
    void name(std::string_view name) {
        for (const NameChar& c : nameChars(name))
            glyphs_.push_back({std::string(name.substr(c.offset, c.length)), c.width, true, c.code == '/'});
    }

    void draw() {
        line_ = first_;
        column_ = 1;
        console_.gotoXY(1, line_);
        for (std::size_t i = 0; i < glyphs_.size() && line_ <= last_;) {
            // the next word, up to and with the character a line may end after
            std::size_t end = i;
            int width = 0;
            while (end < glyphs_.size()) {
                width += glyphs_[end].width;
                if (glyphs_[end++].breakAfter) break;
            }
            if (glyphs_[end - 1].blank()) --width;   // a blank may fall at the end of the line
            if (column_ > 1 && column_ + width - 1 > kScreenColumns && width <= kScreenColumns) newLine();
            for (; i < end && line_ <= last_; ++i) put(glyphs_[i]);
        }
    }

private:
    struct Glyph {
        std::string bytes;
        int width;
        bool name;
        bool breakAfter;
        bool blank() const { return !name && bytes == " "; }   // between the words of a text
    };
    void newLine() {
        column_ = 1;
        if (++line_ <= last_) console_.gotoXY(1, line_);
    }
    void put(const Glyph& g) {
        if (g.blank() && column_ > kScreenColumns) return;
        if (column_ + g.width - 1 > kScreenColumns) newLine();
        if (line_ > last_) return;
        if (g.name) console_.writeName(g.bytes);
        else console_.write(g.bytes);
        column_ += g.width;
    }
    Console& console_;
    int first_, last_;
    int line_ = 0, column_ = 1;
    std::vector<Glyph> glyphs_;
};

std::string fileNameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// "X.WAL was changed by someone else since it was read. Replace it?" on
// line 19, the name cut so that the question fits.
void askReplace(InputKit& kit, const std::string& path,
                std::string_view question = " was changed by someone else since it was read. Replace it?") {
    const int room = kScreenColumns - static_cast<int>(question.size());
    Console& console = kit.console;
    clearLines(console, kPromptLine, kInputLastLine);
    console.gotoXY(1, kPromptLine);
    console.writeName(nameWithinCells(fileNameOf(path), room));
    console.write(question);
}

} // namespace

bool showSaveResult(Console& console, const MessageTable& messages, const SaveResult& result) {
    if (result == SaveResult::Saved) return true;
    clearLines(console, kSaveMessageLine, kSaveMessageLastLine);
    WrappedLines out(console, kSaveMessageLine, kSaveMessageLastLine);
    std::string lead = result == SaveResult::CannotCreate  ? messages[kCannotCreateMessage]
                       : result == SaveResult::WriteFailed ? messages[kWriteFailedMessage]
                                                           : std::string("Not saved");
    trimRight(lead);
    out.text(lead);
    if (!result.path.empty()) {
        out.text(": ");
        out.name(result.path);
    }
    if (!result.reason.empty()) out.text(" (" + result.reason + ")");
    out.draw();
    return false;
}

bool askReplaceExisting(InputKit& kit, const std::string& fileName) {
    if (!kit.console.answerable()) return false;
    askReplace(kit, fileName, " is there already. Replace it?");
    return askYesNo(kit);
}

void showUnsavedNote(Console& console, const std::string& fileName) {
    const std::string lead = "Not saved: ";
    const std::string tail = " is as it was on disk, the changes stay in memory";
    const int room = kScreenColumns - static_cast<int>(lead.size() + tail.size());
    clearLines(console, kSaveMessageLine, kSaveMessageLine);
    console.gotoXY(1, kSaveMessageLine);
    console.write(lead);
    console.writeName(nameWithinCells(fileNameOf(fileName), room));
    console.write(tail);
}

bool saveAsking(InputKit& kit, const std::function<SaveResult(Overwrite)>& save) {
    SaveResult result = save(Overwrite::IfUnchanged);
    if (result == SaveResult::ChangedSinceRead && kit.console.answerable()) {
        askReplace(kit, result.path);
        if (askYesNo(kit)) result = save(Overwrite::Always);
    }
    if (showSaveResult(kit.console, kit.messages, result)) return true;
    // the next screen would clear the message at once
    waitForKey(kit.console);
    return false;
}

} // namespace vaprix
