#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ds {

// What a file brought onto the drive from the computer becomes.
enum class BroughtKind { Picture, Pattern, Font, HelpPage, PngPicture, Unusable };

// By the extension of the computer's file name, in any letter case.
BroughtKind broughtKindOf(std::string_view fileName);

// The drive name for a file brought in: its name made a DOS name in
// capitals (characters a DOS name cannot hold left out, cut to 8 + 3; a PNG
// becomes a .PIC). A name already on the drive (in any letter case) is
// replaced only when `replace` is set; otherwise a digit or two at the end
// of the base make a free name. Nullopt for a file of no usable kind.
std::optional<std::string> driveFileNameFor(std::string_view fileName, const std::vector<std::string>& onDrive,
                                            bool replace);

}  // namespace ds
