#include "disk/HostFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "base/ProgramError.h"
#include "disk/HostErrors.h"
#include "disk/PreviousVersions.h"
#include "disk/ScratchFiles.h"
#include "disk/WholeFileCopy.h"

namespace ds {

// The descriptor held so far is closed before the other one is taken. Without the self test,
// reset() would close the very descriptor being kept.
HostFile& HostFile::operator=(HostFile&& other) noexcept {
    if (this != &other) {
        reset();
        fd_ = other.release();
    }
    return *this;
}

// Gives up ownership without closing: the caller must now close the descriptor.
int HostFile::release() {
    int fd = fd_;
    fd_ = -1;
    return fd;
}

// The -1 keeps a second reset or the destructor from closing the same number again, when it might
// already belong to another file.
void HostFile::reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void HostIo::step(HostOperation op) {
    if (int err = seam.check(op)) raiseHostError(op, err);
}

std::vector<std::string> HostIo::listDirectory(const std::filesystem::path& dir, HostOperation purpose) {
    if (int err = seam.check(HostOperation::List)) raiseHostError(purpose, err);
    // Closed however the listing ends: a name that cannot be stored throws.
    const std::unique_ptr<DIR, int (*)(DIR*)> d(::opendir(dir.c_str()), ::closedir);
    if (!d) {
        // A missing directory is a missing path, whatever we wanted in it.
        int err = errno;
        raiseHostError(err == ENOENT ? HostOperation::List : purpose, err);
    }
    std::vector<std::string> names;
    while (dirent* e = ::readdir(d.get())) names.emplace_back(e->d_name);
    return names;
}

namespace {

HostFile openOrRaise(const std::filesystem::path& file, int flags, HostOperation op) {
    // The mode 0666 counts only when O_CREAT makes a file, and the umask narrows it. O_NOCTTY
    // keeps a terminal opened by mistake from becoming the controlling one.
    int fd = ::open(file.c_str(), flags | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0) raiseHostError(op, errno);
    return HostFile(fd);
}

// Asks about the descriptor, not the path, so the answer holds for what was really opened. A
// failed fstat counts as not regular.
bool isRegular(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

// Opened without waiting: a pipe or a device that took the name of a file
// is refused here, once we see what we opened.
HostFile openRegular(const std::filesystem::path& file, int flags, HostOperation op, int refusal) {
    HostFile f = openOrRaise(file, flags | O_NONBLOCK, op);
    if (!isRegular(f.fd())) throw ProgramError(refusal);
    ::fcntl(f.fd(), F_SETFL, ::fcntl(f.fd(), F_GETFL) & ~O_NONBLOCK);
    return f;
}

}  // namespace

HostFile HostIo::openForReading(const std::filesystem::path& file) {
    step(HostOperation::Open);
    // A device is never opened at all: opening some does something.
    struct stat st {};
    if (::stat(file.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) throw ProgramError(kFileNotFound);
    return openRegular(file, O_RDONLY, HostOperation::Open, kFileNotFound);
}

HostFile HostIo::openForUpdate(const std::filesystem::path& file) {
    step(HostOperation::Create);
    return openRegular(file, O_RDWR | O_CREAT, HostOperation::Create, kNotAFile);
}

HostFile HostIo::createEmpty(const std::filesystem::path& file) {
    step(HostOperation::Create);
    return openRegular(file, O_WRONLY | O_CREAT | O_TRUNC, HostOperation::Create, kNotAFile);
}

bool HostIo::mayReplace(const std::filesystem::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return true;
    // Mode 0444 & 0222 is 0, which refuses even root; access() then refuses a user for whom the
    // set write bits do not count.
    return (st.st_mode & 0222) != 0 && ::access(file.c_str(), W_OK) == 0;
}

void HostIo::checkMayCreateIn(const std::filesystem::path& dir) {
    step(HostOperation::Create);
    if (!mayCreateIn(dir)) raiseHostError(HostOperation::Create, errno);
}

bool HostIo::mayCreateIn(const std::filesystem::path& dir) {
    return ::access(dir.empty() ? "." : dir.c_str(), W_OK) == 0;
}

HostFile HostIo::createBeside(const DrivePlace& place, std::filesystem::path& created) {
    step(HostOperation::Create);
    struct stat old {};
    const bool replacing = place.exists && ::stat(place.file.c_str(), &old) == 0;
    // Renaming would get past a read-only file; its owner meant it to stay.
    if (replacing && (old.st_mode & 0222) == 0) raiseHostError(HostOperation::Create, EACCES);
    if (replacing && ::access(place.file.c_str(), W_OK) != 0) raiseHostError(HostOperation::Create, errno);
    static unsigned serial = 0;
    const std::filesystem::path dir = place.file.parent_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path name = dir / scratchNameFor(place.file.filename().string(), ::getpid(), ++serial);
        int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) raiseHostError(HostOperation::Create, errno);
        if (replacing) {
            // The owner's file stays the owner's, where we may say so.
            [[maybe_unused]] int owned = ::fchown(fd, old.st_uid, old.st_gid);
            ::fchmod(fd, old.st_mode & 07777);
        }
        created = name;
        return HostFile(fd);
    }
    raiseHostError(HostOperation::Create, EEXIST);
}

void HostIo::copyContents(const HostFile& from, const HostFile& to) {
    step(HostOperation::Read);
    step(HostOperation::Write);
    if (int err = copyWholeFile(from.fd(), to.fd())) raiseHostError(HostOperation::Write, err);
}

namespace {

// Moves `size` bytes by calling `step(done)` for what is left, again when a
// signal interrupts it; gives the bytes moved, fewer only at a file's end.
template <class Step>
std::size_t transferAll(std::size_t size, HostOperation operation, Step step) {
    std::size_t done = 0;
    while (done < size) {
        // With size 128, a step that moves 100 bytes is followed by one asked for the remaining
        // 28.
        const ssize_t n = step(done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) raiseHostError(operation, errno);
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

// A write that stops short without an error would lose the rest silently.
void requireAllWritten(std::size_t put, std::size_t size) {
    // EIO under Write becomes kDeviceIoError.
    if (put < size) raiseHostError(HostOperation::Write, EIO);
}

}  // namespace

std::size_t HostIo::readAt(const HostFile& file, std::uint64_t offset, std::uint8_t* data, std::size_t size) {
    return transferAll(size, HostOperation::Read, [&](std::size_t got) {
        return ::pread(file.fd(), data + got, size - got, static_cast<off_t>(offset + got));
    });
}

void HostIo::writeAt(const HostFile& file, std::uint64_t offset, const std::uint8_t* data, std::size_t size) {
    requireAllWritten(transferAll(size, HostOperation::Write,
                                  [&](std::size_t put) {
                                      return ::pwrite(file.fd(), data + put, size - put,
                                                      static_cast<off_t>(offset + put));
                                  }),
                      size);
}

std::vector<std::uint8_t> HostIo::readWhole(const HostFile& file, std::size_t limit) {
    // As long as the file says it is: a file that grows meanwhile is read
    // as it was when it was opened.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::min<std::uint64_t>(length(file), limit)));
    bytes.resize(readAt(file, 0, bytes.data(), bytes.size()));
    return bytes;
}

std::uint64_t HostIo::length(const HostFile& file) {
    struct stat st {};
    if (::fstat(file.fd(), &st) != 0) raiseHostError(HostOperation::Read, errno);
    return static_cast<std::uint64_t>(st.st_size);
}

// Failures are dropped here. An empty path, the parent of a bare file name, means the current
// directory.
void flushDirectory(const std::filesystem::path& dir) noexcept {
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

void HostIo::commitReplacing(HostFile& file, const std::filesystem::path& written, const DrivePlace& place) {
    step(HostOperation::Commit);
    if (::fsync(file.fd()) != 0) raiseHostError(HostOperation::Commit, errno);
    // close() is where some file systems report a write that did not fit.
    if (::close(file.release()) != 0) raiseHostError(HostOperation::Commit, errno);
    std::filesystem::path version;
    if (place.exists) {
        step(HostOperation::Commit);
        version = keepPreviousVersion(place, seam.now());
    }
    try {
        step(HostOperation::Commit);
        if (::rename(written.c_str(), place.file.c_str()) != 0) raiseHostError(HostOperation::Commit, errno);
    } catch (...) {
        // The old file stays; so no version of it is needed.
        if (!version.empty()) {
            ::unlink(version.c_str());
            ::rmdir(version.parent_path().c_str());  // only if that left it empty
        }
        throw;
    }
    flushDirectory(place.file.parent_path());
    if (!version.empty()) pruneVersions(version);
}

void HostIo::removeQuietly(const std::filesystem::path& file) noexcept { ::unlink(file.c_str()); }

}  // namespace ds
