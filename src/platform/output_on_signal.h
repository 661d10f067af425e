#pragma once
// Output a console has collected but not yet written still goes out when a
// signal ends the program (Ctrl+C, kill, a terminal that hangs up): the
// console tells where the collected bytes stand, and the handler removes the
// temporary files of writers at work, writes the bytes to the descriptor
// (never waiting long on a reader that takes nothing), then lets the signal
// take its usual course, so the exit status still tells which signal it was.
// The collected bytes are those of the latest; the program has one.
#include <cstddef>

namespace vaprix {

class OutputOnSignal {
public:
    // Arms the handlers of SIGINT, SIGTERM and SIGHUP for output to fd; a
    // signal the program was started to ignore stays ignored.
    explicit OutputOnSignal(int fd);
    ~OutputOnSignal();   // the handlers as they were before
    OutputOnSignal(const OutputOnSignal&) = delete;
    OutputOnSignal& operator=(const OutputOnSignal&) = delete;

    // The bytes collected and not yet written; they must stay where they are
    // until the next call.
    void collected(const char* data, std::size_t size);
    // While the console writes them itself, a signal writes nothing: what
    // the write took has gone out, and nothing goes out twice.
    void writing(bool on);
};

} // namespace vaprix
