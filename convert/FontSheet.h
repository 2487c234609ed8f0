#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "convert/Images.h"

namespace ds {

inline constexpr int kFontSheetEntries = 101;

struct FontGlyph {
    int advance = 0;
    std::string commands;
};

using FontGlyphs = std::array<FontGlyph, kFontSheetEntries>;

// The 101 advance and command items of a font file, read by the program's
// item rules. ConvertError when the file has fewer items or a bad number.
FontGlyphs fontGlyphsOfFile(std::span<const std::uint8_t> file);

// Every entry's glyph drawn by the drawing-command executor, in entry order
// as if typed, in a grid of equal cells on a sheet 640 pixels wide, their
// origins lined up row by row. A glyph stops at a bad command.
OneBitImage fontSheet(const FontGlyphs& glyphs);

inline OneBitImage fontSheetOfFile(std::span<const std::uint8_t> file) {
    return fontSheet(fontGlyphsOfFile(file));
}

}  // namespace ds
