#include "disk/PreviousVersions.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <iterator>
#include <map>
#include <string_view>
#include <system_error>
#include <tuple>

#include "base/BasicError.h"
#include "disk/HostErrors.h"
#include "disk/HostFile.h"
#include "disk/ScratchFiles.h"
#include "disk/WholeFileCopy.h"

namespace ds {
namespace {

constexpr std::size_t kStampLength = 15;  // yyyymmdd-hhmmss
constexpr int kMaxSequence = 9999;

struct NameParts {
    std::string base, extension;  // extension with its dot, or empty
};

NameParts split(const std::string& fileName) {
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string::npos || dot == 0) return {fileName, ""};
    return {fileName.substr(0, dot), fileName.substr(dot)};
}

bool digits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isStamp(std::string_view s) {
    return s.size() == kStampLength && digits(s.substr(0, 8)) && s[8] == '-' && digits(s.substr(9));
}

// "STAMP" or "STAMP-N" (N from 2, as the program writes it).
std::optional<std::pair<std::string, int>> stampAndSequence(std::string_view s) {
    if (isStamp(s)) return std::pair{std::string(s), 1};
    if (s.size() < kStampLength + 2 || !isStamp(s.substr(0, kStampLength)) || s[kStampLength] != '-')
        return std::nullopt;
    const std::string_view n = s.substr(kStampLength + 1);
    if (!digits(n) || n.size() > 4 || n[0] == '0') return std::nullopt;
    return std::pair{std::string(s.substr(0, kStampLength)), std::stoi(std::string(n))};
}

std::filesystem::path folderOf(const DrivePlace& place) {
    return place.entry.parent_path() / kVersionsFolder;
}

struct Version {
    std::string fileName;
    std::string stamp;
    int sequence;
    std::string entry;
    bool operator<(const Version& o) const {
        return std::tie(stamp, sequence, entry) < std::tie(o.stamp, o.sequence, o.entry);
    }
};

// Every version in the folder, in the order they were made.
std::vector<Version> versionsIn(const std::filesystem::path& folder) {
    std::vector<Version> found;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (const auto v = parseVersionName(entry)) found.push_back({v->fileName, v->stamp, v->sequence, entry});
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<Version> only(const std::vector<Version>& all, const std::string& fileName) {
    std::vector<Version> some;
    std::copy_if(all.begin(), all.end(), std::back_inserter(some),
                 [&](const Version& v) { return v.fileName == fileName; });
    return some;
}

// A copy of the file, for a host that will not link it: written under a
// scratch name and renamed when complete.
void copyInto(const std::filesystem::path& from, const std::filesystem::path& to) {
    const int in = ::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (in < 0) raiseHostError(HostOperation::Commit, errno);
    HostFile source(in);
    struct stat st {};
    if (::fstat(in, &st) != 0) raiseHostError(HostOperation::Commit, errno);
    static unsigned serial = 0;
    const std::filesystem::path scratch =
        to.parent_path() / scratchNameFor(to.filename().string(), ::getpid(), ++serial);
    const int out =
        ::open(scratch.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, st.st_mode & 07777);
    if (out < 0) raiseHostError(HostOperation::Commit, errno);
    HostFile copy(out);
    int err = copyWholeFile(in, out);
    if (!err && ::fsync(out) != 0) err = errno;
    if (!err && ::close(copy.release()) != 0) err = errno;
    if (!err && ::rename(scratch.c_str(), to.c_str()) != 0) err = errno;
    if (err) {
        copy.reset();
        ::unlink(scratch.c_str());
        raiseHostError(HostOperation::Commit, err);
    }
}

std::string stampAt(std::time_t when) { return parseVersionName(versionName("A", when, 1))->stamp; }

// The stamp of the next version: the time of the save, unless the newest
// version of the folder is later; the sequence after the last one of that
// stamp for the name, never in a gap an old one left.
std::pair<std::string, int> nextStamp(const std::filesystem::path& folder, const std::string& name,
                                      std::time_t now) {
    const std::vector<Version> all = versionsIn(folder);
    std::string stamp = stampAt(now);
    if (!all.empty() && all.back().stamp > stamp) stamp = all.back().stamp;
    int last = 0;
    for (const Version& v : only(all, name))
        if (v.stamp == stamp) last = std::max(last, v.sequence);
    return {stamp, last + 1};
}

std::string versionEntry(const std::string& name, const std::string& stamp, int sequence) {
    const NameParts parts = split(name);
    std::string entry = parts.base + "." + stamp;
    if (sequence > 1) entry += "-" + std::to_string(sequence);
    return entry + parts.extension;
}

std::filesystem::path keepIn(const std::filesystem::path& folder, const DrivePlace& place, std::time_t now) {
    const std::string name = place.entry.filename().string();
    auto [stamp, first] = nextStamp(folder, name, now);
    for (int sequence = first; sequence <= kMaxSequence; ++sequence) {
        const std::filesystem::path version = folder / versionEntry(name, stamp, sequence);
        if (::link(place.file.c_str(), version.c_str()) == 0) return version;
        const int err = errno;
        if (err == EEXIST) continue;
        // Another file system, or one without hard links: a copy will do.
        if (err == EXDEV || err == EPERM || err == EMLINK || err == EOPNOTSUPP) {
            struct stat st {};
            if (::lstat(version.c_str(), &st) == 0) continue;
            copyInto(place.file, version);
            return version;
        }
        raiseHostError(HostOperation::Commit, err);
    }
    raiseHostError(HostOperation::Commit, EEXIST);
}

// The folder of the drive's own, made if missing; a file or a link in its
// place is refused, so that nothing is kept, or later removed, off the drive.
void requireFolder(const std::filesystem::path& folder) {
    if (::mkdir(folder.c_str(), 0777) == 0) return;
    if (errno != EEXIST) raiseHostError(HostOperation::Commit, errno);
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0) raiseHostError(HostOperation::Commit, errno);
    if (!S_ISDIR(st.st_mode)) throw BasicError(kFileAlreadyExists);
}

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
std::vector<Version> keepTheLastOfEachName(const std::filesystem::path& folder, std::vector<Version> all,
                                           const std::string& made, int perName) {
    const std::string fileName = parseVersionName(made)->fileName;
    const std::vector<Version> versions = only(all, fileName);
    std::size_t over = versions.size() > static_cast<std::size_t>(perName) ? versions.size() - perName : 0;
    for (const Version& v : versions) {
        if (over == 0) break;
        if (v.entry == made || ::unlink((folder / v.entry).c_str()) != 0) continue;
        std::erase_if(all, [&](const Version& a) { return a.entry == v.entry; });
        --over;
    }
    return all;
}

// A file's blocks count once all its names are versions of this folder:
// only then does removing them give the blocks back.
void keepWithinBytes(const std::filesystem::path& folder, const std::vector<Version>& all,
                     const std::string& made, std::uint64_t cap) {
    struct FileOf {
        std::uint64_t bytes;
        nlink_t links, names = 0;
    };
    std::map<ino_t, FileOf> files;
    std::vector<std::pair<Version, ino_t>> order;
    for (const Version& v : all) {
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

std::optional<VersionName> parseVersionName(const std::string& entry) {
    // NAME.STAMP[-N].EXT, or NAME.STAMP[-N] for a name without extension.
    const std::size_t last = entry.rfind('.');
    if (last == std::string::npos || last == 0) return std::nullopt;
    if (auto s = stampAndSequence(std::string_view(entry).substr(last + 1)))
        return VersionName{entry.substr(0, last), s->first, s->second};
    const std::size_t middle = entry.rfind('.', last - 1);
    if (middle == std::string::npos || middle == 0) return std::nullopt;
    auto s = stampAndSequence(std::string_view(entry).substr(middle + 1, last - middle - 1));
    if (!s) return std::nullopt;
    return VersionName{entry.substr(0, middle) + entry.substr(last), s->first, s->second};
}

std::string versionName(const std::string& fileName, std::time_t when, int sequence) {
    std::tm utc{};
    ::gmtime_r(&when, &utc);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return versionEntry(fileName, stamp, sequence);
}

std::vector<std::string> versionsOf(const std::filesystem::path& folder, const std::string& fileName) {
    std::vector<std::string> names;
    for (const Version& v : only(versionsIn(folder), fileName)) names.push_back(v.entry);
    return names;
}

std::filesystem::path keepPreviousVersion(const DrivePlace& place, std::time_t now) {
    const std::filesystem::path folder = folderOf(place);
    requireFolder(folder);
    try {
        const std::filesystem::path version = keepIn(folder, place, now);
        // On the disk before the old name goes to the new file.
        flushDirectory(folder);
        return version;
    } catch (...) {
        ::rmdir(folder.c_str());  // only if nothing is in it
        throw;
    }
}

void pruneVersions(const std::filesystem::path& made, const VersionLimits& limits) noexcept {
    try {
        const std::filesystem::path folder = made.parent_path();
        const std::string entry = made.filename().string();
        if (!parseVersionName(entry)) return;
        const std::vector<Version> left = keepTheLastOfEachName(folder, versionsIn(folder), entry, limits.perName);
        keepWithinBytes(folder, left, entry, std::max(limits.folderBytes, liveBytes(folder.parent_path())));
    } catch (...) {
    }
}

}  // namespace ds
