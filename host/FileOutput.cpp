/*
 * Replaces a file's contents in full, or removes the partial file when writing fails.
 */
#include "host/FileOutput.h"

#include <cstdio>
#include <fstream>

namespace ds {

bool writeWholeFile(const std::string& path, std::string_view bytes) {
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes buffered bytes, so a late write error still shows in the test below.
        out.close();
        if (out) return true;
    }
    std::remove(path.c_str());
    return false;
}

}  // namespace ds
