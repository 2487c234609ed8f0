#pragma once

#include <filesystem>
#include <optional>

#include "disk/DosName.h"
#include "disk/DrivePlace.h"
#include "disk/HostFile.h"

namespace ds {

// Where the drives of the program are on the host (docs/DRIVES.md): the
// default drive is the drive directory; drive X: is its subdirectory named X
// (in either case), and a drive without one is not ready.
class DriveMap {
public:
    explicit DriveMap(std::filesystem::path driveDirectory = ".") : driveDirectory_(std::move(driveDirectory)) {}

    void setDriveDirectory(std::filesystem::path dir) { driveDirectory_ = std::move(dir); }
    const std::filesystem::path& driveDirectory() const { return driveDirectory_; }
    // Where the help pages and fonts that come with the program are; empty
    // (the start value) means nowhere.
    void setInstalledDataDirectory(std::filesystem::path dir) { installedData_ = std::move(dir); }

    // The host directory of the name's drive. Error 71 for a drive letter
    // without its directory, 76 when the drive directory itself is gone.
    std::filesystem::path directoryOf(const DosName& name, HostIo& io, HostOperation purpose) const;

    // The host file that the name denotes, if one exists: an exact match
    // first, else one whose name differs only in letter case; for a help
    // page or font missing on the default drive, the installed one
    // (disk/InstalledData.h). Only regular files (or links to them) are
    // files: anything else of the name is as good as absent to a reader.
    std::optional<std::filesystem::path> findFile(const DosName& name, HostIo& io) const;

    // Where a file of this name is written: the existing regular file of the
    // name (through a link to one), else the name in capitals. A name taken
    // only by something else (a directory, a pipe, a device, a link to one
    // of those or to nothing) is refused with error 75.
    DrivePlace placeFor(const DosName& name, HostIo& io) const;

    // True when anything at all has the name on its drive, file or not.
    bool nameTaken(const DosName& name, HostIo& io) const;

private:
    std::filesystem::path driveDirectory_;
    std::filesystem::path installedData_;
};

}  // namespace ds
