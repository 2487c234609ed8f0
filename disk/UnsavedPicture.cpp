#include "disk/UnsavedPicture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "disk/DrivePlace.h"
#include "disk/HostErrors.h"
#include "disk/HostFile.h"
#include "disk/PictureImage.h"
#include "disk/PreviousVersions.h"
#include "disk/ScratchFiles.h"

namespace ds {

namespace {

void writeAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) raiseHostError(HostOperation::Commit, errno);
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}

}  // namespace

std::filesystem::path keepUnsavedPicture(const std::filesystem::path& drive, const Canvas& page, std::time_t now) {
    const std::filesystem::path folder = drive / kVersionsFolder;
    requireVersionsFolder(folder);
    const std::filesystem::path target = nextVersionPath(folder, kUnsavedPictureName, now);
    static unsigned serial = 0;
    const std::filesystem::path scratch = folder / scratchNameFor(target.filename().string(), ::getpid(), ++serial);
    HostFile file(::open(scratch.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!file.isOpen()) raiseHostError(HostOperation::Commit, errno);
    try {
        const PictureFileBytes bytes = pictureFileBytes(page);
        writeAll(file.fd(), bytes.data(), bytes.size());
        if (::fsync(file.fd()) != 0 && errno != EINVAL) raiseHostError(HostOperation::Commit, errno);
        if (::close(file.release()) != 0) raiseHostError(HostOperation::Commit, errno);
        if (::rename(scratch.c_str(), target.c_str()) != 0) raiseHostError(HostOperation::Commit, errno);
    } catch (...) {
        ::unlink(scratch.c_str());
        throw;
    }
    flushDirectory(folder);
    pruneVersions(target);
    return target;
}

}  // namespace ds
