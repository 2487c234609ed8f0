#pragma once

#include <string>

namespace ds {

// The window's title for a picture: "DOTSMITH — LOGO.PIC", with " •" while
// the drawing has changes not yet saved; in UTF-8, the name read in code
// page 437.
std::string pictureTitle(const std::string& pictureName, bool unsaved);

}  // namespace ds
