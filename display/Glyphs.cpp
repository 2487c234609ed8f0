// Placeholder until the real character set lands.
#include "display/Glyphs.h"
namespace ds {
const GlyphBitmap& glyphBitmap(std::uint8_t) {
    static const GlyphBitmap blank{};
    return blank;
}
}  // namespace ds
