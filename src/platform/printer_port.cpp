#include "platform/printer_port.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace vaprix {

namespace {

constexpr int kPathNotFound = 3, kAccessDenied = 5, kWriteError = 101;
constexpr int kFullPipeWaitMs = 100;   // between two looks at a command that takes no input
constexpr int kLookAgainMs = 20;       // at most between two looks at what a command has read
// A command that takes nothing of what waits for it this long is not ready;
// at the end of the printout it is given longer before it is given up.
constexpr int kNotTakingMs = 1000;
constexpr int kEndPatienceMs = 5000;

// A sink whose reader goes away must give a failed write, not end the program.
void ignoreBrokenPipes() { std::signal(SIGPIPE, SIG_IGN); }

PrinterFault faultOf(int err) {
    switch (err) {
    case ENOENT:
    case ENOTDIR:
    case ELOOP:
    case ENAMETOOLONG: return {kPathNotFound, std::strerror(err)};
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return {kAccessDenied, std::strerror(err)};
    case ENXIO: return {kWriteError, "nothing reads from it"};   // a FIFO without a reader
    default: return {kWriteError, std::strerror(err)};
    }
}

// A file the bytes are appended to (or a FIFO or device written to). It is
// opened without blocking, so a FIFO that nobody reads is "not ready" instead
// of a program that hangs in the open.
class FilePrinterPort : public PrinterPort {
public:
    explicit FilePrinterPort(std::string path) : path_(std::move(path)) {}
    ~FilePrinterPort() override {
        if (fd_ >= 0) ::close(fd_);
    }

    bool open() override {
        if (fd_ >= 0) return true;
        ignoreBrokenPipes();
        int fd = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd < 0) {
            fault_ = faultOf(errno);
            return false;
        }
        // once open, a FIFO with its reader or a device takes bytes at its own pace
        int flags = ::fcntl(fd, F_GETFL);
        if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
        fd_ = fd;
        return true;
    }

    bool write(std::string_view bytes) override {
        if (!open()) return false;
        while (!bytes.empty()) {
            ssize_t n = ::write(fd_, bytes.data(), bytes.size());
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                fault_ = faultOf(n < 0 ? errno : ENOSPC);
                return false;
            }
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
    }

    std::string name() const override { return path_; }
    PrinterFault fault() const override { return fault_; }

private:
    std::string path_;
    int fd_ = -1;
    PrinterFault fault_;
};

// A command the bytes are piped to, run by the shell. The port keeps the
// pipe's reading end as well as its writing end, so that it can tell how much
// of the printout the command has not taken yet: one that takes nothing for
// a second while bytes wait for it is a printer that is not ready (bytes the
// pipe cannot take then wait in the port until it is), and at the end it is
// waited for only while it goes on taking its input.
class CommandPrinterPort : public PrinterPort {
public:
    explicit CommandPrinterPort(std::string target) : target_(std::move(target)) {}
    ~CommandPrinterPort() override { (void)close(); }

    bool open() override {
        if (child_ > 0) return true;
        ignoreBrokenPipes();
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) return failed(errno);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
        std::string command = target_.substr(1);
        char sh[] = "sh", dashC[] = "-c";
        char* argv[] = {sh, dashC, command.data(), nullptr};
        pid_t pid = 0;
        int err = ::posix_spawn(&pid, "/bin/sh", &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        if (err != 0) {
            ::close(fds[0]);
            ::close(fds[1]);
            fault_ = {kWriteError, std::string("the command cannot be started: ") + std::strerror(err)};
            return false;
        }
        child_ = pid;
        ended_ = false;
        readEnd_ = fds[0];
        writeEnd_ = fds[1];
        int flags = ::fcntl(writeEnd_, F_GETFL);
        if (flags >= 0) ::fcntl(writeEnd_, F_SETFL, flags | O_NONBLOCK);
        written_ = taken_ = 0;
        lastMove_ = Clock::now();
        return true;
    }

    bool write(std::string_view bytes) override {
        if (!open()) return false;
        if (writeEnd_ < 0) return false;
        waiting_.append(bytes);
        return sendWaiting(kNotTakingMs);
    }

    // Ready when nothing waits for the command, or it is seen taking it.
    bool ready() override {
        if (!open()) return false;
        if (writeEnd_ < 0) return false;
        if (!sendWaiting(kNotTakingMs)) return false;
        for (int pauseMs = 1; unread() > 0 && !commandEnded(); pause(pauseMs)) {
            if (sawTaking()) return true;
            if (msSinceMove() >= kNotTakingMs) return notTaking();
        }
        return true;
    }

    std::string name() const override { return target_; }
    PrinterFault fault() const override { return fault_; }

    PrinterFault close() override {
        if (child_ <= 0) return {};
        bool stalled = !sendWaiting(kEndPatienceMs) && fault_.stalled;
        const std::size_t unsent = waiting_.size();
        waiting_.clear();
        if (writeEnd_ >= 0) ::close(writeEnd_);   // the end of the command's input
        writeEnd_ = -1;
        // Waited for while it takes its input; once it has all of it, as long as it runs.
        for (int pauseMs = 1; !stalled && !commandEnded();) {
            if (unread() == 0) {
                while (!ended_) {
                    if (::waitpid(child_, &status_, 0) == child_) ended_ = true;
                    else if (errno != EINTR) break;
                }
                break;
            }
            stalled = !sawTaking() && msSinceMove() >= kEndPatienceMs;
            if (!stalled) pause(pauseMs);
        }
        const std::size_t left = unread() + unsent;
        ::close(readEnd_);
        readEnd_ = -1;
        child_ = 0;
        // A command that has stopped taking its input is left to itself: it
        // may still take what it has, or be ended by its user.
        if (stalled) {
            notTaking();
            fault_.reason += ": " + std::to_string(left) + " bytes of the printout unread";
            return fault_;
        }
        if (!ended_) return {};
        PrinterFault f = endFault("");
        if (f.none() && left > 0)
            f = {kWriteError, "the command ended with " + std::to_string(left) + " bytes of the printout unread"};
        return f;
    }

private:
    using Clock = std::chrono::steady_clock;

    bool failed(int err) {
        fault_ = faultOf(err);
        return false;
    }

    bool notTaking() {
        fault_ = {kWriteError, "the command takes no input", true};
        return false;
    }

    bool commandEnded() {
        if (!ended_ && ::waitpid(child_, &status_, WNOHANG) == child_) ended_ = true;
        return ended_;
    }

    // The bytes in the pipe that the command has not read yet.
    std::size_t unread() const {
        int n = 0;
        if (readEnd_ < 0 || ::ioctl(readEnd_, FIONREAD, &n) != 0 || n < 0) return 0;
        return static_cast<std::size_t>(n);
    }

    // True when the command has read more since the last look.
    bool sawTaking() {
        const std::uint64_t taken = written_ - unread();
        if (taken <= taken_) return false;
        taken_ = taken;
        lastMove_ = Clock::now();
        return true;
    }

    long long msSinceMove() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - lastMove_).count();
    }

    // A command that reads at once is seen at once; one that does not is
    // looked at less often.
    static void pause(int& ms) {
        ::poll(nullptr, 0, ms);
        ms = ms * 2 > kLookAgainMs ? kLookAgainMs : ms * 2;
    }

    // What waits goes into the pipe; while the pipe is full the command is
    // given `patienceMs` to take some. False when it has ended, failed, or
    // taken nothing for that long; in the last case the rest waits here.
    bool sendWaiting(int patienceMs) {
        std::size_t sent = 0;
        bool ok = true;
        while (sent < waiting_.size()) {
            const ssize_t n = ::write(writeEnd_, waiting_.data() + sent, waiting_.size() - sent);
            if (n > 0) {
                sent += static_cast<std::size_t>(n);
                written_ += static_cast<std::uint64_t>(n);
                lastMove_ = Clock::now();
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && errno == EAGAIN) {
                // The pipe is full: the command is slow, has stopped taking
                // its input, or has ended without taking the rest.
                if (commandEnded()) {
                    fault_ = endFault(" before it took the whole printout");
                    ok = false;
                    break;
                }
                if (!sawTaking() && msSinceMove() >= patienceMs) {
                    waiting_.erase(0, sent);
                    return notTaking();
                }
                pollfd out{writeEnd_, POLLOUT, 0};
                ::poll(&out, 1, kFullPipeWaitMs);
                continue;
            }
            ok = failed(n < 0 ? errno : EPIPE);
            break;
        }
        waiting_.clear();   // sent, or lost with a command that failed
        return ok;
    }

    // How the ended command ended; none for status 0 (unless `after` says
    // what it left undone).
    PrinterFault endFault(const std::string& after) const {
        if (WIFEXITED(status_) && WEXITSTATUS(status_) == 0)
            return after.empty() ? PrinterFault{} : PrinterFault{kWriteError, "the command ended" + after};
        if (WIFSIGNALED(status_))
            return {kWriteError, "the command was ended by signal " + std::to_string(WTERMSIG(status_)) + after};
        return {kWriteError, "the command ended with status " + std::to_string(WEXITSTATUS(status_)) + after};
    }

    std::string target_;
    pid_t child_ = 0;
    int readEnd_ = -1, writeEnd_ = -1;
    int status_ = 0;
    bool ended_ = false;
    std::string waiting_;          // bytes the pipe has not taken yet
    std::uint64_t written_ = 0;    // bytes the pipe has taken since the command started
    std::uint64_t taken_ = 0;      // of those, read by the command at the last look
    Clock::time_point lastMove_;   // when the pipe or the command last took bytes
    PrinterFault fault_;
};

} // namespace

std::unique_ptr<PrinterPort> makePrinterPort() {
    const char* env = std::getenv("VAPRIX_PRINTER");
    return makePrinterPort(env && *env ? std::string(env) : std::string("LPT1.PRN"));
}

std::unique_ptr<PrinterPort> makePrinterPort(const std::string& target) {
    if (!target.empty() && target[0] == '|') return std::make_unique<CommandPrinterPort>(target);
    return std::make_unique<FilePrinterPort>(target.empty() ? std::string("LPT1.PRN") : target);
}

} // namespace vaprix
