#pragma once
// The main loop: title screen with the project status, the main-menu keys
// and their actions, the quit confirmation.
#include "ui/messages.h"
#include "ui/soft_key_bar.h"

#include <string>

namespace vaprix {

struct Program;

// The main-menu labels: a key with an action shows its message, or its
// built-in label where the message file has only blanks there; a key without
// an action gets 28 blanks, which turn it off.
void setMenuLabels(SoftKeyBar& bar, const MessageTable& messages);
// The note for the title screen when the message file lacks the label of a
// key that has an action (a file older than the program); else empty.
std::string olderMessageFileNote(const MessageTable& messages);

// Title lines at column 25 and the status block (labels at 15, values at 50).
void showTitleScreen(Program& program);
// F10: true when the user confirmed with F10 again (the quit flag is then set).
bool confirmQuit(Program& program);
// Until the quit flag is set: title screen, menu labels, one enabled key, its action.
void runMainLoop(Program& program);

} // namespace vaprix
