#pragma once

// The bytes of a shipped data file, for the help-page and font tests.

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace ds::test {

inline std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace ds::test
