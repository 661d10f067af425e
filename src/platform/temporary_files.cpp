#include "platform/temporary_files.h"

#include <unistd.h>

namespace vaprix {

namespace {

// The entries held, newest first. Changed only while the ending signals wait
// (EndingSignalsDeferred), so a handler always finds a whole list.
TemporaryFileEntry* heldFiles = nullptr;

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE};

void removeThenEnd(int sig) {
    removeTemporaryFilesOnSignal();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

// A signal still at its default, which would end the program on the spot,
// gets the handler that removes the files first. Looked at on every hold: a
// handler of the platform that went away has put the default back.
void armHandlers() {
    for (int sig : kEndingSignals) {
        struct sigaction current{};
        if (::sigaction(sig, nullptr, &current) != 0) continue;
        if ((current.sa_flags & SA_SIGINFO) != 0 || current.sa_handler != SIG_DFL) continue;
        struct sigaction sa{};
        sa.sa_handler = removeThenEnd;
        sigemptyset(&sa.sa_mask);
        for (int other : kEndingSignals) sigaddset(&sa.sa_mask, other);   // one handler at a time
        ::sigaction(sig, &sa, nullptr);
    }
}

} // namespace

void TemporaryFileEntry::hold(const std::string& path) {
    EndingSignalsDeferred deferred;
    if (path_ == nullptr) {
        next_ = heldFiles;
        previous_ = nullptr;
        if (heldFiles) heldFiles->previous_ = this;
        heldFiles = this;
    }
    path_ = path.c_str();
    armHandlers();
}

void TemporaryFileEntry::release() {
    if (path_ == nullptr) return;
    EndingSignalsDeferred deferred;
    if (previous_) previous_->next_ = next_;
    else heldFiles = next_;
    if (next_) next_->previous_ = previous_;
    previous_ = next_ = nullptr;
    path_ = nullptr;
}

EndingSignalsDeferred::EndingSignalsDeferred() {
    sigset_t ending;
    sigemptyset(&ending);
    for (int sig : kEndingSignals) sigaddset(&ending, sig);
    ::pthread_sigmask(SIG_BLOCK, &ending, &before_);
}

EndingSignalsDeferred::~EndingSignalsDeferred() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }

void removeTemporaryFilesOnSignal() {
    for (const TemporaryFileEntry* e = heldFiles; e != nullptr; e = e->next_) ::unlink(e->path_);
}

} // namespace vaprix
