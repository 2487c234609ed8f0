#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "raster/DisplayState.h"

namespace ds {

struct ScreenDumpResult {
    std::vector<std::filesystem::path> written;
    std::filesystem::path failed;  // empty when everything was written
};

// What Print Screen saves into the drive directory: dotsmith-STAMP.png, the
// screen at its 4:3 shape, and with `keepOriginal` the 640 x 200 original
// beside it as dotsmith-STAMP-640x200.png. A name already taken gets a
// number (dotsmith-STAMP-2.png ...): no file is ever replaced, and a name
// taken by a link, even one to nowhere, is never written through.
ScreenDumpResult saveScreenDump(const std::filesystem::path& drive, const std::string& stamp,
                                const DisplayState& display, bool keepOriginal);

}  // namespace ds
