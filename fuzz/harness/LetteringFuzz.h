#pragma once

#include <filesystem>
#include <string_view>

#include "raster/Canvas.h"

namespace ds {

// Entry point for fuzzing font loading and typing. Byte 0 picks the font
// key ("1"-"8"), bytes 1-2 (low byte first) the length n of the font file
// that follows; it is written to `drive` and loaded through the font prompt
// with letter colour byte 3 & 1. Every byte after the font is one key: below
// 0xF0 its character, otherwise an extended key of the lettering mode.
// Runs until the keys are used up or the program ends; returns the page.
Canvas fuzzLettering(std::string_view input, const std::filesystem::path& drive);

}  // namespace ds
