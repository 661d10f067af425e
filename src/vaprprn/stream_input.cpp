/*
 * Loads a whole printer stream into one string before any of it is interpreted. Files and standard
 * input share the same read loop, and failures leave as IoError with a code and the name of the
 * source.
 */
#include "vaprprn/stream_input.h"
#include "platform/io_error.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vaprix::vaprprn {

namespace {

int openErrorCode(int err) {
    switch (err) {
    case ENOENT: return 2;
    case ENOTDIR: return 3;
    case EACCES: case EPERM: return 5;
    default: return 100;
    }
}

std::string readAll(int fd, const std::string& name) {
    std::string bytes;
    // a file is read into room of its size, not into twice that
    struct stat st {};
    // The size is only a hint: a pipe reserves nothing and grows as it is read, and the cap keeps
    // a huge file from reserving more than the limit.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
        bytes.reserve(std::min(static_cast<std::size_t>(st.st_size), kLongestStream));
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        // A signal that interrupts the read is no error; the read is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw IoError(100, name, std::strerror(errno));
        if (n == 0) return bytes;
        // Tested before appending, so a stream of exactly kLongestStream bytes still passes.
        if (bytes.size() + static_cast<std::size_t>(n) > kLongestStream)
            throw IoError(100, name, "longer than " + std::to_string(kLongestStream >> 20) + " MB");
        bytes.append(buf, static_cast<std::size_t>(n));
    }
}

} // namespace

std::string readPrinterStream(const std::string& path) {
    if (path == "-") return readAll(STDIN_FILENO, "standard input");
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw IoError(openErrorCode(errno), path);
    try {
        std::string bytes = readAll(fd, path);
        ::close(fd);
        return bytes;
    } catch (...) {
        ::close(fd);
        throw;
    }
}

} // namespace vaprix::vaprprn
