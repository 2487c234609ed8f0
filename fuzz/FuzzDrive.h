#pragma once

// A drive directory of its own for one fuzz process, laid anew for every
// input: the program's help pages and fonts (cut short), then the files of
// the input.
// Laying it again rewrites only what the last input or the program changed,
// so that an input costs a few file writes and not the whole drive.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>

namespace ds::fuzzing {

class FuzzDrive {
public:
    // With `shipped`, the help pages and fonts of the data directory are on it.
    explicit FuzzDrive(bool shipped = true) {
        const char* base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
        std::string pattern = std::string(base) + "/dsm-fuzz-XXXXXX";
        if (!::mkdtemp(pattern.data())) std::abort();
        dir_ = pattern;
        if (!shipped) return;
        for (const auto& entry : std::filesystem::directory_iterator(DOTSMITH_DATA_DIR)) {
            const std::string name = entry.path().filename().string();
            if (name.ends_with(".HLP") || name.ends_with(".FNT")) data_[name] = shortened(readFile(entry.path()));
        }
    }
    ~FuzzDrive() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    FuzzDrive(const FuzzDrive&) = delete;
    FuzzDrive& operator=(const FuzzDrive&) = delete;

    // Leaves the drive holding the shipped data files and then `files`
    // (name to content), which replace any of them, and nothing else.
    void lay(const std::map<std::string, std::string>& files) {
        std::error_code ec;
        std::map<std::string, Stamp> kept;
        for (const auto& entry : std::filesystem::directory_iterator(dir_, ec)) {
            const std::string name = entry.path().filename().string();
            const auto laid = laid_.find(name);
            if (laid != laid_.end() && !files.count(name) && stampOf(name) == laid->second) {
                kept.insert(*laid);
                continue;
            }
            std::filesystem::remove_all(entry.path(), ec);
        }
        laid_ = std::move(kept);
        for (const auto& [name, content] : data_)
            if (!files.count(name) && !laid_.count(name)) {
                write(name, content);
                laid_[name] = stampOf(name);
            }
        for (const auto& [name, content] : files) write(name, content);
    }

    // Writes one file, replacing what has the name.
    void write(const std::string& name, std::string_view content) const {
        std::ofstream(dir_ / name, std::ios::binary).write(content.data(), std::streamsize(content.size()));
    }

    const std::filesystem::path& dir() const { return dir_; }

private:
    // A file rewritten or replaced by the program differs in one of these.
    struct Stamp {
        std::uint64_t inode = 0, size = 0;
        std::int64_t seconds = 0, nanoseconds = 0;
        bool operator==(const Stamp&) const = default;
    };
    Stamp stampOf(const std::string& name) const {
        struct stat st {};
        if (::lstat((dir_ / name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
        return {static_cast<std::uint64_t>(st.st_ino), static_cast<std::uint64_t>(st.st_size),
                st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
    }
    // The file with every item cut to a few characters, its items and
    // lines kept: reading, showing and typing the shipped files in full would
    // take most of the time of an input, for nothing the input chose.
    static std::string shortened(const std::string& file) {
        constexpr std::size_t kKept = 12;
        std::string out;
        std::size_t run = 0;
        for (char c : file) {
            const bool delimiter = c == '"' || c == ',' || c == '\r' || c == '\n';
            run = delimiter ? 0 : run + 1;
            if (run <= kKept) out += c;
        }
        return out;
    }
    static std::string readFile(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::filesystem::path dir_;
    std::map<std::string, std::string> data_;
    std::map<std::string, Stamp> laid_;
};

}  // namespace ds::fuzzing
