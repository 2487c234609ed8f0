#pragma once

#include <ctime>
#include <filesystem>

#include "raster/Canvas.h"

namespace ds {

// The name under which a drawing that was not saved is kept among the
// drive's previous versions: ".versions/UNSAVED.<yyyymmdd-hhmmss>.PIC"
// (UTC), the last ten of them.
inline constexpr const char* kUnsavedPictureName = "UNSAVED.PIC";

// Writes `page` as its picture file into the versions folder of the drive
// directory `drive`, under a scratch name first and renamed when complete,
// then prunes the kept drawings to the last ten. Gives the file's path;
// raises the program's error number when it cannot be written (nothing is
// left behind then).
std::filesystem::path keepUnsavedPicture(const std::filesystem::path& drive, const Canvas& page, std::time_t now);

}  // namespace ds
