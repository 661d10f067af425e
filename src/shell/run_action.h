#pragma once
// The run, as the main menu (F7, F8) and a batch run start it.
namespace vaprix {

struct Program;

// runKind 1: the plain-diffusion run of F7; 0: the run as entered of F8.
void runFromMenu(Program& program, int runKind);
// The one run of a batch start; returns the exit status.
int runBatch(Program& program);

} // namespace vaprix
