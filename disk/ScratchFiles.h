#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>

namespace ds {

// A save writes its new file under a hidden scratch name first,
// ".NAME.<pid>-<n>.tmp" beside the file it replaces: the leading dot keeps
// every name the program can type away from it, and the process id says
// whose it is.
std::string scratchNameFor(const std::string& fileName, pid_t pid, unsigned serial);

// The process that made a scratch file of this name, if it is one.
std::optional<pid_t> scratchOwner(const std::string& entryName);

// Removes the scratch files in `dir` whose process is gone (a save killed
// half way); tells how many. Never raises: a leftover that stays is no harm.
int removeLeftoversIn(const std::filesystem::path& dir) noexcept;

}  // namespace ds
