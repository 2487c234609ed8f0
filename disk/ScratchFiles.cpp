/*
 * Builds and reads the names of half-written files, and sweeps from a drive those whose process is
 * gone. The sweep cleans the drive directory and its versions folder, then does the same for each
 * one-letter directory in it. An entry goes only after its name parses, the name inside it fits
 * the folder, its process no longer exists and it is a regular file. Listing and removal work on
 * open folder descriptors, so a folder renamed meanwhile does not redirect a removal.
 */
#include "disk/ScratchFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <memory>
#include <string_view>
#include <vector>

#include "disk/DosName.h"
#include "disk/HostFile.h"
#include "disk/PreviousVersions.h"

namespace ds {
namespace {

constexpr std::string_view kSuffix = ".tmp";

// A number as std::to_string writes it: digits, no leading zero.
std::optional<long> plainNumber(std::string_view s) {
    // Ten characters are as many as INT_MAX has, so 2147483648 gets past this line and is refused
    // by the range test below. A lone 0 is refused too: kill would take it for the caller's own
    // process group.
    if (s.empty() || s.size() > 10 || s[0] == '0') return std::nullopt;
    long value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || value > INT_MAX) return std::nullopt;
    return value;
}

// Signal 0 sends nothing and just tests for the process. A failure other than ESRCH, such as EPERM
// for another user's process, counts as still running, so the file stays.
bool processGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

// A whole DOS name, nothing cut off, of one of the files a save writes.
bool isSavedFileName(const std::string& name) {
    try {
        const DosName dos = parseDosName(name);
        if (dos.drive != 0 || dos.isDevice() || dos.fileName() != name) return false;
        return sameDosFileName(dos.extension, "PIC") || sameDosFileName(dos.extension, "PTN");
    } catch (...) {
        return false;
    }
}

// What a save makes in a drive folder, and what keeping a version makes in
// its versions folder.
bool madeInDriveFolder(const ScratchName& s) { return isSavedFileName(s.fileName); }
bool madeInVersionsFolder(const ScratchName& s) {
    // Here the scratch name wraps a version's name: UNSAVED.20240102-030405.PIC is first reduced
    // to UNSAVED.PIC, and that is tested. A plain UNSAVED.PIC has no stamp and fails.
    const auto v = parseVersionName(s.fileName);
    return v && isSavedFileName(v->fileName);
}

// A folder of the drive's own, never reached through a link.
HostFile openFolder(int parent, const char* name) {
    return HostFile(::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

std::vector<std::string> entriesOf(int folder) {
    std::vector<std::string> names;
    // closedir closes the descriptor it works on, so the listing gets a duplicate and the caller's
    // own stays open for the removals.
    const int fd = ::dup(folder);
    if (fd < 0) return names;
    const std::unique_ptr<DIR, int (*)(DIR*)> d(::fdopendir(fd), ::closedir);
    if (!d) {
        ::close(fd);
        return names;
    }
    // The copy shares its place in the listing with `folder`, read before.
    ::rewinddir(d.get());
    while (const dirent* e = ::readdir(d.get())) names.emplace_back(e->d_name);
    return names;
}

int removeLeftoversIn(int folder, bool (*ours)(const ScratchName&)) {
    int removed = 0;
    for (const std::string& name : entriesOf(folder)) {
        const auto scratch = parseScratchName(name);
        if (!scratch || !ours(*scratch) || !processGone(scratch->pid)) continue;
        // Only a file of ours: never a directory or a link that looks like one.
        struct stat st {};
        if (::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
            ::unlinkat(folder, name.c_str(), 0) == 0)
            ++removed;
    }
    return removed;
}

int cleanDriveFolder(int folder) {
    int removed = removeLeftoversIn(folder, madeInDriveFolder);
    const HostFile versions = openFolder(folder, kVersionsFolder);
    if (versions.isOpen()) removed += removeLeftoversIn(versions.fd(), madeInVersionsFolder);
    return removed;
}

bool isDriveLetter(const std::string& name) {
    return name.size() == 1 && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
}

}  // namespace

std::string scratchNameFor(const std::string& fileName, pid_t pid, unsigned serial) {
    return "." + fileName + "." + kScratchMarker + std::to_string(pid) + "-" + std::to_string(serial) +
           std::string(kSuffix);
}

std::optional<ScratchName> parseScratchName(const std::string& entryName) {
    std::string_view name = entryName;
    if (name.size() < 2 || name[0] != '.' || !name.ends_with(kSuffix)) return std::nullopt;
    name.remove_suffix(kSuffix.size());
    const std::string dotMarker = std::string(".") + kScratchMarker;
    const std::size_t marker = name.rfind(dotMarker);
    if (marker == std::string_view::npos || marker <= 1) return std::nullopt;
    const std::string_view owner = name.substr(marker + dotMarker.size());
    // Cutting at the first dash keeps a minus sign out of the pid, so kill is never handed a
    // negative number, which would mean a process group.
    const std::size_t dash = owner.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const auto pid = plainNumber(owner.substr(0, dash)), serial = plainNumber(owner.substr(dash + 1));
    if (!pid || !serial) return std::nullopt;
    return ScratchName{std::string(name.substr(1, marker - 1)), static_cast<pid_t>(*pid),
                       static_cast<unsigned>(*serial)};
}

int removeLeftoversOnDrive(const std::filesystem::path& drive) noexcept {
    try {
        // An empty path means the current directory. The drive itself may be a link; O_NOFOLLOW
        // applies just to the folders below it.
        const HostFile top(::open(drive.empty() ? "." : drive.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!top.isOpen()) return 0;
        int removed = cleanDriveFolder(top.fd());
        for (const std::string& name : entriesOf(top.fd())) {
            if (!isDriveLetter(name)) continue;
            const HostFile letter = openFolder(top.fd(), name.c_str());
            if (letter.isOpen()) removed += cleanDriveFolder(letter.fd());
        }
        return removed;
    } catch (...) {
        return 0;
    }
}

}  // namespace ds
