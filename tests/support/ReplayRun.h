#pragma once

// Runs the dotsmith-replay program in a fresh temporary directory.

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "support/FileTestDrive.h"

namespace ds::testing {

class ReplayDir : public TempDrive {
public:
    // Runs the replay with the given arguments inside the directory; returns
    // its exit status, with its standard error in `err`.
    int run(const std::string& args, std::string* err = nullptr) const {
        const std::string cmd = "cd '" + dir().string() + "' && '" DOTSMITH_REPLAY "' " + args + " 2> '" +
                                path("stderr.txt").string() + "'";
        const int status = std::system(cmd.c_str());
        if (err) *err = text("stderr.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The same with standard input read from the shell command `producer`,
    // and the replay's address space limited to `memoryKb` when not 0.
    int runFed(const std::string& producer, const std::string& args, std::string* err = nullptr,
               long memoryKb = 0) const {
        const std::string limit = memoryKb > 0 ? "ulimit -v " + std::to_string(memoryKb) + "; " : "";
        const std::string cmd = "cd '" + dir().string() + "' && (" + producer + ") | (" + limit + "exec '" +
                                DOTSMITH_REPLAY "' " + args + ") 2> '" + path("stderr.txt").string() + "'";
        const int status = std::system(cmd.c_str());
        if (err) *err = text("stderr.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

}  // namespace ds::testing
