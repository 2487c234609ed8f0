/*
 * Turns the name of a file from the computer into a name for the drive, or refuses it. The
 * extension alone decides the kind; the base is reduced to at most eight DOS characters. The
 * result is then looked up among the names on the drive, and a clash is settled by reusing the
 * existing name or by numbering the new one.
 */
#include "host/web/DriveFileName.h"

#include <algorithm>
#include <cstring>

#include "disk/DosName.h"

namespace ds {
namespace {

constexpr std::size_t kBaseLength = 8;

std::string upperCase(std::string_view s) {
    std::string out(s);
    // Just ASCII letters change; bytes of other characters pass through and are dropped later by
    // dosBase().
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string_view extensionOf(std::string_view fileName) {
    const std::size_t dot = fileName.rfind('.');
    return dot == std::string_view::npos ? std::string_view{} : fileName.substr(dot + 1);
}

// The characters of the computer's base name that a DOS name can hold.
std::string dosBase(std::string_view fileName) {
    const std::size_t slash = fileName.find_last_of("/\\");
    if (slash != std::string_view::npos) fileName.remove_prefix(slash + 1);
    const std::size_t dot = fileName.rfind('.');
    if (dot != std::string_view::npos) fileName = fileName.substr(0, dot);
    std::string base;
    // Bytes from 0x7F up are left out, which removes UTF-8 letters whole. "my.photo café.png"
    // gives MYPHOTOC: the inner dot and the space go, and the ninth character no longer fits.
    for (char c : upperCase(fileName)) {
        const auto u = static_cast<unsigned char>(c);
        if (u > 0x20 && u < 0x7F && !std::strchr(".\"*/:<>?\\|", c) && base.size() < kBaseLength) base += c;
    }
    // A name such as ".pic" leaves nothing of its base.
    return base.empty() ? "FILE" : base;
}

// The drive's own spelling of the name, if it has a file of that name.
std::optional<std::string> onTheDrive(const std::string& name, const std::vector<std::string>& onDrive) {
    const auto it = std::find_if(onDrive.begin(), onDrive.end(),
                                 [&](const std::string& other) { return sameDosFileName(name, other); });
    if (it == onDrive.end()) return std::nullopt;
    return *it;
}

}  // namespace

BroughtKind broughtKindOf(std::string_view fileName) {
    const std::string ext = upperCase(extensionOf(fileName));
    if (ext == "PIC") return BroughtKind::Picture;
    if (ext == "PTN") return BroughtKind::Pattern;
    if (ext == "FNT") return BroughtKind::Font;
    if (ext == "HLP") return BroughtKind::HelpPage;
    if (ext == "PNG") return BroughtKind::PngPicture;
    return BroughtKind::Unusable;
}

std::optional<std::string> driveFileNameFor(std::string_view fileName, const std::vector<std::string>& onDrive,
                                            bool replace) {
    const BroughtKind kind = broughtKindOf(fileName);
    if (kind == BroughtKind::Unusable) return std::nullopt;
    const std::string extension = kind == BroughtKind::PngPicture ? "PIC" : upperCase(extensionOf(fileName));
    const std::string base = dosBase(fileName);
    const std::string name = base + "." + extension;
    const std::optional<std::string> existing = onTheDrive(name, onDrive);
    if (!existing) return name;
    // The drive's own spelling is returned, so the caller writes to the existing file's name.
    if (replace) return existing;
    // The number takes the place of the last letters when the base is full: with PICTURES.PIC
    // taken, PICTURE2.PIC is tried first and PICTUR10.PIC at ten. If all up to 99 are taken, there
    // is no name.
    for (int n = 2; n < 100; ++n) {
        const std::string suffix = std::to_string(n);
        const std::string candidate = base.substr(0, kBaseLength - suffix.size()) + suffix + "." + extension;
        if (!onTheDrive(candidate, onDrive)) return candidate;
    }
    return std::nullopt;
}

}  // namespace ds
