#include "disk/HostFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>

#include "disk/HostErrors.h"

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
    int fd = ::open(file.c_str(), flags | O_CLOEXEC, 0666);
    if (fd < 0) raiseHostError(op, errno);
    return HostFile(fd);
}

}  // namespace

HostFile HostIo::openForReading(const std::filesystem::path& file) {
    check(HostOperation::Open);
    return openOrRaise(file, O_RDONLY, HostOperation::Open);
}

HostFile HostIo::openForUpdate(const std::filesystem::path& file) {
    check(HostOperation::Create);
    return openOrRaise(file, O_RDWR | O_CREAT, HostOperation::Create);
}

HostFile HostIo::openForRecords(const std::filesystem::path& file, bool& writable) {
    check(HostOperation::Create);
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd >= 0) {
        writable = true;
        return HostFile(fd);
    }
    int refusal = errno;
    if (refusal == EACCES || refusal == EPERM || refusal == EROFS) {
        fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            writable = false;
            return HostFile(fd);
        }
    }
    // A missing file that cannot be created: the refusal is what counts.
    raiseHostError(HostOperation::Create, refusal);
}

HostFile HostIo::createBeside(const std::filesystem::path& target, std::filesystem::path& created) {
    check(HostOperation::Create);
    struct stat old {};
    bool replacing = ::stat(target.c_str(), &old) == 0;
    // Renaming would get past a read-only file; its owner meant it to stay.
    if (replacing && ::access(target.c_str(), W_OK) != 0)
        raiseHostError(HostOperation::Create, errno);
    // A leading dot: no name the program can type starts with one.
    static unsigned serial = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path name = target.parent_path() /
            ("." + target.filename().string() + "." + std::to_string(::getpid()) + "-" +
             std::to_string(++serial) + ".tmp");
        int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) raiseHostError(HostOperation::Create, errno);
        if (replacing) ::fchmod(fd, old.st_mode & 07777);
        created = name;
        return HostFile(fd);
    }
    raiseHostError(HostOperation::Create, EEXIST);
}

HostFile HostIo::createEmpty(const std::filesystem::path& file) {
    check(HostOperation::Create);
    return openOrRaise(file, O_WRONLY | O_CREAT | O_TRUNC, HostOperation::Create);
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

void HostIo::commitReplacing(HostFile& file, const std::filesystem::path& written,
                             const std::filesystem::path& target) {
    check(HostOperation::Commit);
    if (::fsync(file.fd()) != 0) raiseHostError(HostOperation::Commit, errno);
    // close() is where some file systems report a write that did not fit.
    if (::close(file.release()) != 0) raiseHostError(HostOperation::Commit, errno);
    check(HostOperation::Commit);
    if (::rename(written.c_str(), target.c_str()) != 0) raiseHostError(HostOperation::Commit, errno);
    // The new directory entry should survive a crash as well; a directory
    // that cannot be flushed is no reason to call the save failed.
    int dir = ::open(target.parent_path().empty() ? "." : target.parent_path().c_str(),
                     O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

void HostIo::removeQuietly(const std::filesystem::path& file) noexcept { ::unlink(file.c_str()); }

}  // namespace ds
