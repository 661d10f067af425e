// The wall-clock time of a whole process, from its start to its end, over
// many runs: the command is started directly (no shell between), with
// standard input from /dev/null and standard output into a file, and the
// median and the fastest run are printed in milliseconds, with the median of
// the processor time the process took (user and system), which a busy
// machine's waits for a free processor do not lengthen. A run that ends with
// a status other than 0 stops the measurement.
//   process_time RUNS OUTPUT-FILE COMMAND [ARGUMENT...]
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

extern char** environ;

namespace {

// A few runs first, so that the files the program reads are in the cache.
constexpr int kWarmUp = 5;

struct Times {
    double wall = -1;    // [ms]; < 0: the run failed
    double processor = 0;  // [ms]
};

double milliseconds(const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; }

// One run.
Times timedRun(char** command, const char* output) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int failed = posix_spawnp(&child, command[0], &files, nullptr, command, environ);
    posix_spawn_file_actions_destroy(&files);
    if (failed != 0) {
        std::fprintf(stderr, "process_time: cannot start %s\n", command[0]);
        return {};
    }
    int status = 0;
    rusage used{};
    if (wait4(child, &status, 0, &used) != child) return {};
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "process_time: %s did not end with status 0\n", command[0]);
        return {};
    }
    return {std::chrono::duration<double, std::milli>(end - start).count(),
            milliseconds(used.ru_utime) + milliseconds(used.ru_stime)};
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4 || std::atoi(argv[1]) < 1) {
        std::fprintf(stderr, "usage: process_time RUNS OUTPUT-FILE COMMAND [ARGUMENT...]\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    std::vector<double> wall, processor;
    for (int n = -kWarmUp; n < runs; ++n) {
        const Times t = timedRun(argv + 3, argv[2]);
        if (t.wall < 0) return 1;
        if (n < 0) continue;
        wall.push_back(t.wall);
        processor.push_back(t.processor);
    }
    std::printf("median %.3f ms, fastest %.3f ms; processor %.3f ms\n", median(wall),
                *std::min_element(wall.begin(), wall.end()), median(processor));
    return 0;
}
