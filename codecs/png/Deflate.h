#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace ds {

// A zlib stream of the bytes: one deflate block with the fixed codes and
// matches found along hash chains. Plain and small, for PNGs made where no
// compression library is at hand; pages of one-bit pixels, mostly runs,
// shrink well with it.
std::vector<std::uint8_t> zlibCompress(std::span<const std::uint8_t> data);

}  // namespace ds
