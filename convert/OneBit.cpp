/*
 * Reduces brightness to lit and unlit pixels. Inversion comes first, then either the caller's
 * threshold is taken or the range is stretched and cut in the middle, and last the pixels are cut
 * one by one or by error diffusion.
 */
#include "convert/OneBit.h"

#include <algorithm>

namespace ds {
namespace {

constexpr float kWhite = 255.0f;
constexpr float kMiddle = 127.5f;

// Maps the darkest value to 0 and the brightest to 255: with 50 and 200 the range is 150, so 125
// becomes 127.5 and is just lit.
void stretchRange(GreyImage& image) {
    const auto [lo, hi] = std::minmax_element(image.value.begin(), image.value.end());
    const float low = *lo, range = *hi - *lo;
    // One flat colour has no range to stretch; it is lit when it is bright.
    if (range < 1e-3f) return;
    for (float& v : image.value) v = (v - low) * (kWhite / range);
}

// Floyd-Steinberg, every other row right to left so the error does not
// pile up along one side.
OneBitImage diffuse(GreyImage& image, float cut) {
    OneBitImage out(image.width, image.height);
    const int w = image.width, h = image.height;
    for (int y = 0; y < h; ++y) {
        const bool ltr = y % 2 == 0;
        const int dir = ltr ? 1 : -1;
        for (int i = 0; i < w; ++i) {
            const int x = ltr ? i : w - 1 - i;
            const float old = image.at(x, y);
            const bool on = old >= cut;
            out.set(x, y, on);
            // The error is measured against full black or white, whatever the cut. An unlit 100
            // passes on 43.75 ahead and 18.75, 31.25 and 6.25 to the row below; shares that fall
            // outside the image are dropped.
            const float err = old - (on ? kWhite : 0.0f);
            const int ahead = x + dir, behind = x - dir;
            if (ahead >= 0 && ahead < w) image.at(ahead, y) += err * 7 / 16;
            if (y + 1 < h) {
                if (behind >= 0 && behind < w) image.at(behind, y + 1) += err * 3 / 16;
                image.at(x, y + 1) += err * 5 / 16;
                if (ahead >= 0 && ahead < w) image.at(ahead, y + 1) += err * 1 / 16;
            }
        }
    }
    return out;
}

}  // namespace

OneBitImage toOneBit(GreyImage image, const OneBitOptions& options) {
    // Inverting before the cut makes a threshold apply to the inverted value: 200 then lights what
    // was 55 or darker.
    if (options.invert)
        for (float& v : image.value) v = kWhite - v;
    float cut = kMiddle;
    if (options.threshold) {
        cut = static_cast<float>(*options.threshold);
    } else {
        stretchRange(image);
    }
    if (options.method == OneBitMethod::Dither) return diffuse(image, cut);
    OneBitImage out(image.width, image.height);
    for (std::size_t i = 0; i < image.value.size(); ++i) out.lit[i] = image.value[i] >= cut ? 1 : 0;
    return out;
}

}  // namespace ds
