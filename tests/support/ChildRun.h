#pragma once

// Runs a program as a child process and reports how it ended, what it said
// on standard error and the most memory it held (its peak resident set),
// measured by peak-memory-run (PeakMemoryRun.cpp) so that the figure is the
// program's own.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace ds::testing {

struct ChildRun {
    int status = -1;  // the exit status; -1 if it did not exit
    long peakKilobytes = 0;
    double seconds = 0;
    std::string err;
};

inline ChildRun runChild(std::vector<std::string> argv) {
    int pipeFds[2];
    ChildRun run;
    char result[] = "/tmp/dsm-peak-XXXXXX";
    const int resultFd = ::mkstemp(result);
    if (resultFd < 0) return run;
    ::close(resultFd);
    argv.insert(argv.begin(), {DOTSMITH_PEAK_MEMORY_RUN, result});
    if (::pipe(pipeFds) != 0) return run;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipeFds[1], 2);
        ::close(pipeFds[0]);
        const int devNull = ::open("/dev/null", O_RDWR);
        ::dup2(devNull, 0);
        ::dup2(devNull, 1);
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    char buffer[4096];
    ssize_t n = 0;
    while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0) run.err.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    const bool ended = ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (std::FILE* f = std::fopen(result, "r")) {
        if (!ended || std::fscanf(f, "%d %ld", &run.status, &run.peakKilobytes) != 2) run.status = -1;
        std::fclose(f);
    }
    std::remove(result);
    return run;
}

}  // namespace ds::testing
