#pragma once

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "disk/DrivePlace.h"

namespace ds {

// Every file a save replaces is kept as a previous version, in the hidden
// folder ".versions" beside its name on the drive, as
// ".versions/NAME.<yyyymmdd-hhmmss>.EXT" (the time of the save, UTC, with
// "-2", "-3" ... for more saves in the same second); the last ten of each
// name are kept. They are ordinary files, for the converter to read or to be
// copied back under a name of the drive.
inline constexpr const char* kVersionsFolder = ".versions";
inline constexpr int kVersionsKept = 10;

// The name the version of `fileName` saved at `when` gets; `sequence` 1 for
// the first of that second.
std::string versionName(const std::string& fileName, std::time_t when, int sequence);

// The versions of `fileName` in a versions folder, oldest first.
std::vector<std::string> versionsOf(const std::filesystem::path& folder, const std::string& fileName);

// Keeps the file of `place` as a version of its entry's name, before the
// save puts its new file in its place; gives the version's path. A hard link
// where the host allows one, else a copy. Host failures are raised as those
// of a commit (error 61 for a copy that does not fit, and so on).
std::filesystem::path keepPreviousVersion(const DrivePlace& place, std::time_t now);

// Removes the oldest versions of the entry's name beyond the last ten.
// Never raises: a version too many is no harm.
void pruneVersions(const DrivePlace& place) noexcept;

}  // namespace ds
