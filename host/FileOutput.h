#pragma once

#include <string>
#include <string_view>

namespace ds {

// Writes the bytes to the file, replacing it; false when that fails, and
// then no partial file is left behind.
bool writeWholeFile(const std::string& path, std::string_view bytes);

}  // namespace ds
