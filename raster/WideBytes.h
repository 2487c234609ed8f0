#pragma once

#include <cstddef>
#include <cstdint>

// Passes over many bytes of the Canvas at once. They work on 64-byte blocks,
// whose width the processor decides: the program carries versions for wider
// vector units and picks one when it starts, so the build serves any x86-64.
namespace ds::raster {

// Inverts bytes p .. p + n - 1.
void invertBytes(std::uint8_t* p, std::size_t n);

// Inverts `rows` rows 80 bytes apart from `row` (the rows of one bank):
// bytes first .. last of each, the first under `headMask`, the last under
// `tailMask` (their product when first = last).
void invertRows(std::uint8_t* row, int rows, int first, int last, std::uint8_t headMask, std::uint8_t tailMask);

}  // namespace ds::raster
