#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace ds {

// The whole of a regular, non-empty input file. ConvertError (without the
// file's name) when it is missing, a directory, unreadable, empty or huge.
std::vector<std::uint8_t> readInputFile(const std::filesystem::path& path);

// ConvertError when the output would be the input file itself, however it
// is named (links, letter case), or an existing file without `force`.
void checkOutputPath(const std::filesystem::path& input, const std::filesystem::path& output,
                     bool force);

// Writes a temporary file beside the output and renames it into place once
// it is complete, so a failure never leaves half a file. Without `force`
// an output that appeared meanwhile is still not replaced.
void writeOutputFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                     bool force);

}  // namespace ds
