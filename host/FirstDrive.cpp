/*
 * Writes the picture file of an empty Canvas through writeWholeFile(), so a failed write leaves no
 * half-finished DEFAULT.PIC behind.
 */
#include "host/FirstDrive.h"

#include <string_view>

#include "disk/PictureImage.h"
#include "host/FileOutput.h"

namespace ds {

bool startNewDrive(const std::filesystem::path& drive) {
    const PictureFileBytes blank = pictureFileBytes(Canvas{});
    return writeWholeFile((drive / "DEFAULT.PIC").string(),
                          std::string_view(reinterpret_cast<const char*>(blank.data()), blank.size()));
}

}  // namespace ds
