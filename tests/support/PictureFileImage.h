#pragma once

#include <algorithm>

#include "disk/PictureImage.h"
#include "raster/Canvas.h"
#include "support/FileBytes.h"

namespace ds::testing {

// The page a picture file holds, copied byte for byte from behind its
// header: what was written, not what the program's loader makes of it.
// The file must be a whole picture file (check its size first).
inline Canvas imageInFile(const Bytes& file) {
    Canvas c;
    std::copy(file.begin() + kImageHeaderBytes, file.begin() + kImageHeaderBytes + kCanvasBytes, c.bytes.begin());
    return c;
}

}  // namespace ds::testing
