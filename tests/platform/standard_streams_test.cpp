// A standard stream closed at start is opened on /dev/null before anything
// else, so the next file opened never takes its number: input ends at once,
// output is dropped. Each case runs in a child process with its own streams.
#include "platform/standard_streams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace vaprix;

namespace {

// What the child found, as its exit status: 0 when all is as it should be.
int streamsAfterClosing(const std::vector<int>& closed) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        for (int fd : closed) ::close(fd);
        openClosedStandardStreams();
        const int file = ::open("/proc/self/exe", O_RDONLY);
        if (file <= STDERR_FILENO) ::_exit(1);   // a file took a stream's number
        const auto wasClosed = [&](int fd) { return std::find(closed.begin(), closed.end(), fd) != closed.end(); };
        char byte;
        if (wasClosed(STDIN_FILENO) && ::read(STDIN_FILENO, &byte, 1) != 0) ::_exit(2);
        for (int fd : {STDOUT_FILENO, STDERR_FILENO})
            if (wasClosed(fd) && ::write(fd, "x", 1) != 1) ::_exit(3);
        ::_exit(0);
    }
    int status = -1;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(StandardStreams, AClosedOneIsOpenedOnDevNullBeforeAnyFileCanTakeIt) {
    const std::vector<std::vector<int>> cases = {{0}, {1}, {2}, {0, 1, 2}, {1, 2}};
    for (const auto& closed : cases) {
        std::string what;
        for (int fd : closed) what += std::to_string(fd) + " ";
        EXPECT_EQ(streamsAfterClosing(closed), 0) << "closed: " << what;
    }
}

} // namespace
