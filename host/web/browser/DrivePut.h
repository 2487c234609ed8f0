#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace ds {

// Puts a file brought in onto the drive as a save puts its file there:
// written whole under a scratch name first, then in place of the file of
// that name, which is kept in the drive's versions. Failures are raised as
// the program's errors (base/ProgramError.h).
void putOnDrive(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);

}  // namespace ds
