#include "forms/save_message.h"
#include "platform/virtual_console.h"

#include <gtest/gtest.h>
#include <vector>

namespace vaprix {
namespace {

// The text must fit in 80 columns: at 81 the unsigned subtraction wraps round and the string
// constructor throws.
std::string padded(const std::string& text) { return text + std::string(80 - text.size(), ' '); }

TEST(SaveMessage, AFailedSaveSaysWhichFileAndWhyOverTheQuestionLines) {
    MessageTable messages;
    messages.at(29) = "File cannot be created   ";   // the blanks of a message field are not shown
    messages.at(30) = "Writing the file failed";
    // The heading with its colon takes 24 columns and a blank one more, so folder and "/", 61
    // columns, do not fit in the 55 left and go down whole. There 60 letters, "/WALL1.WAL" and "
    // (No space" make exactly 80, hence no padding on that expected line.
    const std::string folder(60, 'd');
    struct Case {
        const char* what;
        SaveResult result;
        bool saved;
        std::string lines[3];   // 19 to 21 afterwards
    } cases[] = {
        {"cannot create", {SaveResult::CannotCreate, "boc/X.BOC", "Permission denied"}, false,
         {padded("File cannot be created: boc/X.BOC (Permission denied)"), padded(""), padded("")}},
        // lines end between words: at a blank, or after a "/" of the path
        {"longer than a line: on over line 20, words whole",
         {SaveResult::WriteFailed, folder + "/WALL1.WAL", "No space left on device"}, false,
         {padded("Writing the file failed:"), folder + "/WALL1.WAL (No space", padded("left on device)")}},
        {"a path of two folders: the line ends after the first",
         {SaveResult::CannotCreate, std::string(40, 'a') + "/" + std::string(40, 'b') + "/X.WAL", "Permission denied"},
         false,
         {padded("File cannot be created: " + std::string(40, 'a') + "/"),
          padded(std::string(40, 'b') + "/X.WAL (Permission denied)"), padded("")}},
        {"longer than three lines: cut", {SaveResult::CannotCreate, std::string(300, 'n'), "why"}, false,
         {"File cannot be created: " + std::string(56, 'n'), std::string(80, 'n'), std::string(80, 'n')}},
        {"changed by someone else and not replaced",
         {SaveResult::ChangedSinceRead, "X.WAL", "changed by someone else since it was read"}, false,
         {padded("Not saved: X.WAL (changed by someone else since it was read)"), padded(""), padded("")}},
        {"saved: nothing drawn", {SaveResult::Saved, "X.WAL"}, true,
         {std::string(80, '*'), std::string(80, '*'), std::string(80, '*')}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VirtualConsole console;
        // Stars show what was touched: a message must blank the rest of all three lines, a
        // successful save must leave every star.
        for (int line = 19; line <= 21; ++line) {
            console.gotoXY(1, line);
            console.write(std::string(80, '*'));
        }
        EXPECT_EQ(showSaveResult(console, messages, c.result), c.saved);
        for (int line = 19; line <= 21; ++line) EXPECT_EQ(console.line(line), c.lines[line - 19]) << line;
        EXPECT_EQ(console.line(22), padded("")) << "nothing runs on to the soft-key bar";
    }
}

TEST(SaveMessage, AWideLetterIsNotCutAtTheEndOfTheLine) {
    MessageTable messages;
    messages.at(29) = "File cannot be created";
    VirtualConsole console;
    // "File cannot be created: " is 24 columns; a name longer than a line is
    // broken where it must be: 55 letters reach column 79, where a letter two
    // columns wide does not fit
    const std::string name = std::string(55, 'a') + "\xE6\x97\xA5" + std::string(30, 'b');
    showSaveResult(console, messages, {SaveResult::CannotCreate, name, "why"});
    EXPECT_EQ(console.line(19).substr(79), " ");
    // The two-column letter reads back as "?" and a blank; with 30 letters and the 7 columns of "
    // (why) " that makes the 39 compared.
    EXPECT_EQ(console.line(20).substr(0, 39), "? " + std::string(30, 'b') + " (why) ") << "the letter whole on line 20";
}

TEST(SaveMessage, AConsoleNobodyCanAnswerIsNotAskedAndTheChangedFileStays) {
    MessageTable messages;
    messages.at(113) = "Yes";
    VirtualConsole console;
    console.setAnswerable(false);
    console.key(' ');   // the message's key wait
    InputKit kit(console, messages);
    std::vector<Overwrite> saves;
    // Each attempt reports the same conflict, so a second try would show up as a second entry in
    // saves.
    EXPECT_FALSE(saveAsking(kit, [&](Overwrite o) {
        saves.push_back(o);
        return SaveResult(SaveResult::ChangedSinceRead, "X.WAL", "changed by someone else since it was read");
    }));
    EXPECT_EQ(saves, std::vector<Overwrite>{Overwrite::IfUnchanged});
    EXPECT_EQ(console.line(19).substr(0, 16), "Not saved: X.WAL");
}

} // namespace
} // namespace vaprix
