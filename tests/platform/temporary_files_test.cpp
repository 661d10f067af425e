// A signal that ends the program while files are being saved leaves no
// hidden temporary file behind and touches nothing else: the old files stay
// as they were, a file already put in place stays, and the status still
// tells the signal. Each case runs in a child process that the signal ends.
#include "platform/files.h"
#include "platform/output_on_signal.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <csignal>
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

// In the child: writers at work (one written and finished, one still open,
// one replacing an old file), one file put in place, then the signal.
[[noreturn]] void saveAndBeKilled(int sig, bool collectedOutput) {
    std::unique_ptr<OutputOnSignal> output;
    if (collectedOutput) output = std::make_unique<OutputOnSignal>(::open("/dev/null", O_WRONLY));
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

int childStatus(int sig, bool collectedOutput) {
    const pid_t pid = ::fork();
    if (pid == 0) saveAndBeKilled(sig, collectedOutput);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

TEST(TemporaryFiles, ASignalRemovesThoseOfEveryWriterAtWorkAndNothingElse) {
    struct Case { int sig; bool collectedOutput; };
    const Case cases[] = {
        {SIGTERM, false}, {SIGINT, false}, {SIGHUP, false}, {SIGPIPE, false},
        // a batch run's console has the signals: it removes them first as well
        {SIGTERM, true}, {SIGINT, true}, {SIGHUP, true}, {SIGPIPE, true},
    };
    for (const Case& c : cases) {
        test::TempDir tmp;
        writeFile("old.txt", "old");
        const int status = childStatus(c.sig, c.collectedOutput);
        const std::string what = std::string(strsignal(c.sig)) + (c.collectedOutput ? ", output collected" : "");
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
    const int status = childStatus(SIGHUP, false);
    ::sigaction(SIGHUP, &before, nullptr);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

} // namespace
