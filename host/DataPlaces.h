#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace ds {

// Where an installed program keeps its help pages and fonts: the data
// directory of the same installation (PREFIX/share/dotsmith beside
// PREFIX/bin), or empty when there is none, as in a build directory.
std::filesystem::path installedDataBeside(const std::filesystem::path& program);

// The running program's own file.
std::filesystem::path runningProgram();

// The drive of the desktop program when none is given: the folder DOTSMITH
// in the user's home, made on first use. Nullopt, with the reason in
// `problem`, when there is no home or the folder cannot be made.
std::optional<std::filesystem::path> personalDrive(const char* home, std::string& problem);

}  // namespace ds
