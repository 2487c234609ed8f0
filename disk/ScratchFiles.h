#pragma once

#include <sys/types.h>
#include <filesystem>
#include <optional>
#include <string>

namespace ds {

// A save writes its new file under a hidden scratch name first,
// ".NAME.dotsmith-<pid>-<n>.tmp" beside the file it replaces: the leading
// dot keeps every name the program can type away from it, the marker and
// the exact shape of the numbers keep it apart from the user's own hidden
// files, and the process id says whose it is.
inline constexpr const char* kScratchMarker = "dotsmith-";

std::string scratchNameFor(const std::string& fileName, pid_t pid, unsigned serial);

// What a scratch name is made of, if the program could have written it.
struct ScratchName {
    std::string fileName;  // the name of the file it was to replace
    pid_t pid = 0;
    unsigned serial = 0;
};
std::optional<ScratchName> parseScratchName(const std::string& entryName);

// Removes the scratch files that saves killed half way left on the drive
// (their process is gone), and only those: in the drive directory, in its
// drive letters' directories and in the versions folders of both, never
// through a link, and only under names a save of the program makes in that
// folder. Tells how many. Never raises: a leftover that stays is no harm.
int removeLeftoversOnDrive(const std::filesystem::path& drive) noexcept;

}  // namespace ds
