// The wall-clock time of a whole process, from its start to its end, over
// many runs: the command is started directly (no shell between), with
// standard input from /dev/null and standard output into a file, and the
// median and the fastest run are printed in milliseconds. A run that ends
// with a status other than 0 stops the measurement.
//   process_time RUNS OUTPUT-FILE COMMAND [ARGUMENT...]
#include <fcntl.h>
#include <spawn.h>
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

// One run; returns its time in ms, or a negative number when it failed.
double timedRun(char** command, const char* output) {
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
        return -1;
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) return -1;
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "process_time: %s did not end with status 0\n", command[0]);
        return -1;
    }
    return std::chrono::duration<double, std::milli>(end - start).count();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4 || std::atoi(argv[1]) < 1) {
        std::fprintf(stderr, "usage: process_time RUNS OUTPUT-FILE COMMAND [ARGUMENT...]\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    std::vector<double> times;
    for (int n = -kWarmUp; n < runs; ++n) {
        const double ms = timedRun(argv + 3, argv[2]);
        if (ms < 0) return 1;
        if (n >= 0) times.push_back(ms);
    }
    std::sort(times.begin(), times.end());
    std::printf("median %.3f ms, fastest %.3f ms, %d runs\n", times[times.size() / 2], times.front(), runs);
    return 0;
}
