#pragma once
// The run, as the main menu (F7, F8) and a batch run start it.
#include <string_view>

namespace vaprix {

class Console;
struct Program;

// runKind 1: the plain-diffusion run of F7; 0: the run as entered of F8.
void runFromMenu(Program& program, int runKind);
// The one run of a batch start; returns the exit status.
int runBatch(Program& program);

// Why the project cannot be run (or assessed), under the title screen's
// status block, until a key returns to the menu.
void showRefusalAndWait(Console& console, std::string_view text);

} // namespace vaprix
