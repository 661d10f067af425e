#include "forms/save_message.h"
#include "platform/virtual_console.h"

#include <gtest/gtest.h>

namespace vaprix {
namespace {

TEST(SaveMessage, AFailedSaveShowsItsMessageOnACleanedPromptLine) {
    MessageTable messages;
    messages.at(29) = "File cannot be created";
    messages.at(30) = "Writing the file failed";
    struct Case {
        SaveResult result;
        bool saved;
        const char* line19;   // what line 19 starts with afterwards
    } cases[] = {
        {SaveResult::CannotCreate, false, "File cannot be created  "},
        {SaveResult::WriteFailed, false, "Writing the file failed "},
        {SaveResult::Saved, true, "************************"},   // nothing drawn
    };
    for (const Case& c : cases) {
        VirtualConsole console;
        // The 60 asterisks are longer than either message, so a line that was overwritten but not
        // cleared would still show some. For a success they must survive.
        console.gotoXY(1, 19);
        console.write(std::string(60, '*'));
        EXPECT_EQ(showSaveResult(console, messages, c.result), c.saved);
        EXPECT_EQ(console.line(19).substr(0, 24), c.line19);
        if (!c.saved) {
            EXPECT_EQ(console.line(19).find('*'), std::string::npos) << "line cleared";
        }
    }
}

} // namespace
} // namespace vaprix
