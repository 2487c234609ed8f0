#include "codecs/png/PngEncoder.h"

#include <png.h>

#include <new>

namespace ds {

namespace {

// libpng reports errors by longjmp to the setjmp in encodeInto; nothing is
// printed: the caller says what could not be written.
[[noreturn]] void quietError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void noWarning(png_structp, png_const_charp) {}

// No exception may pass through libpng: running out of memory here becomes
// a libpng error once the handler is left.
void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    bool stored = true;
    try {
        out->insert(out->end(), data, data + length);
    } catch (const std::bad_alloc&) {
        stored = false;
    }
    if (!stored) png_error(png, "out of memory");
}

void noFlush(png_structp) {}

// The write and info structures, freed however the encoding ends.
class WriteStructs {
public:
    WriteStructs() {
        png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, quietError, noWarning);
        if (png_) info_ = png_create_info_struct(png_);
    }
    ~WriteStructs() {
        if (png_) png_destroy_write_struct(&png_, info_ ? &info_ : nullptr);
    }
    WriteStructs(const WriteStructs&) = delete;
    WriteStructs& operator=(const WriteStructs&) = delete;

    bool ready() const { return png_ && info_; }
    png_structp png() const { return png_; }
    png_infop info() const { return info_; }

private:
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
};

// Everything libpng is handed is made before setjmp: a longjmp back there
// skips no destructor.
struct Prepared {
    std::vector<png_bytep> rowPointers;
    std::vector<png_color> palette;
    std::vector<png_text> texts;
};

Prepared prepare(const PngPicture& p) {
    Prepared out;
    out.rowPointers.resize(static_cast<std::size_t>(p.height));
    auto* base = const_cast<png_bytep>(p.rows.data());
    for (std::size_t y = 0; y < out.rowPointers.size(); ++y) out.rowPointers[y] = base + y * p.rowBytes();
    for (const Rgb& c : p.palette) out.palette.push_back(png_color{c.r, c.g, c.b});
    for (const auto& [key, text] : p.texts) {
        png_text t{};
        t.compression = PNG_TEXT_COMPRESSION_NONE;
        t.key = const_cast<char*>(key.c_str());
        t.text = const_cast<char*>(text.c_str());
        out.texts.push_back(t);
    }
    return out;
}

bool encodeInto(const PngPicture& p, Prepared& prepared, std::vector<std::uint8_t>& out) {
    WriteStructs structs;
    if (!structs.ready()) return false;
    png_structp png = structs.png();
    png_infop info = structs.info();
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, &out, appendBytes, noFlush);
    const int colourType = p.pixels == PngPixels::Rgb ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_PALETTE;
    png_set_IHDR(png, info, static_cast<png_uint_32>(p.width), static_cast<png_uint_32>(p.height), p.bitDepth,
                 colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (p.pixels == PngPixels::Palette)
        png_set_PLTE(png, info, prepared.palette.data(), static_cast<int>(prepared.palette.size()));
    // pHYs counts pixels per unit: a pixel w wide and h high fits h times
    // across where it fits w times down.
    if (p.pixelShape)
        png_set_pHYs(png, info, static_cast<png_uint_32>(p.pixelShape->height),
                     static_cast<png_uint_32>(p.pixelShape->width), PNG_RESOLUTION_UNKNOWN);
    if (!prepared.texts.empty())
        png_set_text(png, info, prepared.texts.data(), static_cast<int>(prepared.texts.size()));
    png_set_rows(png, info, prepared.rowPointers.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    return true;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> encodePng(const PngPicture& picture) {
    if (!encodable(picture)) return std::nullopt;
    try {
        std::vector<std::uint8_t> out;
        Prepared prepared = prepare(picture);
        if (!encodeInto(picture, prepared, out)) return std::nullopt;
        return out;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

}  // namespace ds
