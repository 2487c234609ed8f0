#pragma once

#include "convert/Images.h"

namespace ds {

// Every pixel as a block of 5 x 12 square pixels, the page pixel's shape, so
// the picture looks right where pixels are square (a page: 3200 x 2400).
OneBitImage aspectUpscale(const OneBitImage& image);

}  // namespace ds
