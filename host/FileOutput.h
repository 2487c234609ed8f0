#pragma once

#include <string>
#include <string_view>

namespace ds {

// Writes the bytes to the file, replacing it; false when that fails.
bool writeWholeFile(const std::string& path, std::string_view bytes);

// Reads a whole file ("-" is standard input); false when it cannot be read.
bool readWholeFile(const std::string& path, std::string& out);

}  // namespace ds
