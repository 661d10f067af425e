/*
 * Sends the bytes in non-blocking mode and sleeps in poll whenever the descriptor takes nothing,
 * against one monotonic deadline set before the first write.
 */
#include "platform/write_on_signal.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <time.h>
#include <unistd.h>

namespace vaprix {

namespace {

long long nowMs() {
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

} // namespace

void writeWithinPatience(int fd, const char* data, std::size_t size, int patienceMs) {
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0) return;
    const bool blocking = (flags & O_NONBLOCK) == 0;
    if (blocking) ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    const long long until = nowMs() + patienceMs;
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n > 0) {
            data += n;
            size -= static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) break;
        const long long left = until - nowMs();
        if (left <= 0) break;
        // The wait is only what remains of the patience: with 200 ms allowed and 150 gone, poll
        // gets 50. However poll returns, the loop tries the write again.
        pollfd out{fd, POLLOUT, 0};
        ::poll(&out, 1, static_cast<int>(left));
    }
    if (blocking) ::fcntl(fd, F_SETFL, flags);
}

} // namespace vaprix
