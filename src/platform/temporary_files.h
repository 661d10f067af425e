#pragma once
// The hidden temporary files of writers still at work go when a signal ends
// the program (Ctrl+C, kill, a terminal that hangs up, a reader of standard
// output that has gone), so that a killed save or a killed run leaves no
// half-written file behind. A signal handler can reach no object and may
// allocate nothing, so each writer links an entry holding its temporary's
// name into one list kept here, which a handler may walk at any moment. The
// entries live in the writers themselves: however many files are open at
// once (the viewer keeps every page until all are written), none is left out.
//
// The signals are handled here unless another handler of the platform has
// them (the terminal's restorer, the output collected by a batch run's
// console); those remove the temporary files first as well. A signal the
// program was started to ignore stays ignored.
#include <csignal>
#include <string>

namespace vaprix {

class TemporaryFileEntry {
public:
    TemporaryFileEntry() = default;
    ~TemporaryFileEntry() { release(); }
    TemporaryFileEntry(const TemporaryFileEntry&) = delete;
    TemporaryFileEntry& operator=(const TemporaryFileEntry&) = delete;

    // From now on a signal removes the file at path, which must stay as it
    // is (neither changed nor freed) until release().
    void hold(const std::string& path);
    // The file is no longer the signal's to remove (put in place, or removed).
    void release();
    bool held() const { return path_ != nullptr; }

private:
    friend void removeTemporaryFilesOnSignal();
    const char* path_ = nullptr;
    TemporaryFileEntry* previous_ = nullptr;
    TemporaryFileEntry* next_ = nullptr;
};

// While one lives, the signals that end the program wait: a file created and
// held, or put in place and released, is never caught half-way.
class EndingSignalsDeferred {
public:
    EndingSignalsDeferred();
    ~EndingSignalsDeferred();
    EndingSignalsDeferred(const EndingSignalsDeferred&) = delete;
    EndingSignalsDeferred& operator=(const EndingSignalsDeferred&) = delete;

private:
    sigset_t before_;
};

// Removes every held temporary file; only calls that a signal handler may
// make. For the platform's signal handlers, before the signal takes its course.
void removeTemporaryFilesOnSignal();

} // namespace vaprix
