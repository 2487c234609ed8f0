#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/FileBytes.h"

namespace ds::testing {

// A fresh temporary directory to serve as the drive, removed afterwards.
class TempDrive {
public:
    TempDrive() {
        std::string pattern = (std::filesystem::temp_directory_path() / "dsm-drive-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
        dir_ = pattern;
    }
    ~TempDrive() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    TempDrive(const TempDrive&) = delete;
    TempDrive& operator=(const TempDrive&) = delete;

    const std::filesystem::path& dir() const { return dir_; }
    std::filesystem::path path(const std::string& name) const { return dir_ / name; }

    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream out(path(name), std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    void write(const std::string& name, const Bytes& bytes) const {
        write(name, std::string(bytes.begin(), bytes.end()));
    }
    Bytes read(const std::string& name) const { return readBytes(path(name)); }
    std::string text(const std::string& name) const { return readFile(path(name)); }
    // Puts a copy of a shipped data file (a help page, a font) on the drive.
    void copyDataFile(const std::string& name) const {
        std::filesystem::copy_file(std::filesystem::path(DOTSMITH_DATA_DIR) / name, path(name));
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(path(name)); }
    // Every entry of the drive directory, sorted.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path dir_;
};

// The number of file descriptors this process holds open.
inline int openDescriptorCount() {
    int n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
    return n;
}

}  // namespace ds::testing
