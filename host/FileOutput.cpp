/*
 * Collects output in a buffer and sends it to a descriptor that is either a scratch file or, for a
 * target that is no regular file, the target itself. create() makes that choice from what stands
 * at the path, write() gathers the bytes, and commit() flushes, closes and, for a scratch file,
 * renames. An empty scratch_ marks the in-place case. failed_ is never reset, so one failed write
 * also makes commit() fail, and an object destroyed without a commit removes its scratch file.
 */
#include "host/FileOutput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "disk/HostFile.h"
#include "disk/ScratchFiles.h"

namespace ds {

namespace {

constexpr std::size_t kBufferBytes = 64 * 1024;

// One call may take fewer bytes than asked, so the loop goes on with the rest; a call interrupted
// by a signal is repeated.
bool writeAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// A new file beside `destination` under a scratch name; -1 when none can be made.
int createScratch(const std::filesystem::path& destination, std::filesystem::path& scratch) {
    static unsigned serial = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        scratch = destination.parent_path() / scratchNameFor(destination.filename().string(), ::getpid(), ++serial);
        const int fd = ::open(scratch.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        // O_EXCL refuses a name that is taken, and only then is the next serial number tried;
        // another error goes straight back as -1.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

OutputFile::OutputFile(int fd, std::filesystem::path destination, std::filesystem::path scratch)
    : fd_(fd), destination_(std::move(destination)), scratch_(std::move(scratch)) {
    buffer_.reserve(kBufferBytes);
}

OutputFile::OutputFile(OutputFile&& other) noexcept
    : fd_(other.fd_),
      destination_(std::move(other.destination_)),
      scratch_(std::move(other.scratch_)),
      buffer_(std::move(other.buffer_)),
      failed_(other.failed_) {
    // The moved-from object must keep neither descriptor nor scratch name, or its destructor would
    // close and delete what the new owner still uses.
    other.fd_ = -1;
    other.scratch_.clear();
}

OutputFile::~OutputFile() { abandon(); }

std::optional<OutputFile> OutputFile::create(const std::string& path) {
    if (path.empty()) return std::nullopt;
    struct stat entry {};
    // lstat() looks at a link itself and stat() at what it names, so a link to nothing passes this
    // test and is refused by the next.
    if (::lstat(path.c_str(), &entry) != 0) {
        if (errno != ENOENT) return std::nullopt;
        return beside(path, nullptr);
    }
    struct stat target {};
    if (::stat(path.c_str(), &target) != 0 || S_ISDIR(target.st_mode)) return std::nullopt;
    if (!S_ISREG(target.st_mode)) return inPlace(path);
    // A file whose write bits are all clear stays, even for root, who could
    // otherwise rename over it.
    if ((target.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0) return std::nullopt;
    std::error_code ec;
    const std::filesystem::path destination =
        S_ISLNK(entry.st_mode) ? std::filesystem::canonical(path, ec) : std::filesystem::path(path);
    if (ec) return std::nullopt;
    return beside(destination, &target);
}

std::optional<OutputFile> OutputFile::beside(const std::filesystem::path& destination, const struct stat* old) {
    std::filesystem::path scratch;
    const int fd = createScratch(destination, scratch);
    if (fd < 0) return std::nullopt;
    // The owner is set before the mode because a change of owner can clear the set-user-ID and
    // set-group-ID bits, which fchmod() then restores.
    if (old) {
        // The new file keeps the old one's owner and permissions, where it may.
        [[maybe_unused]] const int owned = ::fchown(fd, old->st_uid, old->st_gid);
        ::fchmod(fd, old->st_mode & 07777);
    }
    return OutputFile(fd, destination, scratch);
}

std::optional<OutputFile> OutputFile::inPlace(const std::filesystem::path& destination) {
    const int fd = ::open(destination.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    return OutputFile(fd, destination, {});
}

bool OutputFile::write(const std::uint8_t* data, std::size_t size) {
    if (failed_ || fd_ < 0) return false;
    if (buffer_.size() + size > kBufferBytes && !flushBuffer()) return false;
    // A block this large bypasses the buffer, which is empty by now, so the bytes stay in order.
    if (size >= kBufferBytes) {
        failed_ = !writeAll(fd_, data, size);
        return !failed_;
    }
    buffer_.insert(buffer_.end(), data, data + size);
    return true;
}

bool OutputFile::flushBuffer() {
    failed_ = failed_ || !writeAll(fd_, buffer_.data(), buffer_.size());
    buffer_.clear();
    return !failed_;
}

bool OutputFile::commit() {
    if (fd_ < 0 || !flushBuffer()) {
        abandon();
        return false;
    }
    const bool inPlace = scratch_.empty();
    // close() is where some file systems report a write that did not fit.
    const bool synced = inPlace || ::fsync(fd_) == 0;
    const bool written = ::close(fd_) == 0 && synced;
    fd_ = -1;
    // The rename waits until the data is synced and closed, so the old file is not given up for
    // one that failed to reach the disk.
    if (!written || (!inPlace && ::rename(scratch_.c_str(), destination_.c_str()) != 0)) {
        abandon();
        return false;
    }
    if (!inPlace) flushDirectory(destination_.parent_path());
    scratch_.clear();
    return true;
}

// May run twice, from commit() and then the destructor, so it resets whatever it has released.
void OutputFile::abandon() noexcept {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!scratch_.empty()) ::unlink(scratch_.c_str());
    scratch_.clear();
    failed_ = true;
}

bool writeWholeFile(const std::string& path, std::string_view bytes) {
    std::optional<OutputFile> out = OutputFile::create(path);
    return out && out->write(bytes) && out->commit();
}

}  // namespace ds
