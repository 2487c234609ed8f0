/*
 * Keeps a canvas as a dated version: the picture goes to a scratch file in the versions folder, is
 * flushed, and only then is renamed to its final name, so half a picture never stands under that
 * name.
 */
#include "disk/UnsavedPicture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "disk/HostErrors.h"
#include "disk/HostFile.h"
#include "disk/PictureImage.h"
#include "disk/PreviousVersions.h"
#include "disk/ScratchFiles.h"

namespace ds {

std::filesystem::path keepUnsavedPicture(const std::filesystem::path& drive, const Canvas& page, std::time_t now) {
    const std::filesystem::path folder = drive / kVersionsFolder;
    requireVersionsFolder(folder);
    const std::filesystem::path target = nextVersionPath(folder, kUnsavedPictureName, now);
    static unsigned serial = 0;
    // The scratch name wraps the whole version name, stamp included, which is the form the
    // leftover sweep looks for in a versions folder.
    const std::filesystem::path scratch = folder / scratchNameFor(target.filename().string(), ::getpid(), ++serial);
    HostFile file(::open(scratch.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!file.isOpen()) raiseHostError(HostOperation::Commit, errno);
    try {
        const PictureFileBytes bytes = pictureFileBytes(page);
        HostIo{}.writeAt(file, 0, bytes.data(), bytes.size());
        // EINVAL means the file cannot be synced at all, which is no failed write.
        if (::fsync(file.fd()) != 0 && errno != EINVAL) raiseHostError(HostOperation::Commit, errno);
        // release gives up ownership first, so the descriptor is not closed twice.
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
