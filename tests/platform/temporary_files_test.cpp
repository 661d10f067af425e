// A signal that ends the program while files are being saved leaves no
// hidden temporary file behind and touches nothing else: the old files stay
// as they were, a file already put in place stays, and the status still
// tells the signal. Each case runs in a child process that the signal ends.
#include "platform/files.h"
#include "platform/output_on_signal.h"
#include "platform/terminal_restorer.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace vaprix;
namespace fs = std::filesystem;

namespace {

constexpr int kOpenWriters = 40;   // more than a handful, as the viewer's pages are

std::vector<std::string> leftTemporaries() {
    std::vector<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator("."))
        if (e.path().extension() == ".tmp") names.push_back(e.path().string());
    return names;
}

void writeFile(const std::string& path, const std::string& bytes) {
    SafeFileWriter f(path);
    f.write(bytes);
    f.commit();
}

// Who else has the signals: nobody, a batch run's console with its collected
// output, or the menus' console with its terminal to restore.
enum class Handler { None, CollectedOutput, Terminal };

// A terminal of its own for the child (the other end is not read).
int newTerminal() {
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) return -1;
    return ::open(::ptsname(master), O_RDWR | O_NOCTTY);
}

// In the child: writers at work (one written and finished, one still open,
// one replacing an old file), one file put in place, then the signal.
[[noreturn]] void saveAndBeKilled(int sig, Handler handler) {
    std::unique_ptr<OutputOnSignal> output;
    std::unique_ptr<TerminalRestorer> terminal;
    if (handler == Handler::CollectedOutput) output = std::make_unique<OutputOnSignal>(::open("/dev/null", O_WRONLY));
    if (handler == Handler::Terminal) terminal = std::make_unique<TerminalRestorer>(newTerminal());
    if (handler == Handler::Terminal && !terminal->isTerminal()) ::_exit(3);
    fs::create_directory("pages");
    std::vector<std::unique_ptr<SafeFileWriter>> pages;
    for (int n = 0; n < kOpenWriters; ++n) {
        pages.push_back(std::make_unique<SafeFileWriter>("pages/page-" + std::to_string(n) + ".png"));
        pages.back()->write("page");
        pages.back()->finish();
    }
    SafeFileWriter open("summary.csv");
    open.write("year,period");
    SafeFileWriter replacing("old.txt");
    replacing.write("new");
    writeFile("done.txt", "done");
    ::kill(::getpid(), sig);
    ::_exit(0);   // only where the signal is ignored
}

int childStatus(int sig, Handler handler) {
    const pid_t pid = ::fork();
    if (pid == 0) saveAndBeKilled(sig, handler);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

TEST(TemporaryFiles, ASignalRemovesThoseOfEveryWriterAtWorkAndNothingElse) {
    struct Case { int sig; Handler handler; };
    const Case cases[] = {
        {SIGTERM, Handler::None}, {SIGINT, Handler::None}, {SIGHUP, Handler::None}, {SIGPIPE, Handler::None},
        // a console that has the signals removes them first as well
        {SIGTERM, Handler::CollectedOutput}, {SIGINT, Handler::CollectedOutput}, {SIGHUP, Handler::CollectedOutput},
        {SIGPIPE, Handler::CollectedOutput},
        {SIGTERM, Handler::Terminal}, {SIGINT, Handler::Terminal}, {SIGHUP, Handler::Terminal},
        {SIGPIPE, Handler::Terminal},
    };
    const char* handlers[] = {"", ", output collected", ", terminal restored"};
    for (const Case& c : cases) {
        test::TempDir tmp;
        writeFile("old.txt", "old");
        // the child starts as a program would, whatever this one ignores by now
        // (the printer port's tests ignore broken pipes)
        struct sigaction byDefault{}, before{};
        byDefault.sa_handler = SIG_DFL;
        ::sigaction(c.sig, &byDefault, &before);
        const int status = childStatus(c.sig, c.handler);
        ::sigaction(c.sig, &before, nullptr);
        const std::string what = std::string(strsignal(c.sig)) + handlers[static_cast<int>(c.handler)];
        ASSERT_TRUE(WIFSIGNALED(status)) << what;
        EXPECT_EQ(WTERMSIG(status), c.sig) << what;
        EXPECT_EQ(leftTemporaries(), std::vector<std::string>{}) << what;
        EXPECT_EQ(test::fileBytes("old.txt"), "old") << what;
        EXPECT_EQ(test::fileBytes("done.txt"), "done") << what;
        EXPECT_FALSE(fs::exists("summary.csv")) << what;
    }
}

TEST(TemporaryFiles, ASignalIgnoredAtStartStaysIgnored) {
    test::TempDir tmp;
    struct sigaction ignore{}, before{};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGHUP, &ignore, &before);   // as under nohup; the child inherits it
    const int status = childStatus(SIGHUP, Handler::None);
    ::sigaction(SIGHUP, &before, nullptr);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

} // namespace
