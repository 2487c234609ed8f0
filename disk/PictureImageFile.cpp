// The picture save and load on the disk. They use a host file of their own,
// never one of the numbered files.
#include "base/ProgramError.h"
#include "disk/FileSystem.h"
#include "disk/PictureImage.h"

namespace ds {

// Written beside the old picture and renamed over it once complete, so a
// save that fails half way leaves the old picture as it was. A picture
// reached through a link is replaced where it really is; the link stays a
// link.
void FileSystem::saveImage(const std::string& name, const Canvas& canvas) {
    DosName dos = diskFileName(name, kDiskFileRequired);
    const DrivePlace place = drives_.placeFor(dos, io_);
    const PictureFileBytes bytes = pictureFileBytes(canvas);

    std::filesystem::path written;
    HostFile file = io_.createBeside(place, written);
    try {
        for (std::size_t at = 0; at < bytes.size(); at += BlockReader::kBlockSize) io_.step(HostOperation::Write);
        io_.writeAt(file, 0, bytes.data(), bytes.size());
        io_.commitReplacing(file, written, place);
    } catch (...) {
        file.reset();
        io_.removeQuietly(written);
        throw;
    }
}

void FileSystem::loadImage(const std::string& name, Canvas& canvas) {
    DosName dos = diskFileName(name, kDiskFileRequired);
    auto found = drives_.findFile(dos, io_);
    if (!found) throw ProgramError(kFileNotFound);
    HostFile file = io_.openForReading(*found);
    HostFileSource source(io_, file, kPictureFileBytes);
    readPicture(source, canvas);
}

}  // namespace ds
