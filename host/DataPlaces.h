#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace ds {

// The note a build tree keeps beside its programs: one line, the source
// tree's data directory. It is never installed.
inline constexpr const char* kSourceDataNote = "dotsmith-source-data";

// Where a program finds the help pages and fonts that come with it: the data
// directory of its installation (PREFIX/share/dotsmith beside PREFIX/bin);
// run from a build tree, the source tree's data directory that the build's
// note names; empty when there is neither.
std::filesystem::path installedDataBeside(const std::filesystem::path& program);

// The running program's own file.
std::filesystem::path runningProgram();

// The drive of the desktop program when none is given: the folder DOTSMITH
// in the user's home, made on first use. Nullopt, with the reason in
// `problem`, when there is no home or the folder cannot be made. `made`
// tells whether this call made it.
std::optional<std::filesystem::path> personalDrive(const char* home, std::string& problem, bool* made = nullptr);

}  // namespace ds
