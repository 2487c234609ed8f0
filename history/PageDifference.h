#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "raster/Canvas.h"

namespace ds {

// The bytes in which two pages differ, as runs of their exclusive-or: a gap
// of equal bytes, a length, that many bytes, again and again (the numbers
// as 7-bit groups). A stroke changes a few hundred bytes of the page and
// costs about as many; a whole page costs its 16384 and a few.
std::vector<std::uint8_t> pageDifference(const Canvas& from, const Canvas& to);

// Applies a difference to a page: `from` becomes `to` and `to` becomes `from`.
void applyDifference(Canvas& page, std::span<const std::uint8_t> difference);

}  // namespace ds
