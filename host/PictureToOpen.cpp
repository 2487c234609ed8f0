#include "host/PictureToOpen.h"

#include <optional>
#include <system_error>

#include "base/ProgramError.h"
#include "disk/DosName.h"

namespace ds {

namespace {

// The name as the dialog takes it: no extension (the dialog adds ".PIC"),
// and nothing the dialog's entry splits off or the file layer refuses.
bool isPictureName(const std::string& name) {
    const auto dot = name.find('.');
    if (dot == std::string::npos || !sameDosFileName(name.substr(dot), ".PIC")) return false;
    if (name.find(',') != std::string::npos) return false;
    try {
        const DosName parsed = parseDosName(name);
        return !parsed.isDevice() && parsed.drive == 0 && parsed.fileName() == name;
    } catch (const ProgramError&) {
        return false;
    }
}

bool sameFolder(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code ec;
    return std::filesystem::equivalent(a, b, ec) && !ec;
}

// "B:" when `folder` is the drive-letter folder B (or b) of `drive`, ""
// when it is the drive itself; nothing when the drive does not hold it.
std::optional<std::string> driveLetterOf(const std::filesystem::path& folder, const std::filesystem::path& drive) {
    if (sameFolder(folder, drive)) return std::string();
    const std::string letter = folder.filename().string();
    const bool isLetter =
        letter.size() == 1 && ((letter[0] >= 'A' && letter[0] <= 'Z') || (letter[0] >= 'a' && letter[0] <= 'z'));
    if (isLetter && sameFolder(folder.parent_path(), drive)) return letter + ":";
    return std::nullopt;
}

char capital(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

void type(std::vector<KeyEvent>& keys, const std::string& text) {
    for (char c : text) keys.push_back(KeyEvent{static_cast<std::uint8_t>(capital(c)), 0});
}

}  // namespace

std::variant<PictureToOpen, std::string> pictureToOpen(const std::filesystem::path& path,
                                                       const std::filesystem::path& givenDrive) {
    const std::string name = path.filename().string();
    if (!isPictureName(name))
        return "'" + path.string() + "' is not a picture's name: up to eight letters, digits or " + "signs and .PIC";
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec))
        return "no folder '" + folder.string() + "' for '" + path.string() + "'";

    PictureToOpen open;
    std::string prefix;
    const std::optional<std::string> letter = givenDrive.empty() ? std::nullopt : driveLetterOf(folder, givenDrive);
    if (letter) {
        open.drive = givenDrive;
        prefix = *letter;
    } else {
        open.drive = folder;
    }
    const KeyEvent enter{13, 0};
    open.keys.push_back(KeyEvent{' ', 0});  // past the title
    type(open.keys, prefix + name.substr(0, name.find('.')));
    open.keys.push_back(enter);
    type(open.keys, "YN");       // load it, and save under the same name
    open.keys.push_back(enter);  // go on
    return open;
}

}  // namespace ds
