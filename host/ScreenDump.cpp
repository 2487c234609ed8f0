/*
 * Picks a file stem whose names are free in the drive directory, then writes the screen under it
 * once or twice and reports which paths were written and which one failed.
 */
#include "host/ScreenDump.h"

#include <system_error>

#include "host/ScreenPng.h"

namespace ds {

namespace {

std::filesystem::path shownName(const std::filesystem::path& stem) { return stem.string() + ".png"; }
std::filesystem::path originalName(const std::filesystem::path& stem) { return stem.string() + "-640x200.png"; }

bool taken(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec) || ec;
}

}  // namespace

ScreenDumpResult saveScreenDump(const std::filesystem::path& drive, const std::string& stamp,
                                const DisplayState& display, bool keepOriginal) {
    std::filesystem::path stem;
    for (int n = 1;; ++n) {
        stem = drive / ("dotsmith-" + stamp + (n == 1 ? "" : "-" + std::to_string(n)));
        // Both names must be free when both are wanted, so the pair shares one number.
        if (!taken(shownName(stem)) && !(keepOriginal && taken(originalName(stem)))) break;
    }
    ScreenDumpResult result;
    const auto save = [&](const std::filesystem::path& path, ScreenShape shape) {
        // After one failure nothing more is tried, so a path written earlier stays listed beside
        // the failed one.
        if (!result.failed.empty()) return;
        if (writeScreenPng(path.string(), display, shape))
            result.written.push_back(path);
        else
            result.failed = path;
    };
    save(shownName(stem), ScreenShape::Shown);
    if (keepOriginal) save(originalName(stem), ScreenShape::Stored);
    return result;
}

}  // namespace ds
