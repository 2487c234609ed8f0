// peak-memory-run RESULT PROGRAM [ARGUMENTS...]: runs PROGRAM and writes
// "STATUS PEAK_KB" to the file RESULT, its exit status (-1 if it did not
// exit) and its peak resident set.
//
// A process's peak starts from the size of the process it was forked from,
// and a test process is large (under the sanitizers, tens of megabytes): the
// program is forked from this small one instead, so its figure is its own.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    const pid_t pid = ::fork();
    if (pid < 0) return 2;
    if (pid == 0) {
        ::execv(argv[2], argv + 2);
        ::_exit(127);
    }
    int status = 0;
    struct rusage usage {};
    if (::wait4(pid, &status, 0, &usage) != pid) return 2;
    std::FILE* result = std::fopen(argv[1], "w");
    if (!result) return 2;
    std::fprintf(result, "%d %ld\n", WIFEXITED(status) ? WEXITSTATUS(status) : -1, usage.ru_maxrss);
    return std::fclose(result) == 0 ? 0 : 2;
}
