#include "disk/PictureImage.h"

#include <algorithm>

#include "base/ProgramError.h"

namespace ds {
namespace {

constexpr std::size_t kEndMarkOffset = kImageHeaderBytes + kCanvasBytes;  // 16391
constexpr std::uint8_t kEndOfFileMark = 0x1A;
constexpr std::size_t kBlock = 128;

}  // namespace

PictureFileBytes pictureFileBytes(const Canvas& canvas) {
    PictureFileBytes file{};
    const std::uint8_t header[kImageHeaderBytes] = {kImageFileMark, kImageSegment & 0xFF, kImageSegment >> 8, 0x00,
                                                    0x00,           kCanvasBytes & 0xFF,  kCanvasBytes >> 8};
    std::copy(std::begin(header), std::end(header), file.begin());
    std::copy(canvas.bytes.begin(), canvas.bytes.end(), file.begin() + kImageHeaderBytes);
    file[kEndMarkOffset] = kEndOfFileMark;
    // The rest of the last block still holds what the block buffer held the
    // time before: the same places of the block before it.
    for (std::size_t i = kEndMarkOffset + 1; i < kPictureFileBytes; ++i) file[i] = file[i - kBlock];
    return file;
}

void readPicture(ByteSource& source, Canvas& canvas) {
    BlockReader in(source);
    std::uint8_t header[kImageHeaderBytes];
    std::size_t got = in.readInto(header, 1);
    if (got == 0 || header[0] != kImageFileMark) throw ProgramError(kBadFileMode);
    if (in.readInto(header + 1, kImageHeaderBytes - 1) != kImageHeaderBytes - 1) throw ProgramError(kInputPastEnd);
    // The segment and offset the file was saved from do not matter: the
    // data always goes to the Canvas.
    std::size_t length = header[5] | (header[6] << 8);
    std::size_t wanted = std::min<std::size_t>(length, kCanvasBytes);
    // All of it first: a file cut short leaves the drawing as it was.
    std::array<std::uint8_t, kCanvasBytes> image;
    if (in.readInto(image.data(), wanted) != wanted) throw ProgramError(kInputPastEnd);
    std::copy(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(wanted), canvas.bytes.begin());
}

}  // namespace ds
