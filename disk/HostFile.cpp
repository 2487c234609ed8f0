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
#include <vector>

#include "base/BasicError.h"
#include "disk/HostErrors.h"
#include "disk/PreviousVersions.h"
#include "disk/ScratchFiles.h"

namespace ds {

HostFile& HostFile::operator=(HostFile&& other) noexcept {
    if (this != &other) {
        reset();
        fd_ = other.release();
    }
    return *this;
}

int HostFile::release() {
    int fd = fd_;
    fd_ = -1;
    return fd;
}

void HostFile::reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void HostIo::check(HostOperation op) {
    if (int err = seam.check(op)) raiseHostError(op, err);
}

std::vector<std::string> HostIo::listDirectory(const std::filesystem::path& dir,
                                               HostOperation purpose) {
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
    int fd = ::open(file.c_str(), flags | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0) raiseHostError(op, errno);
    return HostFile(fd);
}

bool isRegular(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

// Opened without waiting: a pipe or a device that took the name of a file
// is refused here, once we see what we opened.
HostFile openRegular(const std::filesystem::path& file, int flags, HostOperation op, int refusal) {
    HostFile f = openOrRaise(file, flags | O_NONBLOCK, op);
    if (!isRegular(f.fd())) throw BasicError(refusal);
    ::fcntl(f.fd(), F_SETFL, ::fcntl(f.fd(), F_GETFL) & ~O_NONBLOCK);
    return f;
}

}  // namespace

HostFile HostIo::openForReading(const std::filesystem::path& file) {
    check(HostOperation::Open);
    // A device is never opened at all: opening some does something.
    struct stat st {};
    if (::stat(file.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) throw BasicError(kFileNotFound);
    return openRegular(file, O_RDONLY, HostOperation::Open, kFileNotFound);
}

HostFile HostIo::openForUpdate(const std::filesystem::path& file) {
    check(HostOperation::Create);
    return openRegular(file, O_RDWR | O_CREAT, HostOperation::Create, kNotAFile);
}

HostFile HostIo::createEmpty(const std::filesystem::path& file) {
    check(HostOperation::Create);
    return openRegular(file, O_WRONLY | O_CREAT | O_TRUNC, HostOperation::Create, kNotAFile);
}

bool HostIo::mayReplace(const std::filesystem::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return true;
    return (st.st_mode & 0222) != 0 && ::access(file.c_str(), W_OK) == 0;
}

HostFile HostIo::createBeside(const DrivePlace& place, std::filesystem::path& created) {
    check(HostOperation::Create);
    struct stat old {};
    const bool replacing = place.exists && ::stat(place.file.c_str(), &old) == 0;
    // Renaming would get past a read-only file; its owner meant it to stay.
    if (replacing && (old.st_mode & 0222) == 0) raiseHostError(HostOperation::Create, EACCES);
    if (replacing && ::access(place.file.c_str(), W_OK) != 0) raiseHostError(HostOperation::Create, errno);
    static unsigned serial = 0;
    const std::filesystem::path dir = place.file.parent_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path name =
            dir / scratchNameFor(place.file.filename().string(), ::getpid(), ++serial);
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
    check(HostOperation::Read);
    check(HostOperation::Write);
    if (int err = copyWholeFile(from.fd(), to.fd())) raiseHostError(HostOperation::Write, err);
}

namespace {

// Moves `size` bytes by calling `step(done)` for what is left, again when a
// signal interrupts it; gives the bytes moved, fewer only at a file's end.
template <class Step>
std::size_t transferAll(std::size_t size, HostOperation operation, Step step) {
    std::size_t done = 0;
    while (done < size) {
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
    if (put < size) raiseHostError(HostOperation::Write, EIO);
}

}  // namespace

std::size_t HostIo::readBlock(const HostFile& file, std::uint8_t* data, std::size_t size) {
    check(HostOperation::Read);
    return transferAll(size, HostOperation::Read, [&](std::size_t got) {
        return ::read(file.fd(), data + got, size - got);
    });
}

std::size_t HostIo::readBlockAt(const HostFile& file, std::uint64_t offset, std::uint8_t* data,
                                std::size_t size) {
    check(HostOperation::Read);
    return transferAll(size, HostOperation::Read, [&](std::size_t got) {
        return ::pread(file.fd(), data + got, size - got, static_cast<off_t>(offset + got));
    });
}

void HostIo::writeBlock(const HostFile& file, const std::uint8_t* data, std::size_t size) {
    check(HostOperation::Write);
    requireAllWritten(transferAll(size, HostOperation::Write, [&](std::size_t put) {
                          return ::write(file.fd(), data + put, size - put);
                      }),
                      size);
}

void HostIo::writeBlockAt(const HostFile& file, std::uint64_t offset, const std::uint8_t* data,
                          std::size_t size) {
    check(HostOperation::Write);
    requireAllWritten(transferAll(size, HostOperation::Write, [&](std::size_t put) {
                          return ::pwrite(file.fd(), data + put, size - put,
                                          static_cast<off_t>(offset + put));
                      }),
                      size);
}

std::uint64_t HostIo::length(const HostFile& file) {
    struct stat st {};
    if (::fstat(file.fd(), &st) != 0) raiseHostError(HostOperation::Read, errno);
    return static_cast<std::uint64_t>(st.st_size);
}

void flushDirectory(const std::filesystem::path& dir) noexcept {
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

void HostIo::commitReplacing(HostFile& file, const std::filesystem::path& written, const DrivePlace& place) {
    check(HostOperation::Commit);
    if (::fsync(file.fd()) != 0) raiseHostError(HostOperation::Commit, errno);
    // close() is where some file systems report a write that did not fit.
    if (::close(file.release()) != 0) raiseHostError(HostOperation::Commit, errno);
    std::filesystem::path version;
    if (place.exists) {
        check(HostOperation::Commit);
        version = keepPreviousVersion(place, std::time(nullptr));
    }
    try {
        check(HostOperation::Commit);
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
    if (place.exists) pruneVersions(place);
}

void HostIo::removeQuietly(const std::filesystem::path& file) noexcept { ::unlink(file.c_str()); }

}  // namespace ds

namespace ds {
namespace {

// Copies bytes [at, end) by the kernel where it can, else through a buffer.
int copyRange(int from, int to, off_t at, off_t end) {
    bool kernel = true;
    std::vector<char> buffer;
    while (at < end) {
        const std::size_t want = static_cast<std::size_t>(std::min<off_t>(end - at, 1 << 20));
        if (kernel) {
            off_t in = at, out = at;
            const ssize_t n = ::copy_file_range(from, &in, to, &out, want, 0);
            if (n > 0) {
                at += n;
                continue;
            }
            if (n == 0) return 0;  // the file ended early: it shrank under us
            if (errno == EINTR) continue;
            if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP) return errno;
            kernel = false;
        }
        buffer.resize(1 << 16);
        const ssize_t n = ::pread(from, buffer.data(), std::min(want, buffer.size()), at);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return 0;
        for (ssize_t put = 0; put < n;) {
            const ssize_t w = ::pwrite(to, buffer.data() + put, static_cast<std::size_t>(n - put), at + put);
            if (w < 0 && errno == EINTR) continue;
            if (w < 0) return errno;
            put += w;
        }
        at += n;
    }
    return 0;
}

}  // namespace

int copyWholeFile(int from, int to) noexcept {
    struct stat st {};
    if (::fstat(from, &st) != 0) return errno;
    const off_t end = st.st_size;
    off_t at = 0;
    while (at < end) {
        off_t data = ::lseek(from, at, SEEK_DATA);
        if (data < 0 && errno == ENXIO) break;  // only a hole is left
        if (data < 0) data = at;                // no holes known here: copy it all
        off_t hole = ::lseek(from, data, SEEK_HOLE);
        if (hole < 0 || hole > end) hole = end;
        if (int err = copyRange(from, to, data, hole)) return err;
        at = hole;
    }
    if (::ftruncate(to, end) != 0) return errno;
    return 0;
}

}  // namespace ds
