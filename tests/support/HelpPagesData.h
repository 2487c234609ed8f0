#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "support/FileBytes.h"

namespace ds::testing {

// The bytes of a shipped data file, for the help-page and font tests; a
// missing one is a fault of the setup, not an empty file.
inline std::string fileBytes(const std::string& path) {
    if (!std::filesystem::is_regular_file(path)) throw std::runtime_error("cannot open " + path);
    return readFile(path);
}

}  // namespace ds::testing
