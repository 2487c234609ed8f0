#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "disk/BlockReader.h"
#include "raster/Canvas.h"

namespace ds {

inline constexpr std::uint8_t kImageFileMark = 0xFD;
inline constexpr std::size_t kImageHeaderBytes = 7;
inline constexpr std::uint16_t kImageSegment = 0xB800;
// Header, Canvas and the end-of-file mark, filled up to whole 128-byte blocks.
inline constexpr std::size_t kPictureFileBytes = 16512;

using PictureFileBytes = std::array<std::uint8_t, kPictureFileBytes>;

// The exact bytes of the picture file of a Canvas.
PictureFileBytes pictureFileBytes(const Canvas& canvas);

// Reads a picture file into the Canvas at offset 0: error 54 when the file
// does not start with the image mark, 62 when it ends before the header or
// before the number of bytes the header gives. The Canvas is changed only by
// a file read whole: after any failure it is as it was. A length beyond the
// Canvas fills the Canvas and ignores the rest.
void readPicture(ByteSource& source, Canvas& canvas);

}  // namespace ds
