#pragma once

// A drive directory of its own for one fuzz process, laid anew for every
// input: the program's help pages and fonts (cut short), then the files of
// the input. Laying it again rewrites only the names the last input or the
// program changed, as the kernel reports them, so that an input costs a few
// file writes and not the whole drive.

#include <sys/inotify.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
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
        watch_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (watch_ < 0 || ::inotify_add_watch(watch_, dir_.c_str(), kChanges) < 0) std::abort();
        if (!shipped) return;
        for (const auto& entry : std::filesystem::directory_iterator(DOTSMITH_DATA_DIR)) {
            const std::string name = entry.path().filename().string();
            if (name.ends_with(".HLP") || name.ends_with(".FNT")) data_[name] = shortened(readFile(entry.path()));
        }
    }
    ~FuzzDrive() {
        ::close(watch_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    FuzzDrive(const FuzzDrive&) = delete;
    FuzzDrive& operator=(const FuzzDrive&) = delete;

    // Leaves the drive holding the shipped data files and then `files`
    // (name to content), which replace any of them, and nothing else.
    void lay(const std::map<std::string, std::string>& files) {
        std::set<std::string> names = inputNames_;
        for (const auto& [name, content] : files) names.insert(name);
        if (laid_ && changedNames(names)) {
            for (const std::string& name : names) layName(name, files);
        } else {
            std::error_code ec;
            for (const auto& entry : std::filesystem::directory_iterator(dir_, ec))
                std::filesystem::remove_all(entry.path(), ec);
            for (const auto& [name, content] : data_)
                if (!files.count(name)) write(name, content);
            for (const auto& [name, content] : files) write(name, content);
        }
        inputNames_.clear();
        for (const auto& [name, content] : files) inputNames_.insert(name);
        std::set<std::string> ours;
        laid_ = changedNames(ours);  // what was just written is as it should be
    }

    // Writes one file, replacing what has the name.
    void write(const std::string& name, std::string_view content) const {
        std::ofstream(dir_ / name, std::ios::binary).write(content.data(), std::streamsize(content.size()));
    }

    const std::filesystem::path& dir() const { return dir_; }

    // True when nothing on the drive has changed since the last look but
    // the file `name`, which is still there: cheaper than listing the
    // drive. What changed is laid again by the next lay, as ever.
    bool onlyChanged(const std::string& name) {
        bool only = true;
        lost_ |= !readChanges([&](const inotify_event& event) {
            only &= event.len > 0 && event.name == name && !(event.mask & (IN_DELETE | IN_MOVED_FROM));
        });
        return only && !lost_;
    }

private:
    static constexpr std::uint32_t kChanges =
        IN_CREATE | IN_DELETE | IN_MODIFY | IN_ATTRIB | IN_MOVED_FROM | IN_MOVED_TO | IN_CLOSE_WRITE;

    // Puts one name back as the drive should have it.
    void layName(const std::string& name, const std::map<std::string, std::string>& files) const {
        std::error_code ec;
        std::filesystem::remove_all(dir_ / name, ec);
        if (const auto given = files.find(name); given != files.end()) {
            write(name, given->second);
        } else if (const auto shipped = data_.find(name); shipped != data_.end()) {
            write(name, shipped->second);
        }
    }

    // Adds the names changed on the drive since the last look; false when
    // the kernel lost count, and the whole drive must be laid again.
    bool changedNames(std::set<std::string>& names) {
        const bool counted = readChanges([](const inotify_event&) {}) && !lost_;
        names.insert(seen_.begin(), seen_.end());
        seen_.clear();
        lost_ = false;
        return counted;
    }

    // Hands every change the kernel has reported since the last read to
    // `look`, keeping its name; false when the kernel lost count.
    template <class Look>
    bool readChanges(Look&& look) {
        alignas(inotify_event) char buffer[16384];
        for (;;) {
            const ssize_t got = ::read(watch_, buffer, sizeof buffer);
            if (got <= 0) return true;
            for (const char* p = buffer; p < buffer + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(p);
                if (event->mask & IN_Q_OVERFLOW) return false;
                if (event->len > 0) seen_.insert(event->name);
                look(*event);
                p += sizeof(inotify_event) + event->len;
            }
        }
    }

    // The file with every item cut to a few characters, its items and
    // lines kept: reading, showing and typing the shipped files in full would
    // take most of the time of an input, for nothing the input chose.
    static std::string shortened(const std::string& file) {
        constexpr std::size_t kKept = 6;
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
    int watch_ = -1;
    std::map<std::string, std::string> data_;
    std::set<std::string> inputNames_;  // the files the last input laid
    bool laid_ = false;                 // the drive is as the last lay left it, but for what was reported
    std::set<std::string> seen_;        // names changed since the last lay
    bool lost_ = false;                 // the kernel lost count since the last lay
};

}  // namespace ds::fuzzing
