/*
 * Finds directories on the host: the data that comes with the program and the user's default
 * drive. The data lookup tries a path relative to the program's own directory first and a note
 * file beside the program second. Directory candidates there pass through existingDirectory(), so
 * an empty path is the one sign of failure.
 */
#include "host/DataPlaces.h"

#include <fstream>
#include <string>
#include <system_error>

#ifndef DOTSMITH_DATA_FROM_BIN
#define DOTSMITH_DATA_FROM_BIN "../share/dotsmith"
#endif

namespace ds {

namespace {

std::filesystem::path existingDirectory(const std::filesystem::path& path) {
    std::error_code ec;
    // Resolves links and "..", so with the default setting a program in /opt/bin gets
    // /opt/share/dotsmith. A path that does not exist is no error here, hence the separate
    // directory test.
    const std::filesystem::path dir = std::filesystem::weakly_canonical(path, ec);
    if (ec || !std::filesystem::is_directory(dir, ec)) return {};
    return dir;
}

// The directory named on the first line of a build tree's note.
std::filesystem::path notedDirectory(const std::filesystem::path& note) {
    std::ifstream in(note);
    std::string line;
    if (!in || !std::getline(in, line) || line.empty()) return {};
    return existingDirectory(line);
}

}  // namespace

std::filesystem::path installedDataBeside(const std::filesystem::path& program) {
    const std::filesystem::path installed = existingDirectory(program.parent_path() / DOTSMITH_DATA_FROM_BIN);
    if (!installed.empty()) return installed;
    return notedDirectory(program.parent_path() / kSourceDataNote);
}

std::filesystem::path runningProgram() {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : self;
}

std::optional<std::filesystem::path> personalDrive(const char* home, std::string& problem, bool* made) {
    if (!home || !*home) {
        problem = "no home directory (HOME is not set); give one with --drive DIR";
        return std::nullopt;
    }
    const std::filesystem::path dir = std::filesystem::path(home) / "DOTSMITH";
    std::error_code ec;
    // False without an error when the folder already stood there, so `made` stays false on later
    // runs.
    const bool fresh = std::filesystem::create_directories(dir, ec);
    if (made) *made = fresh && !ec;
    if (!std::filesystem::is_directory(dir)) {
        problem = "cannot make the drive directory '" + dir.string() + "'" + (ec ? ": " + ec.message() : std::string());
        return std::nullopt;
    }
    return dir;
}

}  // namespace ds
