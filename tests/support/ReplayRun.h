#pragma once

// Runs the dotsmith-replay program in a fresh temporary directory.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace ds::testing_replay {

class ReplayDir {
public:
    ReplayDir() {
        char tmpl[] = "/tmp/dsreplayXXXXXX";
        dir_ = ::mkdtemp(tmpl);
    }
    ~ReplayDir() { std::filesystem::remove_all(dir_); }
    ReplayDir(const ReplayDir&) = delete;
    ReplayDir& operator=(const ReplayDir&) = delete;

    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    void write(const std::string& name, const std::string& content) const {
        std::ofstream(path(name), std::ios::binary) << content;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(path(name), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(dir_ / name); }

    // Runs the replay with the given arguments inside the directory; returns
    // its exit status, with its standard error in `err`.
    int run(const std::string& args, std::string* err = nullptr) const {
        const std::string cmd = "cd '" + dir_.string() + "' && '" DOTSMITH_REPLAY "' " + args +
                                " 2> '" + path("stderr.txt") + "'";
        const int status = std::system(cmd.c_str());
        if (err) *err = read("stderr.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    std::filesystem::path dir_;
};

}  // namespace ds::testing_replay
