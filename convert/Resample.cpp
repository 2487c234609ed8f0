#include "convert/Resample.h"

#include <algorithm>
#include <cstdint>

namespace ds {
namespace {

struct Tap {
    int source;
    float weight;
};

// For each of `to` new positions, the old positions it covers and how much
// of each, weights summing to 1. Positions are measured in units of
// 1 / (from * to) so that the cuts fall on whole numbers.
std::vector<std::vector<Tap>> taps(int from, int to) {
    std::vector<std::vector<Tap>> all(static_cast<std::size_t>(to));
    const long long step = from;  // one new pixel, in those units
    for (int i = 0; i < to; ++i) {
        const long long start = i * step, end = start + step;
        for (long long s = start / to; s * to < end; ++s) {
            const long long lo = std::max(start, s * to), hi = std::min(end, (s + 1) * to);
            if (hi > lo) all[i].push_back({static_cast<int>(s), float(hi - lo) / float(step)});
        }
    }
    return all;
}

}  // namespace

namespace {

GreyImage resampleAcross(const GreyImage& image, int width) {
    const auto across = taps(image.width, width);
    GreyImage out(width, image.height);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < width; ++x) {
            float sum = 0;
            for (const Tap& t : across[x]) sum += t.weight * image.at(t.source, y);
            out.at(x, y) = sum;
        }
    return out;
}

GreyImage resampleDown(const GreyImage& image, int height) {
    const auto down = taps(image.height, height);
    GreyImage out(image.width, height);
    for (int y = 0; y < height; ++y)
        for (const Tap& t : down[y])
            for (int x = 0; x < image.width; ++x) out.at(x, y) += t.weight * image.at(x, t.source);
    return out;
}

}  // namespace

GreyImage resampleByArea(const GreyImage& image, int width, int height) {
    // The image in between is the new width by the old height, or the old
    // width by the new height: take the smaller, or a tall thin image
    // stretched across the page would need gigabytes.
    const auto acrossFirst = std::uint64_t(width) * std::uint64_t(image.height);
    const auto downFirst = std::uint64_t(image.width) * std::uint64_t(height);
    if (acrossFirst <= downFirst) return resampleDown(resampleAcross(image, width), height);
    return resampleAcross(resampleDown(image, height), width);
}

}  // namespace ds
