/*
 * Finds host paths for DOS names by listing a directory and comparing spellings without regard to
 * letter case. directoryOf picks the directory, pickEntry picks among its entries, and the accept
 * test passed in decides which kinds of entry count. findFile and nameTaken list through
 * matchEntry; placeFor lists once itself because it may look through the same entries twice.
 */
#include "disk/DriveMap.h"

#include <sys/stat.h>

#include <algorithm>

#include "base/ProgramError.h"
#include "disk/InstalledData.h"

namespace ds {
namespace {

// Whether `p` is of that kind, links followed, as a reader finds it.
bool isKind(const std::filesystem::path& p, mode_t kind) {
    struct stat st {};
    // A link to nothing makes stat fail, so it is of no kind.
    return ::stat(p.c_str(), &st) == 0 && (st.st_mode & S_IFMT) == kind;
}

bool anything(const std::filesystem::path&) { return true; }

// Among the `entries` of `dir` that spell `wanted` in some letter case and
// pass `accept`, the exact spelling wins; otherwise the first in order, so
// the choice does not depend on the order the host lists them in.
template <class Accept>
std::optional<std::filesystem::path> pickEntry(const std::filesystem::path& dir,
                                               const std::vector<std::string>& entries, const std::string& wanted,
                                               Accept accept) {
    std::vector<std::string> hits;
    for (const std::string& entry : entries)
        if (sameDosFileName(entry, wanted) && accept(dir / entry)) hits.push_back(entry);
    if (hits.empty()) return std::nullopt;
    if (std::find(hits.begin(), hits.end(), wanted) != hits.end()) return dir / wanted;
    // With Page.doc and PAGE.DOC on the host and page.doc wanted, this gives PAGE.DOC, as capitals
    // sort before small letters.
    return dir / *std::min_element(hits.begin(), hits.end());
}

template <class Accept>
std::optional<std::filesystem::path> matchEntry(const std::filesystem::path& dir, const std::string& wanted,
                                                Accept accept, HostIo& io, HostOperation purpose) {
    return pickEntry(dir, io.listDirectory(dir, purpose), wanted, accept);
}

bool isRegularFile(const std::filesystem::path& p) { return isKind(p, S_IFREG); }

std::string capitals(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

}  // namespace

std::filesystem::path DriveMap::directoryOf(const DosName& name, HostIo& io, HostOperation purpose) const {
    // The default drive is not looked up here; a missing directory shows when the caller lists it.
    if (name.drive == 0) return driveDirectory_;
    auto isDirectory = [](const std::filesystem::path& p) { return isKind(p, S_IFDIR); };
    auto dir = matchEntry(driveDirectory_, std::string(1, name.drive), isDirectory, io, purpose);
    if (!dir) throw ProgramError(kDiskNotReady);
    return *dir;
}

std::optional<std::filesystem::path> DriveMap::findFile(const DosName& name, HostIo& io) const {
    auto found =
        matchEntry(directoryOf(name, io, HostOperation::Open), name.fileName(), isRegularFile, io, HostOperation::Open);
    // Reached only when the drive was listed without a match: an error from directoryOf or the
    // listing is raised first.
    if (!found) found = findInstalledData(installedData_, name);
    return found;
}

DrivePlace DriveMap::placeFor(const DosName& name, HostIo& io) const {
    // Create as the purpose makes a refused listing count as a protected disk, not a missing file.
    const std::filesystem::path dir = directoryOf(name, io, HostOperation::Create);
    const std::vector<std::string> entries = io.listDirectory(dir, HostOperation::Create);
    const std::string wanted = name.fileName();
    if (auto existing = pickEntry(dir, entries, wanted, isRegularFile)) {
        DrivePlace place{*existing, *existing, true};
        std::error_code ec;
        // Through a link, the file it names is replaced where it is.
        if (std::filesystem::is_symlink(*existing, ec)) {
            // entry stays the link and file becomes its target, so the link itself survives the
            // replacing.
            auto real = std::filesystem::canonical(*existing, ec);
            if (ec) throw ProgramError(kNotAFile);
            place.file = real;
        }
        return place;
    }
    // No regular file matched above, so a hit here is a directory, a pipe, a dangling link or the
    // like.
    if (pickEntry(dir, entries, wanted, anything)) throw ProgramError(kNotAFile);
    const std::filesystem::path fresh = dir / capitals(wanted);
    return DrivePlace{fresh, fresh, false};
}

// A link to nothing counts as taken here, though findFile passes over it.
bool DriveMap::nameTaken(const DosName& name, HostIo& io) const {
    return matchEntry(directoryOf(name, io, HostOperation::Open), name.fileName(), anything, io, HostOperation::Open)
        .has_value();
}

}  // namespace ds
