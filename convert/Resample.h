#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <vector>

#include "convert/Images.h"

namespace ds {

// An image resized by area as its rows arrive, top to bottom: each new pixel
// is the mean of the part of the old image it covers, so whole-number
// factors copy or average blocks exactly. It holds the new image and, at
// most, the few rows of the old width still being summed, never the old
// image.
class RowResampler {
public:
    RowResampler(int fromWidth, int fromHeight, int toWidth, int toHeight);

    // The next row of the old image, fromWidth values.
    void add(std::span<const float> row);
    // The new image, once every row of the old one has been added.
    [[nodiscard]] const GreyImage& result() const { return out_; }

    struct Tap {
        int source;
        float weight;
    };

private:
    struct OpenRow {
        int y;
        std::vector<float> sum;
    };
    void across(std::span<const float> row, float* into) const;
    void addAcrossFirst(std::span<const float> row);
    void addDownFirst(std::span<const float> row);

    int fromWidth_, fromHeight_, toWidth_, toHeight_;
    // The image in between is the new width by the old height, or the old
    // width by the new height: the smaller is taken, or a tall thin image
    // stretched across the page would cost far more than it needs.
    bool acrossFirst_;
    std::vector<std::vector<Tap>> across_;
    long long next_ = 0;  // the old row coming
    std::vector<float> scratch_;
    std::deque<OpenRow> open_;
    std::vector<float> spare_;
    GreyImage out_;
};

// The whole image resized to width x height, as RowResampler does it.
GreyImage resampleByArea(const GreyImage& image, int width, int height);

}  // namespace ds
