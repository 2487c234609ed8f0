#include "convert/Resample.h"

#include <algorithm>
#include <utility>

namespace ds {
namespace {

using Tap = RowResampler::Tap;

// Positions are measured in units of 1 / (from * to), where the cuts between
// old and new pixels both fall on whole numbers: new pixel i spans
// [i * from, (i + 1) * from), old pixel s spans [s * to, (s + 1) * to). A
// weight is the length they share over the new pixel's length, so the
// weights of each new pixel sum to 1.
float weight(long long lo, long long hi, int from) { return float(hi - lo) / float(from); }

// For each of `to` new positions, the old positions it covers and how much.
std::vector<std::vector<Tap>> taps(int from, int to) {
    std::vector<std::vector<Tap>> all(static_cast<std::size_t>(to));
    for (int i = 0; i < to; ++i) {
        const long long start = (long long)i * from, end = start + from;
        for (long long s = start / to; s * to < end; ++s) {
            const long long lo = std::max(start, s * to), hi = std::min(end, (s + 1) * to);
            if (hi > lo) all[i].push_back({static_cast<int>(s), weight(lo, hi, from)});
        }
    }
    return all;
}

// The new positions old position s covers, in order, each with its weight
// as taps(from, to) gives it.
template <typename Each>
void coveredBy(long long s, int from, int to, Each each) {
    const long long start = s * to, end = start + to;
    for (long long i = start / from; i * from < end; ++i) {
        const long long lo = std::max(i * from, start), hi = std::min((i + 1) * from, end);
        if (hi > lo) each(static_cast<int>(i), weight(lo, hi, from));
    }
}

}  // namespace

RowResampler::RowResampler(int fromWidth, int fromHeight, int toWidth, int toHeight)
    : fromWidth_(fromWidth),
      fromHeight_(fromHeight),
      toWidth_(toWidth),
      toHeight_(toHeight),
      acrossFirst_(std::uint64_t(toWidth) * std::uint64_t(fromHeight) <=
                   std::uint64_t(fromWidth) * std::uint64_t(toHeight)),
      across_(taps(fromWidth, toWidth)),
      scratch_(static_cast<std::size_t>(toWidth)),
      out_(toWidth, toHeight) {}

void RowResampler::across(std::span<const float> row, float* into) const {
    for (int x = 0; x < toWidth_; ++x) {
        float sum = 0;
        for (const Tap& t : across_[static_cast<std::size_t>(x)])
            sum += t.weight * row[static_cast<std::size_t>(t.source)];
        into[x] = sum;
    }
}

void RowResampler::add(std::span<const float> row) {
    if (next_ >= fromHeight_) return;
    if (acrossFirst_) {
        addAcrossFirst(row);
    } else {
        addDownFirst(row);
    }
    ++next_;
}

void RowResampler::addAcrossFirst(std::span<const float> row) {
    across(row, scratch_.data());
    coveredBy(next_, fromHeight_, toHeight_, [&](int y, float w) {
        float* out = &out_.at(0, y);
        for (int x = 0; x < toWidth_; ++x) out[x] += w * scratch_[static_cast<std::size_t>(x)];
    });
}

void RowResampler::addDownFirst(std::span<const float> row) {
    coveredBy(next_, fromHeight_, toHeight_, [&](int y, float w) {
        if (open_.empty() || open_.back().y < y) {
            // The storage of the row finished last, if there is one.
            spare_.assign(static_cast<std::size_t>(fromWidth_), 0.0f);
            open_.push_back({y, std::move(spare_)});
        }
        // Only the row the previous old row ended in is still open.
        std::vector<float>& sum = open_.back().sum;
        for (int x = 0; x < fromWidth_; ++x) sum[static_cast<std::size_t>(x)] += w * row[static_cast<std::size_t>(x)];
    });
    // A new row is complete once the old rows have passed its end.
    while (!open_.empty() && (long long)(open_.front().y + 1) * fromHeight_ <= (next_ + 1) * toHeight_) {
        across(open_.front().sum, &out_.at(0, open_.front().y));
        spare_ = std::move(open_.front().sum);
        open_.pop_front();
    }
}

GreyImage resampleByArea(const GreyImage& image, int width, int height) {
    RowResampler resampler(image.width, image.height, width, height);
    for (int y = 0; y < image.height; ++y)
        resampler.add(std::span<const float>(&image.value[static_cast<std::size_t>(y) * image.width],
                                             static_cast<std::size_t>(image.width)));
    return resampler.result();
}

}  // namespace ds
