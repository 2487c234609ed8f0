#pragma once

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "base/Key.h"

namespace ds {

// A picture named on the command line, opened through the start-up dialog
// as the user would: the drive it lies on and the keys that answer the
// dialog for it (past the title, its name, load it, keep the name, go on).
// A missing or damaged file then brings the dialog back as typed.
struct PictureToOpen {
    std::filesystem::path drive;
    std::vector<KeyEvent> keys;
};

// `path` must end in a DOS picture name (up to eight characters, ".PIC" in
// any case). The drive is `givenDrive` when that holds the picture, in
// itself or in a drive-letter folder of it, else the picture's folder.
// The error is a sentence naming what is wrong.
[[nodiscard]] std::variant<PictureToOpen, std::string> pictureToOpen(const std::filesystem::path& path,
                                                                     const std::filesystem::path& givenDrive);

}  // namespace ds
