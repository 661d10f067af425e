#pragma once
// What an editor shows when a save of a project file did not succeed.
#include "model/file_fields.h"
#include "platform/console.h"
#include "ui/messages.h"

namespace vaprix {

inline constexpr int kSaveMessageLine = 19;
inline constexpr int kCannotCreateMessage = 29;
inline constexpr int kWriteFailedMessage = 30;

// Message 29 (cannot create) or 30 (write failed) at column 1 of line 19,
// the rest of the line cleared; nothing for a save that succeeded. True when
// the file was saved.
bool showSaveResult(Console& console, const MessageTable& messages, SaveResult result);

} // namespace vaprix
