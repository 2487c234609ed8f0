#include "disk/DriveMap.h"

#include <sys/stat.h>

#include <algorithm>

#include "base/BasicError.h"
#include "disk/InstalledData.h"

namespace ds {
namespace {

bool isKind(const std::filesystem::path& p, mode_t kind) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 && (st.st_mode & S_IFMT) == kind;
}

// Among the entries of `dir` that spell `wanted` in some letter case and are
// of the given kind, the exact spelling wins; otherwise the first in order,
// so the choice does not depend on the order the host lists them in.
std::optional<std::filesystem::path> matchEntry(const std::filesystem::path& dir,
                                                const std::string& wanted, mode_t kind,
                                                HostIo& io, HostOperation purpose) {
    std::vector<std::string> hits;
    for (const std::string& entry : io.listDirectory(dir, purpose))
        if (sameDosFileName(entry, wanted) && isKind(dir / entry, kind)) hits.push_back(entry);
    if (hits.empty()) return std::nullopt;
    if (std::find(hits.begin(), hits.end(), wanted) != hits.end()) return dir / wanted;
    return dir / *std::min_element(hits.begin(), hits.end());
}

std::string capitals(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

}  // namespace

std::filesystem::path DriveMap::directoryOf(const DosName& name, HostIo& io,
                                            HostOperation purpose) const {
    if (name.drive == 0) return driveDirectory_;
    auto dir = matchEntry(driveDirectory_, std::string(1, name.drive), S_IFDIR, io, purpose);
    if (!dir) throw BasicError(kDiskNotReady);
    return *dir;
}

std::optional<std::filesystem::path> DriveMap::findFile(const DosName& name, HostIo& io) const {
    auto found = matchEntry(directoryOf(name, io, HostOperation::Open), name.fileName(), S_IFREG, io,
                            HostOperation::Open);
    if (!found) found = findInstalledData(installedData_, name);
    return found;
}

std::filesystem::path DriveMap::placeFor(const DosName& name, HostIo& io) const {
    std::filesystem::path dir = directoryOf(name, io, HostOperation::Create);
    if (auto existing = matchEntry(dir, name.fileName(), S_IFREG, io, HostOperation::Create))
        return *existing;
    return dir / capitals(name.fileName());
}

}  // namespace ds
