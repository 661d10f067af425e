#include "platform/output_on_signal.h"
#include "platform/temporary_files.h"
#include "platform/write_on_signal.h"

#include <atomic>
#include <csignal>

namespace vaprix {

namespace {

// A signal handler has no way to reach an object, so where the collected
// bytes stand is kept here, in values a handler may read at any moment.
struct Collected {
    std::atomic<int> fd{-1};   // -1: nothing armed
    std::atomic<const char*> data{nullptr};
    std::atomic<std::size_t> size{0};
    std::atomic<bool> writing{false};
};
static_assert(std::atomic<const char*>::is_always_lock_free && std::atomic<std::size_t>::is_always_lock_free);
Collected collectedOutput;

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction before[sizeof kSignals / sizeof kSignals[0]];
int armedCount = 0;   // the handlers go back when the last one goes
// A reader that takes nothing for this long (a terminal stopped by Ctrl+S, a
// pager waiting for its user) does not get the rest: the signal ends the run.
constexpr int kCollectedPatienceMs = 1000;

void writeCollected(int sig) {
    removeTemporaryFilesOnSignal();
    const int fd = collectedOutput.fd.exchange(-1);
    if (fd >= 0 && !collectedOutput.writing)
        writeWithinPatience(fd, collectedOutput.data, collectedOutput.size, kCollectedPatienceMs);
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

} // namespace

OutputOnSignal::OutputOnSignal(int fd) {
    collectedOutput.size = 0;
    collectedOutput.data = nullptr;
    collectedOutput.writing = false;
    collectedOutput.fd = fd;
    if (armedCount++ > 0) return;
    for (std::size_t i = 0; i < sizeof kSignals / sizeof kSignals[0]; ++i) {
        ::sigaction(kSignals[i], nullptr, &before[i]);
        if (before[i].sa_handler == SIG_IGN) continue;
        struct sigaction sa{};
        sa.sa_handler = writeCollected;
        sigemptyset(&sa.sa_mask);
        for (int other : kSignals) sigaddset(&sa.sa_mask, other);   // one handler at a time
        ::sigaction(kSignals[i], &sa, nullptr);
    }
}

OutputOnSignal::~OutputOnSignal() {
    collectedOutput.fd = -1;
    if (--armedCount > 0) return;
    for (std::size_t i = 0; i < sizeof kSignals / sizeof kSignals[0]; ++i) {
        struct sigaction current{};
        if (::sigaction(kSignals[i], nullptr, &current) == 0 && current.sa_handler == writeCollected)
            ::sigaction(kSignals[i], &before[i], nullptr);
    }
}

void OutputOnSignal::collected(const char* data, std::size_t size) {
    // a new place only after the size is 0, so that a handler never sees more
    // bytes than stand there; the handler runs on this thread, so keeping the
    // order of the stores is enough
    constexpr auto kPlain = std::memory_order_relaxed;
    if (collectedOutput.data.load(kPlain) != data) {
        collectedOutput.size.store(0, kPlain);
        std::atomic_signal_fence(std::memory_order_seq_cst);
        collectedOutput.data.store(data, kPlain);
    }
    std::atomic_signal_fence(std::memory_order_seq_cst);
    collectedOutput.size.store(size, kPlain);
}

void OutputOnSignal::writing(bool on) {
    std::atomic_signal_fence(std::memory_order_seq_cst);
    collectedOutput.writing.store(on, std::memory_order_relaxed);
    std::atomic_signal_fence(std::memory_order_seq_cst);
}

} // namespace vaprix
