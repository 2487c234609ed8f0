#include "host/DataPlaces.h"

#include <system_error>

#ifndef DOTSMITH_DATA_FROM_BIN
#define DOTSMITH_DATA_FROM_BIN "../share/dotsmith"
#endif

namespace ds {

std::filesystem::path installedDataBeside(const std::filesystem::path& program) {
    std::error_code ec;
    const std::filesystem::path dir =
        std::filesystem::weakly_canonical(program.parent_path() / DOTSMITH_DATA_FROM_BIN, ec);
    if (ec || !std::filesystem::is_directory(dir, ec)) return {};
    return dir;
}

std::filesystem::path runningProgram() {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : self;
}

std::optional<std::filesystem::path> personalDrive(const char* home, std::string& problem) {
    if (!home || !*home) {
        problem = "no home directory (HOME is not set); give one with --drive DIR";
        return std::nullopt;
    }
    const std::filesystem::path dir = std::filesystem::path(home) / "DOTSMITH";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (!std::filesystem::is_directory(dir)) {
        problem = "cannot make the drive directory '" + dir.string() + "'" +
                  (ec ? ": " + ec.message() : std::string());
        return std::nullopt;
    }
    return dir;
}

}  // namespace ds
