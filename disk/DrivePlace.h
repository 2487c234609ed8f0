#pragma once

#include <filesystem>

namespace ds {

// Where a file that is to be written goes on the host.
struct DrivePlace {
    // The name on the drive: the existing entry, or the new name in capitals.
    std::filesystem::path entry;
    // Where the bytes are: the entry itself, or the regular file a link on
    // the drive names (written through, in its own directory).
    std::filesystem::path file;
    // A regular file is there now, to be replaced.
    bool exists = false;
};

}  // namespace ds
