/*
 * Shows a failed save on the message line and leaves the screen untouched after a good one; a
 * result other than Saved or CannotCreate counts as a write failure.
 */
#include "forms/save_message.h"

namespace vaprix {

bool showSaveResult(Console& console, const MessageTable& messages, SaveResult result) {
    if (result == SaveResult::Saved) return true;
    console.gotoXY(1, kSaveMessageLine);
    console.clearToEndOfLine();
    console.write(messages[result == SaveResult::CannotCreate ? kCannotCreateMessage
                                                               : kWriteFailedMessage]);
    return false;
}

} // namespace vaprix
