#pragma once
// A signal handler's write that cannot keep the program from ending: a
// terminal stopped by Ctrl+S, or a pipe whose reader takes nothing, would
// hold an ordinary write (and the signal with it) for as long as it likes.
// The descriptor is made non-blocking for the write and put back as it was
// after (it is shared with the shell); what the reader has not taken within
// patienceMs is left out. Only calls that a signal handler may make.
#include <cstddef>

namespace vaprix {

void writeWithinPatience(int fd, const char* data, std::size_t size, int patienceMs);

} // namespace vaprix
