#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace ds {

// A regular, non-empty input file open for reading, and its length; it is
// closed when this goes. ConvertError (without the file's name) when it is
// missing, a directory, unreadable or empty.
class InputFile {
public:
    explicit InputFile(const std::filesystem::path& path);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    int fd() const { return fd_; }
    std::uint64_t length() const { return length_; }

private:
    int fd_ = -1;
    std::uint64_t length_ = 0;
};

// The whole of a regular, non-empty input file. ConvertError (without the
// file's name) when it is missing, a directory, unreadable, empty or huge.
std::vector<std::uint8_t> readInputFile(const std::filesystem::path& path);

// ConvertError when the output would be the input file itself, however it
// is named (links, letter case), or an existing file without `force`.
void checkOutputPath(const std::filesystem::path& input, const std::filesystem::path& output, bool force);

// Writes a temporary file beside the output and renames it into place once
// it is complete, so a failure never leaves half a file. Without `force`
// an output that appeared meanwhile is still not replaced.
void writeOutputFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, bool force);

}  // namespace ds
