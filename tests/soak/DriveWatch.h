#pragma once

#include <sys/types.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ds::soak {

// What a file of the drive looked like at one moment: enough to see that it
// was written, replaced or removed, and what it held. (A save may write any
// name: the name rules cut a typed "A.B.PIC" to A.B, so every file is
// watched.)
struct FileStamp {
    std::uintmax_t size = 0;
    ino_t inode = 0;
    std::timespec modified{};
    std::uint64_t contents = 0;  // a hash of the bytes
    bool sameFile(const FileStamp& o) const {
        return size == o.size && inode == o.inode && modified.tv_sec == o.modified.tv_sec &&
               modified.tv_nsec == o.modified.tv_nsec;
    }
};

// A hash of a file's bytes (FNV-1a); 0 for one that cannot be read.
std::uint64_t contentHash(const std::filesystem::path& file);

class DriveWatch {
public:
    explicit DriveWatch(std::filesystem::path dir) : dir_(std::move(dir)) { stamps_ = scan(); }

    struct Written {
        std::string name;
        std::optional<FileStamp> before;  // empty for a new file
    };
    struct Changes {
        std::vector<Written> written;  // new or changed since the last look
        std::vector<std::string> removed;
    };
    // Looks again and tells what changed since the last look.
    Changes look();

private:
    std::map<std::string, FileStamp> scan() const;

    std::filesystem::path dir_;
    std::map<std::string, FileStamp> stamps_;
};

}  // namespace ds::soak
