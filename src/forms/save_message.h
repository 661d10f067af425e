#pragma once
// What an editor shows when a save of a project file did not succeed, and
// the question before it saves over a file someone else has saved since it
// was read.
#include "forms/input_kit.h"
#include "model/file_fields.h"
#include "platform/console.h"
#include "ui/messages.h"

#include <functional>

namespace vaprix {

inline constexpr int kSaveMessageLine = 19;
inline constexpr int kSaveMessageLastLine = 21;   // the input lines are free after the name question
inline constexpr int kCannotCreateMessage = 29;
inline constexpr int kWriteFailedMessage = 30;

// Message 29 (cannot create) or 30 (write failed), or for a file someone
// else has changed that it was not saved, then the file and why, from
// column 1 of line 19: "File cannot be created: boc/X.BOC (Permission
// denied)". A text longer than the line goes on over lines 20 and 21, and
// what does not fit there is left out; the rest of the lines is cleared.
// Nothing for a save that succeeded. True when the file was saved.
bool showSaveResult(Console& console, const MessageTable& messages, const SaveResult& result);

// Saves with save(Overwrite::IfUnchanged); when the file was changed by
// someone else since it was read, line 19 asks whether to replace it (the
// yes-word offered, as every question of the editors) and a yes saves with
// Overwrite::Always. A console nobody can answer is never asked: the file
// stays. A save that did not succeed is shown until a key is pressed; the
// data in memory stays as it is. True when the file was saved.
bool saveAsking(InputKit& kit, const std::function<SaveResult(Overwrite)>& save);

// Before a save under a name the user confirmed replaces a file that is
// there: line 19 asks "X.BOC is there already. Replace it?", the yes-word
// offered. True for yes; a console nobody can answer keeps the file.
bool askReplaceExisting(InputKit& kit, const std::string& fileName);

// The menu's line 19 after the user gave up the save on leaving an editor:
// "Not saved: X.WAL is as it was on disk, the changes stay in memory".
void showUnsavedNote(Console& console, const std::string& fileName);

} // namespace vaprix
