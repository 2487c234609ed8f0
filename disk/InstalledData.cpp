/*
 * Looks up a help page or font in the installed directory, checking the name before any host call;
 * a directory that cannot be opened yields nothing.
 */
#include "disk/InstalledData.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace ds {
namespace {

std::string capitals(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

}  // namespace

bool isInstalledDataName(const DosName& name) {
    if (name.drive != 0 || name.isDevice()) return false;
    const std::string base = capitals(name.base), ext = capitals(name.extension);
    // Each prefix goes with its own extension: DSMF-A.HLP is refused.
    return (ext == "HLP" && base.rfind("DSM-", 0) == 0) || (ext == "FNT" && base.rfind("DSMF-", 0) == 0);
}

std::optional<std::filesystem::path> findInstalledData(const std::filesystem::path& dir, const DosName& name) {
    if (dir.empty() || !isInstalledDataName(name)) return std::nullopt;
    std::error_code ec;
    std::vector<std::filesystem::path> hits;
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (sameDosFileName(it->path().filename().string(), name.fileName()) && it->is_regular_file(ec))
            hits.push_back(it->path());
    if (hits.empty()) return std::nullopt;
    // A case-sensitive host can hold both dsm-a.hlp and DSM-A.HLP; listing order is unspecified,
    // so the smallest path, here the capitals, wins.
    return *std::min_element(hits.begin(), hits.end());
}

}  // namespace ds
