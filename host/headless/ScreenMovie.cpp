#include "host/headless/ScreenMovie.h"

#include <cmath>
#include <span>

#include "raster/ScreenRender.h"

namespace ds {

namespace {

struct Box {
    int left = kPageWidth, top = kPageHeight, right = -1, bottom = -1;
    bool empty() const { return right < left; }
};

// Where two screens differ; the whole screen when there is no earlier one.
Box changedBox(const std::vector<std::uint8_t>& before, const std::vector<std::uint8_t>& now) {
    if (before.empty()) return Box{0, 0, kPageWidth - 1, kPageHeight - 1};
    Box box;
    for (int y = 0; y < kPageHeight; ++y)
        for (int x = 0; x < kPageWidth; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * kPageWidth + x;
            if (before[i] == now[i]) continue;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
    return box;
}

// Colour numbers are 0-15; this one marks a pixel that stays as it was.
constexpr std::uint8_t kUnchanged = 16;

std::vector<Rgb> moviePalette() {
    std::vector<Rgb> palette(kAdapterPalette.begin(), kAdapterPalette.end());
    palette.push_back(Rgb{});
    return palette;
}

// The box of the screen, each pixel a block of the page pixel's shape;
// pixels as they were before are left out (transparent), which keeps a frame
// small when two changes far apart make its box large.
GifFrame blownUp(const std::vector<std::uint8_t>& before, const std::vector<std::uint8_t>& screen, Box box) {
    const int across = kPagePixelShape.width, down = kPagePixelShape.height;
    GifFrame f;
    f.left = box.left * across;
    f.top = box.top * down;
    f.width = (box.right - box.left + 1) * across;
    f.height = (box.bottom - box.top + 1) * down;
    f.indices.resize(static_cast<std::size_t>(f.width) * f.height);
    if (!before.empty()) f.transparent = kUnchanged;
    for (int y = 0; y < f.height; ++y) {
        const std::size_t from = static_cast<std::size_t>(box.top + y / down) * kPageWidth + box.left;
        std::uint8_t* row = f.indices.data() + static_cast<std::size_t>(y) * f.width;
        for (int x = 0; x < f.width; ++x) {
            const std::size_t i = from + x / across;
            row[x] = before.empty() || before[i] != screen[i] ? screen[i] : kUnchanged;
        }
    }
    return f;
}

int centiseconds(double ms) { return static_cast<int>(std::lround(ms / 10)); }

}  // namespace

ScreenMovie::ScreenMovie()
    : gif_(kPageWidth * kPagePixelShape.width, kPageHeight * kPagePixelShape.height, moviePalette()),
      screen_(kScreenPixels) {}

void ScreenMovie::look(const DisplayState& display, double nowMs) {
    if (looked_) movieMs_ += kMsPerKey + std::max(0.0, nowMs - lastLookMs_);
    looked_ = true;
    lastLookMs_ = nowMs;
    RenderOptions options;
    options.textCursor = true;
    renderScreenIndices(display, options, std::span<std::uint8_t, kScreenPixels>(screen_));
    const Box box = changedBox(shown_, screen_);
    if (box.empty()) return;
    flushPending(movieMs_);
    pending_ = blownUp(shown_, screen_, box);
    pendingSinceMs_ = movieMs_;
    shown_ = screen_;
}

void ScreenMovie::flushPending(double untilMs) {
    if (!pending_) return;
    pending_->delayCs = centiseconds(untilMs) - centiseconds(pendingSinceMs_);
    gif_.addFrame(*pending_);
    pending_.reset();
    ++frames_;
}

std::optional<std::vector<std::uint8_t>> ScreenMovie::finish(const DisplayState& display, double nowMs) {
    look(display, nowMs);
    flushPending(movieMs_ + kLastFrameCs * 10);
    return gif_.finish();
}

}  // namespace ds
