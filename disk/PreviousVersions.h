#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "disk/DrivePlace.h"

namespace ds {

// Every file a save replaces is kept as a previous version, in the hidden
// folder ".versions" beside its name on the drive, as
// ".versions/NAME.<yyyymmdd-hhmmss>.EXT" (the time of the save, UTC, with
// "-2", "-3" ... for more saves in the same second). They are ordinary
// files, for the converter to read or to be copied back under a name of the
// drive. The names of a folder sort in the order the versions were made:
// a save while the clock stands behind the newest version of the folder
// (a clock set back, another computer on a shared drive) takes that
// version's time, with the next sequence.
inline constexpr const char* kVersionsFolder = ".versions";
inline constexpr int kVersionsKept = 10;

// How much a versions folder keeps: the last `perName` versions of each
// name, and of the whole folder no more than `folderBytes` or the size of
// the live files beside it, whichever is more, counted in the blocks they
// really use (a version that shares its file with another name costs
// nothing). The oldest go first; the one a save has just made never.
struct VersionLimits {
    int perName = kVersionsKept;
    std::uint64_t folderBytes = std::uint64_t{64} << 20;
};

// What a version's name is made of.
struct VersionName {
    std::string fileName;  // NAME.EXT of the file it kept
    std::string stamp;     // yyyymmdd-hhmmss
    int sequence = 1;
};
std::optional<VersionName> parseVersionName(const std::string& entry);

// A version found in a versions folder.
struct VersionEntry {
    std::string fileName;
    std::string stamp;
    int sequence = 1;
    std::string entry;  // its name in the folder
    bool operator<(const VersionEntry& o) const;
};
// Every version in a folder, in the order they were made.
std::vector<VersionEntry> versionsIn(const std::filesystem::path& folder);
// Those of them that keep `fileName`.
std::vector<VersionEntry> only(const std::vector<VersionEntry>& all, const std::string& fileName);

// The name the version of `fileName` saved at `when` gets; `sequence` 1 for
// the first of that second.
std::string versionName(const std::string& fileName, std::time_t when, int sequence);
// The same with the stamp given as it stands in a name (yyyymmdd-hhmmss).
std::string versionEntryName(const std::string& fileName, const std::string& stamp, int sequence);

// The versions of `fileName` in a versions folder, oldest first.
std::vector<std::string> versionsOf(const std::filesystem::path& folder, const std::string& fileName);

// Keeps the file of `place` as a version of its entry's name, before the
// save puts its new file in its place; gives the version's path. A hard link
// where the host allows one, else a copy. Host failures are raised as those
// of a commit (error 61 for a copy that does not fit, and so on); a
// ".versions" that is no folder of the drive's own (a file, a link) is
// refused with error 75.
std::filesystem::path keepPreviousVersion(const DrivePlace& place, std::time_t now);

// The versions folder made if missing; refused (error 75) when a file or
// a link stands in its place.
void requireVersionsFolder(const std::filesystem::path& folder);
// Where the next version of `fileName` in `folder` goes, by the same order
// of stamps as the versions a save keeps.
std::filesystem::path nextVersionPath(const std::filesystem::path& folder, const std::string& fileName,
                                      std::time_t now);

// Removes versions beyond the limits from the folder that holds `made`,
// the version the save has just made, which stays. Never raises: a version
// too many is no harm.
void pruneVersions(const std::filesystem::path& made, const VersionLimits& limits = {}) noexcept;

}  // namespace ds
