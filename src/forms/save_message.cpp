#include "forms/save_message.h"

#include "forms/questions.h"
#include "platform/name_text.h"
#include "reports/report_context.h"
#include "ui/screen_helpers.h"
#include "ui/text_helpers.h"

#include <string>
#include <string_view>

namespace vaprix {

namespace {

// Text written from column 1 of a first line on over the lines below it up
// to a last one, each character on the line it fits on whole.
class WrappedLines {
public:
    WrappedLines(Console& console, int first, int last) : console_(console), line_(first), last_(last) {
        console_.gotoXY(1, line_);
    }
    // code page 437 bytes
    void text(std::string_view text) {
        for (char c : text)
            if (fits(1)) console_.write(std::string_view(&c, 1));
    }
    // a file name, the file system's bytes: a wide letter takes two columns
    void name(std::string_view name) {
        for (const NameChar& c : nameChars(name))
            if (fits(c.width)) console_.writeName(name.substr(c.offset, c.length));
    }

private:
    bool fits(int width) {
        if (line_ > last_) return false;
        if (column_ + width - 1 > kScreenColumns) {
            if (++line_ > last_) return false;
            column_ = 1;
            console_.gotoXY(1, line_);
        }
        column_ += width;
        return true;
    }
    Console& console_;
    int line_;
    int last_;
    int column_ = 1;
};

std::string fileNameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// "X.WAL was changed by someone else since it was read. Replace it?" on
// line 19, the name cut so that the question fits.
void askReplace(InputKit& kit, const std::string& path) {
    const std::string question = " was changed by someone else since it was read. Replace it?";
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
    return false;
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
