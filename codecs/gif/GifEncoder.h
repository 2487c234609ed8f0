#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "raster/ScreenRender.h"

namespace ds {

// One picture of an animation: a rectangle of palette indices, row by row,
// drawn over what the frames before it left (pixels of the index
// `transparent` leave it showing), then held for `delayCs` hundredths of a
// second.
struct GifFrame {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<std::uint8_t> indices;
    int delayCs = 0;
    std::optional<std::uint8_t> transparent;
};

// An animated GIF built in memory, frame by frame, looping for ever.
class GifEncoder {
public:
    // A canvas of the given size; at most 256 colours.
    GifEncoder(int width, int height, std::span<const Rgb> palette);
    ~GifEncoder();
    GifEncoder(const GifEncoder&) = delete;
    GifEncoder& operator=(const GifEncoder&) = delete;

    // False once anything has failed (a frame outside the canvas or short of
    // pixels, an index past the palette, no memory): the file is then lost.
    bool addFrame(const GifFrame& frame);

    // The whole file; nullopt when any step failed. Ends the encoder.
    std::optional<std::vector<std::uint8_t>> finish();

private:
    struct Gif;
    bool start(std::span<const Rgb> palette);

    int width_, height_, colours_;
    std::vector<std::uint8_t> bytes_;
    std::unique_ptr<Gif> gif_;
    bool ok_ = false;
};

}  // namespace ds
