#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "convert/Images.h"

namespace ds {

// A pattern file holds the 8000-byte pattern image: width and height words,
// then the rows packed eight pixels a byte.
inline constexpr std::size_t kPatternImageBytes = 8000;
inline constexpr std::size_t kPatternDataBytes = kPatternImageBytes - 4;
// A new pattern file ends on a whole 128-byte block.
inline constexpr std::size_t kPatternFileBytes = 8064;

// The pattern of a pattern file. ConvertError for an empty pattern, one that
// could not come from the page, or a file shorter than its pattern.
OneBitImage patternOfFile(std::span<const std::uint8_t> file);

// ConvertError when an image of this size is larger than a pattern can be.
void checkPatternSize(std::size_t width, std::size_t height);

// The pattern file of an image, pixel for pixel, everything after its rows
// zero. ConvertError when the image is larger than a pattern can be.
std::vector<std::uint8_t> patternFileOf(const OneBitImage& image);

}  // namespace ds
