/*
 * Saves the screen as one or two PNG files without touching an existing name. The names are
 * claimed first, by creating empty files and keeping their descriptors open; only then are the
 * pictures encoded and written through those same descriptors. The first failure is kept in the
 * result's failed path, and from then on the remaining files are closed and removed instead of
 * filled.
 */
#include "host/ScreenDump.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "host/ScreenPng.h"

namespace ds {

namespace {

constexpr int kMostNumbers = 1000;

std::filesystem::path shownName(const std::filesystem::path& stem) { return stem.string() + ".png"; }
std::filesystem::path originalName(const std::filesystem::path& stem) { return stem.string() + "-640x200.png"; }

// A new file of that name, never one that is there nor through a link: -1
// with errno EEXIST when the name is taken by anything.
int createNew(const std::filesystem::path& path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}

// A write may take only part of the bytes or be interrupted by a signal, so the loop goes on from
// where the last one stopped. A return of 0 counts as failure, which keeps the loop from spinning.
bool writeAll(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

struct Made {
    std::filesystem::path path;
    int fd;
};

// The files of the first free number, all of them made here and empty;
// nothing when a name cannot be made for another reason than being taken.
std::optional<std::vector<Made>> makeFreeNames(const std::filesystem::path& drive, const std::string& stamp,
                                               bool keepOriginal, std::filesystem::path& failed) {
    for (int n = 1; n <= kMostNumbers; ++n) {
        const auto stem = drive / ("dotsmith-" + stamp + (n == 1 ? "" : "-" + std::to_string(n)));
        std::vector<std::filesystem::path> names = {shownName(stem)};
        if (keepOriginal) names.push_back(originalName(stem));
        std::vector<Made> made;
        bool taken = false;
        for (const auto& name : names) {
            const int fd = createNew(name);
            if (fd >= 0) {
                made.push_back({name, fd});
                continue;
            }
            // errno still belongs to the failed open here; the close and unlink calls below may
            // change it.
            taken = errno == EEXIST;
            if (!taken) failed = name;
            break;
        }
        if (made.size() == names.size()) return made;
        // If the .png name was free but its -640x200.png was taken, the new .png goes again, so
        // that both files of a pair carry the same number.
        for (const Made& m : made) {
            ::close(m.fd);
            ::unlink(m.path.c_str());
        }
        if (!taken) return std::nullopt;
    }
    failed = shownName(drive / ("dotsmith-" + stamp));
    return std::nullopt;
}

}  // namespace

ScreenDumpResult saveScreenDump(const std::filesystem::path& drive, const std::string& stamp,
                                const DisplayState& display, bool keepOriginal) {
    ScreenDumpResult result;
    const auto made = makeFreeNames(drive, stamp, keepOriginal, result.failed);
    if (!made) return result;
    // In the order makeFreeNames lists the names: the 4:3 picture first, the 640 x 200 one second.
    const ScreenShape shapes[] = {ScreenShape::Shown, ScreenShape::Stored};
    for (std::size_t i = 0; i < made->size(); ++i) {
        const Made& m = (*made)[i];
        const bool ok = result.failed.empty() && [&] {
            const auto bytes = encodePng(screenPicture(display, shapes[i]));
            return bytes && writeAll(m.fd, *bytes);
        }();
        // Closed whether or not the writing went well. A write error can surface as late as this,
        // so a failed close discards the file too.
        const bool closed = ::close(m.fd) == 0;
        if (ok && closed) {
            result.written.push_back(m.path);
            continue;
        }
        ::unlink(m.path.c_str());
        if (result.failed.empty()) result.failed = m.path;
    }
    return result;
}

}  // namespace ds
