#pragma once

#include "convert/Images.h"

namespace ds {

// The image resized to width x height by area: each new pixel is the mean of
// the part of the old image it covers, so whole-number factors copy or
// average blocks exactly.
GreyImage resampleByArea(const GreyImage& image, int width, int height);

}  // namespace ds
