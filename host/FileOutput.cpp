#include "host/FileOutput.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

namespace ds {

bool writeWholeFile(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}

bool readWholeFile(const std::string& path, std::string& out) {
    std::ostringstream buffer;
    if (path == "-") {
        buffer << std::cin.rdbuf();
        out = buffer.str();
        return !std::cin.bad();
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    buffer << in.rdbuf();
    out = buffer.str();
    return !in.bad();
}

}  // namespace ds
