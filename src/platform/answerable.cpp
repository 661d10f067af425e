/*
 * Asks isatty about both descriptors; a negative one counts as unanswerable.
 */
#include "platform/answerable.h"

namespace vaprix {

bool answerableFromTerminal(int inputFd, int outputFd) {
    return inputFd >= 0 && outputFd >= 0 && ::isatty(inputFd) == 1 && ::isatty(outputFd) == 1;
}

} // namespace vaprix
