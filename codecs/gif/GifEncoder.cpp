/*
 * Encodes an animated GIF through giflib into a caller's sink, with one palette shared by the
 * whole file. Construction runs start(), which sends the header, the palette and the loop
 * extension; each addImage() then appends a control extension and its rows, and finish() ends the
 * file by closing it. ok_ ties the calls together: once it is false, addImage() writes nothing
 * more and finish() reports failure, though it still closes the file.
 */
#include "codecs/gif/GifEncoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <new>

namespace ds {

namespace {

// UserData is the address of sink_ given to EGifOpen, so the encoder must stay where it is while
// the file is open.
int toSink(GifFileType* gif, const GifByteType* data, int length) {
    const auto& sink = *static_cast<GifSink*>(gif->UserData);
    try {
        return sink(data, static_cast<std::size_t>(length)) ? length : 0;
    } catch (const std::bad_alloc&) {
        return 0;  // giflib takes a short write as a failed one
    }
}

struct ColourMapDeleter {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

// The palette as a colour map of a whole power of two entries, the rest black.
std::unique_ptr<ColorMapObject, ColourMapDeleter> colourMap(std::span<const Rgb> palette) {
    // GifMakeMapObject refuses a count that is not a power of two: 5 colours need 3 bits, so the
    // map gets 8 entries, the last 3 black.
    std::vector<GifColorType> colours(static_cast<std::size_t>(1) << GifBitSize(static_cast<int>(palette.size())),
                                      GifColorType{0, 0, 0});
    for (std::size_t i = 0; i < palette.size(); ++i) colours[i] = {palette[i].r, palette[i].g, palette[i].b};
    return std::unique_ptr<ColorMapObject, ColourMapDeleter>(
        GifMakeMapObject(static_cast<int>(colours.size()), colours.data()));
}

}  // namespace

// The giflib file: closed (and freed) whether or not the encoding finished.
struct GifEncoder::Gif {
    GifFileType* file = nullptr;
    ~Gif() {
        // Closing still writes the trailer through the sink. gif_ is declared after sink_, so it
        // is destroyed first, while the sink is alive.
        if (file) EGifCloseFile(file, nullptr);
    }
};

GifEncoder::GifEncoder(GifSink sink, int width, int height, std::span<const Rgb> palette)
    : sink_(std::move(sink)),
      width_(width),
      height_(height),
      colours_(static_cast<int>(palette.size())),
      gif_(std::make_unique<Gif>()) {
    ok_ = start(palette);
}

GifEncoder::~GifEncoder() = default;

bool GifEncoder::start(std::span<const Rgb> palette) {
    // GIF stores sizes in 16 bits and a pixel's index in one byte.
    if (width_ <= 0 || height_ <= 0 || width_ > 0xFFFF || height_ > 0xFFFF || palette.empty() || palette.size() > 256)
        return false;
    const auto map = colourMap(palette);
    if (!map) return false;
    int error = 0;
    gif_->file = EGifOpen(&sink_, toSink, &error);
    if (!gif_->file) return false;
    // Has to come before the screen descriptor, which is written together with the version.
    EGifSetGifVersion(gif_->file, true);
    if (EGifPutScreenDesc(gif_->file, width_, height_, 8, 0, map.get()) == GIF_ERROR) return false;
    // The application extension that makes viewers loop: 0 repeats for ever.
    const GifByteType netscape[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    const GifByteType loop[] = {1, 0, 0};
    return EGifPutExtensionLeader(gif_->file, APPLICATION_EXT_FUNC_CODE) != GIF_ERROR &&
           EGifPutExtensionBlock(gif_->file, sizeof netscape, netscape) != GIF_ERROR &&
           EGifPutExtensionBlock(gif_->file, sizeof loop, loop) != GIF_ERROR &&
           EGifPutExtensionTrailer(gif_->file) != GIF_ERROR;
}

bool GifEncoder::addImage(const GifImage& f) {
    if (!ok_) return false;
    // Subtracting from the canvas size avoids the overflow that left + width could run into.
    const bool inside = f.width > 0 && f.height > 0 && f.left >= 0 && f.top >= 0 && f.left <= width_ - f.width &&
                        f.top <= height_ - f.height;
    // A negative side counts as 0 here, as it would otherwise wrap to a huge size.
    const std::size_t pixels = static_cast<std::size_t>(std::max(f.width, 0)) * std::max(f.height, 0);
    const bool fits =
        inside && f.indices.size() >= pixels &&
        std::all_of(f.indices.begin(), f.indices.begin() + pixels, [&](std::uint8_t i) { return i < colours_; });
    ok_ = fits;
    if (!ok_) return false;
    GraphicsControlBlock control{DISPOSE_DO_NOT, false, std::clamp(f.delayCs, 0, 0xFFFF),
                                 f.transparent ? int{*f.transparent} : NO_TRANSPARENT_COLOR};
    GifByteType extension[4];
    const auto length = EGifGCBToExtension(&control, extension);
    ok_ = EGifPutExtension(gif_->file, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) != GIF_ERROR &&
          EGifPutImageDesc(gif_->file, f.left, f.top, f.width, f.height, false, nullptr) != GIF_ERROR;
    for (int y = 0; ok_ && y < f.height; ++y) {
        auto* row = const_cast<GifPixelType*>(f.indices.data() + static_cast<std::size_t>(y) * f.width);
        ok_ = EGifPutLine(gif_->file, row, f.width) != GIF_ERROR;
    }
    return ok_;
}

bool GifEncoder::finish() {
    if (!gif_->file) return false;
    const bool closed = EGifCloseFile(gif_->file, nullptr) != GIF_ERROR;
    // Keeps ~Gif from closing the file a second time; ok_ going false below likewise stops a later
    // addImage() from using the null file.
    gif_->file = nullptr;
    const bool whole = ok_ && closed;
    ok_ = false;
    return whole;
}

}  // namespace ds
