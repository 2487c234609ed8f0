#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace ds::testing {

using Bytes = std::vector<std::uint8_t>;

// The whole of a file; empty when it cannot be read.
inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline Bytes readBytes(const std::filesystem::path& path) {
    const std::string bytes = readFile(path);
    return Bytes(bytes.begin(), bytes.end());
}

}  // namespace ds::testing
