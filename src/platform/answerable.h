#pragma once
// Whether the user can answer what the program shows: only when standard
// input and standard output are both a terminal. With the output going to a
// file or a pipe nobody sees a question, so nothing may wait for its answer.
#include <unistd.h>

namespace vaprix {

bool answerableFromTerminal(int inputFd = STDIN_FILENO, int outputFd = STDOUT_FILENO);

} // namespace vaprix
