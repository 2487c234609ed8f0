#include "soak/DriveWatch.h"

#include <sys/stat.h>

namespace ds::soak {

std::map<std::string, FileStamp> DriveWatch::scan() const {
    std::map<std::string, FileStamp> found;
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_, ec)) {
        // Hidden names are the scratch files of saves under way.
        if (!entry.is_regular_file(ec) || entry.path().filename().string().starts_with(".")) continue;
        struct stat st {};
        if (::stat(entry.path().c_str(), &st) != 0) continue;
        found[std::filesystem::relative(entry.path(), dir_).string()] =
            FileStamp{static_cast<std::uintmax_t>(st.st_size), st.st_ino, st.st_mtim};
    }
    return found;
}

DriveWatch::Changes DriveWatch::look() {
    std::map<std::string, FileStamp> now = scan();
    Changes changes;
    for (const auto& [name, stamp] : now) {
        auto old = stamps_.find(name);
        if (old == stamps_.end() || !(old->second == stamp)) changes.written.push_back(name);
    }
    for (const auto& [name, stamp] : stamps_)
        if (!now.count(name)) changes.removed.push_back(name);
    stamps_ = std::move(now);
    return changes;
}

}  // namespace ds::soak
