#include "shell/run_action.h"
#include "shell/program.h"

namespace vaprix {

// The run driver takes over here; until it does, a menu run returns to the
// menu and a batch run ends after its start-up.
void runFromMenu(Program&, int) {}

int runBatch(Program&) { return 0; }

} // namespace vaprix
