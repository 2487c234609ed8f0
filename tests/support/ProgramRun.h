#pragma once

// Runs one of the built programs with arguments and collects what it says.

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/FileTestDrive.h"

namespace ds::testing {

struct Program {
    std::string name;  // as it calls itself
    std::string path;
};

// The programs of this build; the desktop one when it was built.
inline std::vector<Program> allPrograms() {
    std::vector<Program> programs = {{"dotsmith-replay", DOTSMITH_REPLAY}, {"dotsmith-convert", DOTSMITH_CONVERT}};
#ifdef DOTSMITH_DESKTOP
    programs.push_back({"dotsmith", DOTSMITH_DESKTOP});
#endif
    return programs;
}

struct ProgramRun {
    int status = -1;
    std::string out, err;
};

// `arguments` go through the shell as written; standard input is empty.
inline ProgramRun runProgram(const Program& program, const std::string& arguments) {
    TempDrive outputs;
    const auto slurp = [&](const char* name) {
        std::ifstream in(outputs.path(name), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    };
    const std::string command = "'" + program.path + "' " + arguments + " < /dev/null > '" +
                                outputs.path("out").string() + "' 2> '" + outputs.path("err").string() + "'";
    const int status = std::system(command.c_str());
    ProgramRun run;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = slurp("out");
    run.err = slurp("err");
    return run;
}

}  // namespace ds::testing
