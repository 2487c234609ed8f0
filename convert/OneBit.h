#pragma once

#include <optional>

#include "convert/Images.h"

namespace ds {

enum class OneBitMethod { Threshold, Dither };

struct OneBitOptions {
    OneBitMethod method = OneBitMethod::Threshold;
    // Lit where the brightness is at least this. Without one, the image's
    // own range is stretched to black..white first and cut in the middle, so
    // a picture of any two colours comes back as it was drawn.
    std::optional<int> threshold;
    bool invert = false;  // dark parts lit instead
};

// Brightness to lit and unlit pixels, by a threshold or by error diffusion.
OneBitImage toOneBit(GreyImage image, const OneBitOptions& options);

}  // namespace ds
