#include "disk/PreviousVersions.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>

#include "base/ProgramError.h"
#include "disk/HostErrors.h"
#include "disk/HostFile.h"
#include "disk/ScratchFiles.h"
#include "disk/WholeFileCopy.h"

namespace ds {
namespace {

constexpr int kMaxSequence = 9999;

std::filesystem::path folderOf(const DrivePlace& place) { return place.entry.parent_path() / kVersionsFolder; }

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
    const int out = ::open(scratch.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, st.st_mode & 07777);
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

std::time_t timeOf(const std::string& stamp) {
    std::tm utc{};
    std::sscanf(stamp.c_str(), "%4d%2d%2d-%2d%2d%2d", &utc.tm_year, &utc.tm_mon, &utc.tm_mday, &utc.tm_hour,
                &utc.tm_min, &utc.tm_sec);
    utc.tm_year -= 1900;
    utc.tm_mon -= 1;
    return ::timegm(&utc);
}

// The stamp of the next version: the time of the save, unless the newest
// version of the folder is later; the sequence after the last one of that
// stamp for the name, never in a gap an old one left. A second whose
// sequences are all taken gives way to the next.
std::pair<std::string, int> nextStamp(const std::filesystem::path& folder, const std::string& name, std::time_t now) {
    const std::vector<VersionEntry> all = versionsIn(folder);
    std::string stamp = stampAt(now);
    if (!all.empty() && all.back().stamp > stamp) stamp = all.back().stamp;
    for (;;) {
        int last = 0;
        for (const VersionEntry& v : only(all, name))
            if (v.stamp == stamp) last = std::max(last, v.sequence);
        if (last < kMaxSequence) return {stamp, last + 1};
        stamp = stampAt(timeOf(stamp) + 1);
    }
}

std::filesystem::path keepIn(const std::filesystem::path& folder, const DrivePlace& place, std::time_t now) {
    const std::string name = place.entry.filename().string();
    auto [stamp, first] = nextStamp(folder, name, now);
    for (int sequence = first; sequence <= kMaxSequence; ++sequence) {
        const std::filesystem::path version = folder / versionEntryName(name, stamp, sequence);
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
    if (!S_ISDIR(st.st_mode)) throw ProgramError(kFileAlreadyExists);
}

}  // namespace

void requireVersionsFolder(const std::filesystem::path& folder) { requireFolder(folder); }

std::filesystem::path nextVersionPath(const std::filesystem::path& folder, const std::string& fileName,
                                      std::time_t now) {
    auto [stamp, sequence] = nextStamp(folder, fileName, now);
    for (; sequence <= kMaxSequence; ++sequence) {
        const std::filesystem::path version = folder / versionEntryName(fileName, stamp, sequence);
        struct stat st {};
        if (::lstat(version.c_str(), &st) != 0) return version;
    }
    raiseHostError(HostOperation::Commit, EEXIST);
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

}  // namespace ds
