#pragma once

#include <array>
#include <string>

namespace ds {

inline constexpr int kFontEntries = 101;
inline constexpr int kFirstGlyphCode = 32;
// Typed codes 127-132 reach the ornament entries 95-100 directly.
inline constexpr int kLastGlyphCode = kFirstGlyphCode + kFontEntries - 1;

// One entry of a font: how far the cursor moves after the glyph, and the
// drawing commands of the glyph (empty: the character has no glyph).
struct FontEntry {
    int advance = 0;
    std::string commands;
};

using FontTable = std::array<FontEntry, kFontEntries>;

}  // namespace ds
