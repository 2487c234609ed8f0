#pragma once

// A drive directory of its own for one fuzz process, laid anew for every
// input: the program's help pages and fonts, then the files of the input.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "display/Key.h"
#include "host/headless/ReplaySession.h"

namespace ds::fuzzing {

class FuzzDrive {
public:
    FuzzDrive() {
        const char* base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
        std::string pattern = std::string(base) + "/dsm-fuzz-XXXXXX";
        if (!::mkdtemp(pattern.data())) std::abort();
        dir_ = pattern;
        for (const auto& entry : std::filesystem::directory_iterator(DOTSMITH_DATA_DIR)) {
            const std::string name = entry.path().filename().string();
            if (name.ends_with(".HLP") || name.ends_with(".FNT")) data_[name] = readFile(entry.path());
        }
    }
    ~FuzzDrive() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // Empties the drive and puts the shipped data files back; `files`
    // (name to content) are written after them, replacing any of them.
    void lay(const std::map<std::string, std::string>& files) {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(dir_, ec))
            std::filesystem::remove_all(entry.path(), ec);
        for (const auto& [name, content] : data_)
            if (!files.count(name)) write(name, content);
        for (const auto& [name, content] : files) write(name, content);
    }

    const std::filesystem::path& dir() const { return dir_; }

    // Runs the whole program over the keys on this drive.
    RunResult run(std::vector<KeyEvent> keys) {
        ReplaySession session(std::move(keys));
        ReplayOptions options;
        options.drive = dir_.string();
        return session.run(options);
    }

private:
    static std::string readFile(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void write(const std::string& name, const std::string& content) const {
        std::ofstream(dir_ / name, std::ios::binary) << content;
    }

    std::filesystem::path dir_;
    std::map<std::string, std::string> data_;
};

// Keys that take the program from its title to the main loop without
// loading a picture, and past help page 1.
inline std::vector<KeyEvent> startupKeys() {
    return {{' ', 0}, {13, 0}, {'N', 0}, {13, 0}, {13, 0}, {27, 0}};
}

inline KeyEvent ch(char c) { return KeyEvent{static_cast<std::uint8_t>(c), 0}; }
inline KeyEvent ext(std::uint8_t scan) { return KeyEvent{0, scan}; }

inline void type(std::vector<KeyEvent>& keys, std::string_view text) {
    for (char c : text) keys.push_back(ch(c));
}

}  // namespace ds::fuzzing
