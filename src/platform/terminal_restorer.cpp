#include "platform/terminal_restorer.h"
#include "platform/temporary_files.h"
#include "platform/write_on_signal.h"

#include <csignal>
#include <cstring>
#include <termios.h>
#include <unistd.h>

namespace vaprix {

namespace {

// A signal handler has no way to reach an object, so the one terminal state
// to restore is kept here, written only while no handler can run on it.
struct SavedTerminal {
    // The handler touches the terminal only while this is set, so it is raised after the other
    // fields are complete.
    volatile sig_atomic_t armed = 0;
    int fd = -1;
    termios mode{};
    char reset[128] = {};
    size_t resetLength = 0;
};
SavedTerminal savedTerminal;

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT, SIGSEGV, SIGBUS, SIGFPE};

void restoreFromSignal(int sig) {
    removeTemporaryFilesOnSignal();
    if (savedTerminal.armed) {
        // what a stopped terminal does not take at once is left out
        writeWithinPatience(STDOUT_FILENO, savedTerminal.reset, savedTerminal.resetLength, 0);
        ::tcsetattr(savedTerminal.fd, TCSANOW, &savedTerminal.mode);
        savedTerminal.armed = 0;
    }
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

} // namespace

TerminalRestorer::TerminalRestorer(int fd) : fd_(fd) {
    termios mode{};
    // When fd is no terminal, saved_ stays false and the other methods change nothing.
    if (!::isatty(fd) || ::tcgetattr(fd, &mode) != 0) return;
    saved_ = true;
    mode_ = mode;
    savedTerminal.fd = fd;
    savedTerminal.mode = mode;
    savedTerminal.resetLength = 0;
    savedTerminal.armed = 1;
    for (int sig : kSignals) {
        struct sigaction old{};
        // A signal the program was started to ignore stays ignored.
        if (::sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
        struct sigaction sa{};
        sa.sa_handler = restoreFromSignal;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESETHAND;
        ::sigaction(sig, &sa, nullptr);
    }
}

TerminalRestorer::~TerminalRestorer() {
    restore();
    if (!saved_) return;
    savedTerminal.armed = 0;
    // Only signals still pointing at this handler go back to the default; a handler installed
    // later by other code stays.
    for (int sig : kSignals) {
        struct sigaction current{};
        if (::sigaction(sig, nullptr, &current) == 0 && current.sa_handler == restoreFromSignal)
            std::signal(sig, SIG_DFL);
    }
}

void TerminalRestorer::setResetSequence(std::string_view bytes) {
    if (!saved_) return;
    savedTerminal.armed = 0;
    // A longer sequence is cut to the 128 bytes of the buffer. No terminator is needed, as the
    // length is stored.
    size_t n = bytes.size() < sizeof savedTerminal.reset ? bytes.size() : sizeof savedTerminal.reset;
    std::memcpy(savedTerminal.reset, bytes.data(), n);
    savedTerminal.resetLength = n;
    savedTerminal.armed = 1;
}

void TerminalRestorer::restore() {
    if (saved_) ::tcsetattr(fd_, TCSANOW, &mode_);
}

} // namespace vaprix
