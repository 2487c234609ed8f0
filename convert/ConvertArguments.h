#pragma once

#include <optional>
#include <string>
#include <vector>

#include "convert/OneBit.h"
#include "raster/ScreenRender.h"

namespace ds {

enum class FileKind { Picture, Pattern, Font, Png, Other };

// What a file is taken for, by its extension in any letter case.
FileKind fileKindOf(const std::string& path);

// The widest --size asks for.
inline constexpr int kMaxThumbnailWidth = 10000;

struct ConvertRequest {
    std::string input, output;
    FileKind inputKind = FileKind::Other;   // by its name, or as --from says
    FileKind outputKind = FileKind::Other;  // by its name; a PNG for --size
    bool help = false, version = false;
    bool force = false;
    // PNG written
    Rgb colour{0xFF, 0xFF, 0xFF};
    bool aspect = false;
    // Square pixels scaled to at most this many across (a page at 4:3).
    std::optional<int> size;
    // picture read or written: rows 192-199 kept
    bool statusRow = true;
    // PNG read
    OneBitOptions oneBit;
    bool stretch = false;
};

// The request, or nullopt with the reason in `problem`.
std::optional<ConvertRequest> parseConvertArguments(const std::vector<std::string>& args, std::string& problem);

// The synopsis, and what --help adds to it.
extern const char* const kConvertUsage;
extern const char* const kConvertHelp;

}  // namespace ds
