#pragma once
// The main loop: title screen with the project status, the main-menu keys
// and their actions, the quit confirmation.
namespace vaprix {

struct Program;

inline constexpr int kMenuFirstLabel = 144;   // label of key i = message 143 + i

// Title lines at column 25 and the status block (labels at 15, values at 50).
void showTitleScreen(Program& program);
// F10: true when the user confirmed with F10 again (the quit flag is then set).
bool confirmQuit(Program& program);
// Until the quit flag is set: title screen, menu labels, one enabled key, its action.
void runMainLoop(Program& program);

} // namespace vaprix
