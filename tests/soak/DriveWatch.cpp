/*
 * Keeps a snapshot of the files under a directory and tells what was written or removed between
 * two looks. look() compares a new scan() by name with stamps_ and then replaces them, so a change
 * is reported once. scan() also reads stamps_, to reuse the hash of a file whose size, inode and
 * time are unchanged.
 */
#include "soak/DriveWatch.h"

#include <sys/stat.h>

#include <fstream>

namespace ds::soak {

std::uint64_t contentHash(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return 0;
    std::uint64_t h = 1469598103934665603ull;
    char buffer[1 << 16];
    // A short last read fails but still delivers bytes, which gcount() saves: 70000 bytes come as
    // 65536 and then 4464.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        for (std::streamsize i = 0; i < in.gcount(); ++i) {
            h ^= static_cast<unsigned char>(buffer[i]);
            h *= 1099511628211ull;
        }
    }
    return h;
}

std::map<std::string, FileStamp> DriveWatch::scan() const {
    std::map<std::string, FileStamp> found;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(dir_, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        // Hidden names are the scratch files of saves under way and the
        // previous versions the saves keep.
        const bool hidden = it->path().filename().string().starts_with(".");
        std::error_code kind;
        // Skipping the entry alone would still descend into a hidden directory.
        if (hidden && it->is_directory(kind)) it.disable_recursion_pending();
        if (hidden || !it->is_regular_file(kind)) continue;
        struct stat st {};
        if (::stat(it->path().c_str(), &st) != 0) continue;
        const std::string name = it->path().lexically_relative(dir_).string();
        FileStamp stamp{static_cast<std::uintmax_t>(st.st_size), st.st_ino, st.st_mtim, 0};
        auto old = stamps_.find(name);
        // On the first scan stamps_ is empty, so each file found is hashed.
        stamp.contents =
            old != stamps_.end() && old->second.sameFile(stamp) ? old->second.contents : contentHash(it->path());
        found[name] = stamp;
    }
    return found;
}

DriveWatch::Changes DriveWatch::look() {
    std::map<std::string, FileStamp> now = scan();
    Changes changes;
    for (const auto& [name, stamp] : now) {
        auto old = stamps_.find(name);
        if (old == stamps_.end())
            changes.written.push_back({name, std::nullopt});
        else if (!old->second.sameFile(stamp))
            changes.written.push_back({name, old->second});
    }
    // A renamed file appears both here and as written.
    for (const auto& [name, stamp] : stamps_)
        if (!now.count(name)) changes.removed.push_back(name);
    stamps_ = std::move(now);
    return changes;
}

}  // namespace ds::soak
