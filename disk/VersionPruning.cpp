// Keeps a versions folder within its limits after a save made a version.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <system_error>

#include "disk/PreviousVersions.h"

namespace ds {
namespace {

// The blocks a file takes on the disk.
std::uint64_t blockBytes(const struct stat& st) { return static_cast<std::uint64_t>(st.st_blocks) * 512; }

// The blocks of the live files of the drive folder (links not followed).
std::uint64_t liveBytes(const std::filesystem::path& dir) {
    std::uint64_t sum = 0;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        struct stat st {};
        if (::lstat(it->path().c_str(), &st) == 0 && S_ISREG(st.st_mode)) sum += blockBytes(st);
    }
    return sum;
}

// Gives the versions of the folder that are left.
std::vector<VersionEntry> keepTheLastOfEachName(const std::filesystem::path& folder, std::vector<VersionEntry> all,
                                                const std::string& made, int perName) {
    const std::string fileName = parseVersionName(made)->fileName;
    const std::vector<VersionEntry> versions = only(all, fileName);
    std::size_t over = versions.size() > static_cast<std::size_t>(perName) ? versions.size() - perName : 0;
    for (const VersionEntry& v : versions) {
        if (over == 0) break;
        if (v.entry == made || ::unlink((folder / v.entry).c_str()) != 0) continue;
        std::erase_if(all, [&](const VersionEntry& a) { return a.entry == v.entry; });
        --over;
    }
    return all;
}

// A file's blocks count once all its names are versions of this folder:
// only then does removing them give the blocks back.
void keepWithinBytes(const std::filesystem::path& folder, const std::vector<VersionEntry>& all, const std::string& made,
                     std::uint64_t cap) {
    struct FileOf {
        std::uint64_t bytes;
        nlink_t links, names = 0;
    };
    std::map<ino_t, FileOf> files;
    std::vector<std::pair<VersionEntry, ino_t>> order;
    for (const VersionEntry& v : all) {
        struct stat st {};
        if (::lstat((folder / v.entry).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        auto& f = files.try_emplace(st.st_ino, FileOf{blockBytes(st), st.st_nlink}).first->second;
        ++f.names;
        order.emplace_back(v, st.st_ino);
    }
    std::uint64_t used = 0;
    for (const auto& [ino, f] : files)
        if (f.names >= f.links) used += f.bytes;
    for (const auto& [v, ino] : order) {
        if (used <= cap) break;
        FileOf& f = files[ino];
        // Another name outside keeps the blocks: removing this one frees none.
        if (v.entry == made || f.links > f.names || ::unlink((folder / v.entry).c_str()) != 0) continue;
        --f.links;
        if (--f.names == 0) used -= f.bytes;
    }
}

}  // namespace

void pruneVersions(const std::filesystem::path& made, const VersionLimits& limits) noexcept {
    try {
        const std::filesystem::path folder = made.parent_path();
        const std::string entry = made.filename().string();
        if (!parseVersionName(entry)) return;
        const std::vector<VersionEntry> left = keepTheLastOfEachName(folder, versionsIn(folder), entry, limits.perName);
        keepWithinBytes(folder, left, entry, std::max(limits.folderBytes, liveBytes(folder.parent_path())));
    } catch (...) {
    }
}

}  // namespace ds
