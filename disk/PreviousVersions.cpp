/*
 * Keeps the file that a save is about to replace, under a stamped name in a folder beside it, and
 * deletes the oldest of such names. keepPreviousVersion makes the folder, has keepIn link or copy
 * the file under the next sequence, and flushes the folder; pruneVersions lists what is there and
 * unlinks from the old end. The file names are the only record, so versionName and stampOf must
 * stay each other's inverse: a name that stampOf can't read is neither counted nor pruned.
 */
#include "disk/PreviousVersions.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>
#include <tuple>

#include "disk/HostErrors.h"
#include "disk/HostFile.h"
#include "disk/ScratchFiles.h"
#include "disk/WholeFileCopy.h"

namespace ds {
namespace {

constexpr std::size_t kStampLength = 15;  // yyyymmdd-hhmmss

struct NameParts {
    std::string base, extension;  // extension with its dot, or empty
};

// The two parts always join up to the full name again. The last dot decides, so "A.B.C" gives
// "A.B" and ".C"; a dot in first place belongs to the base, so ".A" has no extension.
NameParts split(const std::string& fileName) {
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string::npos || dot == 0) return {fileName, ""};
    return {fileName.substr(0, dot), fileName.substr(dot)};
}

bool digits(const std::string& s, std::size_t from, std::size_t count) {
    if (from + count > s.size()) return false;
    for (std::size_t i = from; i < from + count; ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

// The stamp and sequence of a version of `parts`, or sequence 0 when the
// entry is none.
std::pair<std::string, int> stampOf(const std::string& entry, const NameParts& parts) {
    const std::string head = parts.base + ".";
    // The length test keeps head and extension from overlapping and leaves at least 15 characters
    // in the middle, so middle[8] below exists. For "PIC.BAS" an entry needs 4 + 15 + 4 = 23
    // characters.
    if (entry.size() < head.size() + kStampLength + parts.extension.size() || !entry.starts_with(head) ||
        !entry.ends_with(parts.extension))
        return {"", 0};
    const std::string middle =
        entry.substr(head.size(), entry.size() - head.size() - parts.extension.size());
    if (!digits(middle, 0, 8) || middle[8] != '-' || !digits(middle, 9, 6)) return {"", 0};
    // versionName writes no "-1", so a bare stamp is the first of its second.
    if (middle.size() == kStampLength) return {middle, 1};
    const std::size_t length = middle.size() - kStampLength - 1;
    // Four digits at most keep std::stoi in range and match the limit of 9999 in keepIn.
    if (middle[kStampLength] != '-' || length == 0 || length > 4 ||
        !digits(middle, kStampLength + 1, length))
        return {"", 0};
    return {middle.substr(0, kStampLength), std::stoi(middle.substr(kStampLength + 1))};
}

std::filesystem::path folderOf(const DrivePlace& place) {
    return place.entry.parent_path() / kVersionsFolder;
}

// A copy of the file, for a host that will not link it: written under a
// scratch name and renamed when complete.
void copyInto(const std::filesystem::path& from, const std::filesystem::path& to) {
    // O_NONBLOCK keeps the open from waiting for a writer if the name turns out to be a FIFO.
    const int in = ::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (in < 0) raiseHostError(HostOperation::Commit, errno);
    HostFile source(in);
    struct stat st {};
    if (::fstat(in, &st) != 0) raiseHostError(HostOperation::Commit, errno);
    static unsigned serial = 0;
    const std::filesystem::path scratch =
        to.parent_path() / scratchNameFor(to.filename().string(), ::getpid(), ++serial);
    // O_EXCL refuses a scratch name that already exists instead of writing into it. The copy asks
    // for the permission bits of the source, less the umask.
    const int out =
        ::open(scratch.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, st.st_mode & 07777);
    if (out < 0) raiseHostError(HostOperation::Commit, errno);
    HostFile copy(out);
    // The first error is kept and skips the steps after it. The data is synced before the rename,
    // so the final name does not appear ahead of its contents, and the close is done by hand
    // because it can report a write error too.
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

}  // namespace

std::string versionName(const std::string& fileName, std::time_t when, int sequence) {
    std::tm utc{};
    ::gmtime_r(&when, &utc);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
    const NameParts parts = split(fileName);
    std::string name = parts.base + "." + stamp;
    // For "A.B", sequence 1 gives "A.<stamp>.B" and sequence 3 gives "A.<stamp>-3.B".
    if (sequence > 1) name += "-" + std::to_string(sequence);
    return name + parts.extension;
}

std::vector<std::string> versionsOf(const std::filesystem::path& folder, const std::string& fileName) {
    const NameParts parts = split(fileName);
    std::vector<std::tuple<std::string, int, std::string>> found;
    std::error_code ec;
    // A folder that is missing or can't be read ends the loop without raising, with the entries
    // found so far.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        auto [stamp, sequence] = stampOf(entry, parts);
        if (sequence > 0) found.emplace_back(stamp, sequence, entry);
    }
    // Stamps have a fixed width, so their text order is their time order. The sequence is compared
    // as a number, which puts "-10" after "-2".
    std::sort(found.begin(), found.end());
    std::vector<std::string> names;
    for (const auto& v : found) names.push_back(std::get<2>(v));
    return names;
}

namespace {

// After the last version of this second, never in the gap an old one left.
int nextSequence(const std::filesystem::path& folder, const std::string& name, std::time_t now) {
    const NameParts parts = split(name);
    const std::string stamp = stampOf(versionName(name, now, 1), parts).first;
    int last = 0;
    for (const std::string& v : versionsOf(folder, name)) {
        auto [s, sequence] = stampOf(v, parts);
        if (s == stamp) last = std::max(last, sequence);
    }
    // With "-2" and "-3" left of this second the result is 4, not 1: a reused low number would
    // sort as the oldest and be pruned first.
    return last + 1;
}

std::filesystem::path keepIn(const std::filesystem::path& folder, const DrivePlace& place, std::time_t now) {
    const std::string name = place.entry.filename().string();
    for (int sequence = nextSequence(folder, name, now); sequence < 10000; ++sequence) {
        const std::filesystem::path version = folder / versionName(name, now, sequence);
        // link never replaces an existing name, so if another save took this one since the
        // listing, EEXIST moves on to the next sequence.
        if (::link(place.file.c_str(), version.c_str()) == 0) return version;
        const int err = errno;
        if (err == EEXIST) continue;
        // Another file system, or one without hard links: a copy will do.
        if (err == EXDEV || err == EPERM || err == EMLINK || err == EOPNOTSUPP) {
            struct stat st {};
            // The rename in copyInto would replace an existing version, so the name is looked up
            // first; lstat also sees a dangling link.
            if (::lstat(version.c_str(), &st) == 0) continue;
            copyInto(place.file, version);
            return version;
        }
        raiseHostError(HostOperation::Commit, err);
    }
    raiseHostError(HostOperation::Commit, EEXIST);
}

}  // namespace

std::filesystem::path keepPreviousVersion(const DrivePlace& place, std::time_t now) {
    const std::filesystem::path folder = folderOf(place);
    // A folder left by an earlier save is the usual case, not a failure.
    if (::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) raiseHostError(HostOperation::Commit, errno);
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

void pruneVersions(const DrivePlace& place) noexcept {
    try {
        const std::filesystem::path folder = folderOf(place);
        const std::vector<std::string> versions = versionsOf(folder, place.entry.filename().string());
        // Adding on the left avoids size() - 10, which would wrap round for a shorter list. With
        // 12 versions, indexes 0 and 1 go; with 10 or fewer, none.
        for (std::size_t i = 0; i + kVersionsKept < versions.size(); ++i)
            ::unlink((folder / versions[i]).c_str());
    } catch (...) {
    }
}

}  // namespace ds
