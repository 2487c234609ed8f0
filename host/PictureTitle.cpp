/*
 * Builds the window title, converting the name byte by byte from code page 437 to UTF-8.
 */
#include "host/PictureTitle.h"

#include "host/Cp437.h"

namespace ds {

std::string pictureTitle(const std::string& pictureName, bool unsaved) {
    std::string title = "DOTSMITH \u2014 ";
    for (unsigned char c : pictureName) appendUtf8(title, cp437ToUnicode(c));
    if (unsaved) title += " \u2022";
    return title;
}

}  // namespace ds
