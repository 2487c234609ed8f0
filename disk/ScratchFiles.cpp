/*
 * Builds scratch file names that carry the process id of their maker, and clears away those whose
 * maker has died. scratchOwner undoes scratchNameFor, and removeLeftoversIn relies on that alone
 * to tell a leftover from other entries, so the two must change together.
 */
#include "disk/ScratchFiles.h"

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string_view>
#include <vector>

namespace ds {
namespace {

constexpr std::string_view kSuffix = ".tmp";

bool allDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Signal 0 only asks whether the process exists. EPERM means it does, under another user, so ESRCH
// alone counts as gone.
bool processGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

}  // namespace

std::string scratchNameFor(const std::string& fileName, pid_t pid, unsigned serial) {
    return "." + fileName + "." + std::to_string(pid) + "-" + std::to_string(serial) + std::string(kSuffix);
}

std::optional<pid_t> scratchOwner(const std::string& entryName) {
    std::string_view name = entryName;
    if (name.size() < 2 || name[0] != '.' || !name.ends_with(kSuffix)) return std::nullopt;
    name.remove_suffix(kSuffix.size());
    // The file name may have dots of its own, so the last one counts: ".A.B.12-3.tmp" gives the
    // owner part "12-3" and process 12.
    const std::size_t dot = name.rfind('.');
    if (dot == 0 || dot == std::string_view::npos) return std::nullopt;
    const std::string_view owner = name.substr(dot + 1);
    const std::size_t dash = owner.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const std::string_view pid = owner.substr(0, dash), serial = owner.substr(dash + 1);
    if (!allDigits(pid) || !allDigits(serial)) return std::nullopt;
    long value = 0;
    auto [end, ec] = std::from_chars(pid.data(), pid.data() + pid.size(), value);
    // Zero and overflowing numbers are refused; kill would take 0 as the caller's whole process
    // group.
    if (ec != std::errc() || end != pid.data() + pid.size() || value <= 0) return std::nullopt;
    return static_cast<pid_t>(value);
}

int removeLeftoversIn(const std::filesystem::path& dir) noexcept {
    // Names are gathered first, so the directory does not change while it is being read.
    std::vector<std::string> gone;
    if (DIR* d = ::opendir(dir.c_str())) {
        while (const dirent* e = ::readdir(d)) {
            const auto owner = scratchOwner(e->d_name);
            if (owner && processGone(*owner)) gone.emplace_back(e->d_name);
        }
        ::closedir(d);
    }
    int removed = 0;
    for (const std::string& name : gone) {
        struct stat st {};
        const std::string path = (dir / name).string();
        // Only a file of ours: never a directory or a link that looks like one.
        if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(path.c_str()) == 0) ++removed;
    }
    return removed;
}

}  // namespace ds
