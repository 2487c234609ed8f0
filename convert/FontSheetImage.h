#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "convert/Images.h"
#include "editor/FontTable.h"

namespace ds {

// The 101 advance and command items of a font file, read by the program's
// item rules. ConvertError when the file has fewer items or a bad number.
FontTable fontTableOfFile(std::span<const std::uint8_t> file);

// The font key a file name gives: K for DSMF-K.FNT in any letter case, else
// none (the plain left-to-right layout).
std::string fontKeyOf(const std::string& path);

// The font's sheet as the lettering layout of its key types it with the
// program's own executor: every entry, then a sample line.
OneBitImage fontSheetImage(const FontTable& table, const std::string& fontKey);

}  // namespace ds
