#include "host/headless/ScreenMovie.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "host/headless/ChangedRegions.h"
#include "raster/ScreenRender.h"

namespace ds {

namespace {

// Colour numbers are 0-15; this one marks a pixel that stays as it was.
constexpr std::uint8_t kUnchanged = 16;

// Browsers hold an image of a shorter delay for a tenth of a second, so the
// images of a frame before its last take this long (when the frame lasts
// long enough for it), and the last one the rest.
constexpr int kPartCs = 2;

std::vector<Rgb> moviePalette() {
    std::vector<Rgb> palette(kAdapterPalette.begin(), kAdapterPalette.end());
    palette.push_back(Rgb{});
    return palette;
}

ScreenRect movieRect(MovieSize size) {
    return size == MovieSize::Shown
               ? ScreenRect{0, 0, 1280, 960}
               : ScreenRect{0, 0, kPageWidth * kPagePixelShape.width, kPageHeight * kPagePixelShape.height};
}

ScreenFrame frameOf(const std::vector<std::uint8_t>& pixels) { return ScreenFrame(pixels.data(), kScreenPixels); }

// The box of the screen where the scale puts it. With an earlier screen,
// pixels as they were are left out (transparent).
GifImage blownUp(const ScreenScale& scale, const std::vector<std::uint8_t>* before,
                 const std::vector<std::uint8_t>& screen, ScreenBox box) {
    GifImage image;
    image.left = scale.left(box.left);
    image.top = scale.top(box.top);
    image.width = scale.left(box.right + 1) - image.left;
    image.height = scale.top(box.bottom + 1) - image.top;
    image.indices.resize(static_cast<std::size_t>(image.width) * image.height);
    if (before) image.transparent = kUnchanged;
    std::uint8_t* out = image.indices.data();
    for (int y = box.top; y <= box.bottom; ++y) {
        std::uint8_t* first = out;
        for (int x = box.left; x <= box.right; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * kPageWidth + x;
            const std::uint8_t c = !before || (*before)[i] != screen[i] ? screen[i] : kUnchanged;
            out = std::fill_n(out, scale.left(x + 1) - scale.left(x), c);
        }
        for (int copy = scale.top(y) + 1; copy < scale.top(y + 1); ++copy)
            out = std::copy(first, first + image.width, out);
    }
    return image;
}

int centiseconds(double ms) { return static_cast<int>(std::lround(ms / 10)); }

}  // namespace

ScreenMovie::ScreenMovie(GifSink sink, MovieSize size)
    : scale_(movieRect(size)),
      gif_(std::move(sink), movieRect(size).w, movieRect(size).h, moviePalette()),
      screen_(kScreenPixels) {}

void ScreenMovie::look(const DisplayState& display, double movieMs) {
    if (!gif_.ok() || (looked_ && display.generation == generation_)) return;
    looked_ = true;
    generation_ = display.generation;
    RenderOptions options;
    options.textCursor = true;
    renderScreenIndices(display, options, std::span<std::uint8_t, kScreenPixels>(screen_));
    if (!shown_.empty() && shown_ == screen_) return;
    flushPending(movieMs);
    pending_ = changedImages();
    pendingSinceMs_ = movieMs;
    shown_ = screen_;
}

std::vector<GifImage> ScreenMovie::changedImages() const {
    if (shown_.empty()) return {blownUp(scale_, nullptr, screen_, {0, 0, kPageWidth - 1, kPageHeight - 1})};
    std::vector<GifImage> images;
    for (const ScreenBox& box : changedRegions(frameOf(shown_), frameOf(screen_)))
        images.push_back(blownUp(scale_, &shown_, screen_, box));
    return images;
}

void ScreenMovie::flushPending(double untilMs) {
    if (pending_.empty()) return;
    const int lasts = centiseconds(untilMs) - centiseconds(pendingSinceMs_);
    const int parts = static_cast<int>(pending_.size()) - 1;
    const int partCs = lasts >= kPartCs * (parts + 1) ? kPartCs : 0;
    for (int i = 0; i <= parts; ++i) {
        pending_[i].delayCs = i < parts ? partCs : lasts - partCs * parts;
        if (!gif_.addImage(pending_[i])) break;
    }
    pending_.clear();
}

bool ScreenMovie::finish(const DisplayState& display, double movieMs) {
    look(display, movieMs);
    flushPending(movieMs + kLastFrameCs * 10);
    return gif_.finish();
}

}  // namespace ds
