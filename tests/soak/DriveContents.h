#pragma once

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace ds::soak {

// What a hostile drive holds besides the help pages and fonts, planted under
// the names the soak's keys type: pictures and patterns of any size (some
// far larger than any real one, sparse), and entries that are not files at
// all: pipes, directories, links to a file off the drive, to a directory, to
// a device and to nothing; and the user's own hidden files that look a
// little like the scratch files of saves, a drive letter and a versions
// folder that are links off the drive with such files behind them, and
// links under the names Print Screen gives its pictures. What the links
// lead to lives in a directory of its own beside the drive, never anywhere
// of the machine's.
class DriveContents {
public:
    DriveContents(const std::filesystem::path& drive, const std::filesystem::path& outside, std::uint64_t seed);

    // Empty while every entry that is not a file is still what it was and
    // the directory off the drive holds the same names; else what changed.
    std::string check() const;
    // How many entries were planted that are no file, or a file far too big.
    int planted() const { return static_cast<int>(specials_.size()) + oversized_; }

private:
    struct Special {
        std::filesystem::path path;
        std::filesystem::file_type type;
        std::filesystem::path linkTarget;  // for a link
        std::string contents;              // for a regular file
    };
    void plant(const std::filesystem::path& name, int kind, std::mt19937_64& random);
    void plantLookalikes();
    void remember(const std::filesystem::path& path);

    std::filesystem::path drive_, outside_;
    std::vector<Special> specials_;
    std::vector<std::string> outsideNames_;
    int oversized_ = 0;
};

}  // namespace ds::soak
