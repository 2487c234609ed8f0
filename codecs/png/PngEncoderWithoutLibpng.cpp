// encodePng where there is no libpng (the web page's build): the plain
// encoder, which gives the same chunks and pixels.
#include "codecs/png/PlainPngEncoder.h"

namespace ds {

std::optional<std::vector<std::uint8_t>> encodePng(const PngPicture& picture) { return encodePlainPng(picture); }

}  // namespace ds
