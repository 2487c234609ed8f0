#include "convert/Resample.h"

#include <algorithm>
#include <cmath>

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

GreyImage resampleByArea(const GreyImage& image, int width, int height) {
    const auto across = taps(image.width, width);
    GreyImage wide(width, image.height);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < width; ++x) {
            float sum = 0;
            for (const Tap& t : across[x]) sum += t.weight * image.at(t.source, y);
            wide.at(x, y) = sum;
        }
    const auto down = taps(image.height, height);
    GreyImage out(width, height);
    for (int y = 0; y < height; ++y)
        for (const Tap& t : down[y])
            for (int x = 0; x < width; ++x) out.at(x, y) += t.weight * wide.at(x, t.source);
    return out;
}

}  // namespace ds
