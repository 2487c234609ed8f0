#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "raster/ScreenRender.h"

namespace ds {

// One picture of an animation: a rectangle of palette indices, row by row,
// drawn over what the images before it left (pixels of the index
// `transparent` leave it showing), then held for `delayCs` hundredths of a
// second.
struct GifImage {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<std::uint8_t> indices;
    int delayCs = 0;
    std::optional<std::uint8_t> transparent;
};

// Takes the file's bytes as they are made; false when it cannot.
using GifSink = std::function<bool(const std::uint8_t* data, std::size_t size)>;

// An animated GIF, looping for ever, handed to its sink image by image, so
// that no more than one image is ever held.
class GifEncoder {
public:
    // A canvas of the given size; at most 256 colours. The header goes to
    // the sink at once.
    GifEncoder(GifSink sink, int width, int height, std::span<const Rgb> palette);
    ~GifEncoder();
    GifEncoder(const GifEncoder&) = delete;
    GifEncoder& operator=(const GifEncoder&) = delete;

    // False once anything has failed (an image outside the canvas or short
    // of pixels, an index past the palette, a sink that took no more): the
    // file is then lost.
    [[nodiscard]] bool addImage(const GifImage& image);

    // Ends the file; false when any step failed.
    [[nodiscard]] bool finish();

    bool ok() const { return ok_; }

private:
    struct Gif;
    bool start(std::span<const Rgb> palette);

    GifSink sink_;
    int width_, height_, colours_;
    std::unique_ptr<Gif> gif_;
    bool ok_ = false;
};

}  // namespace ds
