#include "convert/PngRowReader.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "convert/ConvertError.h"
#include "convert/PixelShapeScan.h"

namespace ds {
namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

// libpng's own default, made explicit: text and profiles that inflate past
// it are dropped, as they always were.
constexpr png_alloc_size_t kMaxChunkBytes = 8'000'000;
// What libpng needs besides the file's bytes and a row: its structures,
// zlib's window, a palette; and room to inflate text and profiles as far
// as libpng ever did.
constexpr std::uint64_t kAllocationSlack = kMaxChunkBytes + (1u << 20);
constexpr std::uint64_t kMaxRowBytesPerPixel = 8;  // 16-bit RGBA as it comes

}  // namespace

struct PngRowReader::Libpng {
    explicit Libpng(PngByteSource& s) : source(s), allocationLimit(s.length() + kAllocationSlack) {}
    ~Libpng() { png_destroy_read_struct(&png, &info, nullptr); }

    PngByteSource& source;
    PixelShapeScan scan;
    png_structp png = nullptr;
    png_infop info = nullptr;
    // No single allocation may be larger: a chunk claiming more than the
    // file holds cannot be read anyway, so its buffer is refused at once.
    std::uint64_t allocationLimit;
    char message[160] = {};
    int passes = 1;
    bool started = false;
    std::vector<std::uint8_t> row;
    std::uint8_t* target = nullptr;  // where png_read_row puts the next row
};

namespace {

using Libpng = PngRowReader::Libpng;

[[noreturn]] void onError(png_structp png, png_const_charp text) {
    auto* l = static_cast<Libpng*>(png_get_error_ptr(png));
    std::snprintf(l->message, sizeof l->message, "%s", text);
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

png_voidp allocate(png_structp png, png_alloc_size_t size) {
    const auto* l = static_cast<const Libpng*>(png_get_mem_ptr(png));
    return size > l->allocationLimit ? nullptr : std::malloc(size);
}

void release(png_structp, png_voidp p) { std::free(p); }

void readBytes(png_structp png, png_bytep into, std::size_t size) {
    auto* l = static_cast<Libpng*>(png_get_io_ptr(png));
    std::size_t got = 0;
    int error = 0;
    if (!l->source.read(into, size, got, error)) {
        char text[96];
        std::snprintf(text, sizeof text, "cannot read: %s", std::strerror(error));
        png_error(png, text);
    }
    if (got < size) png_error(png, "read beyond end of data");
    l->scan.feed({into, got});
}

// Runs one libpng step; false when libpng reported an error (in `message`).
// The steps hold nothing that needs destroying, so the long jump out of
// them leaves nothing behind.
[[nodiscard]] bool guarded(Libpng& l, void (*step)(Libpng&)) {
    if (setjmp(png_jmpbuf(l.png))) return false;
    step(l);
    return true;
}

void readHeader(Libpng& l) {
    png_set_benign_errors(l.png, 1);
    // The format's own limits; the width is held to kMaxPngWidth below, with
    // a reason given.
    png_set_user_limits(l.png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
    png_set_chunk_malloc_max(l.png, kMaxChunkBytes);
    png_set_read_fn(l.png, &l, readBytes);
    png_set_sig_bytes(l.png, sizeof kSignature);
    png_read_info(l.png, l.info);
}

bool hasAlpha(const Libpng& l) {
    if (png_get_color_type(l.png, l.info) & PNG_COLOR_MASK_ALPHA) return true;
    png_bytep trans = nullptr;
    int count = 0;
    png_color_16p colour = nullptr;
    return png_get_tRNS(l.png, l.info, &trans, &count, &colour) != 0 && count > 0;
}

// 8-bit RGBA in sRGB, with the alpha as the file has it.
void setUpRows(Libpng& l) {
    const bool sixteen = png_get_bit_depth(l.png, l.info) == 16;
    const bool alpha = hasAlpha(l);
    png_set_expand(l.png);
    if (!(png_get_color_type(l.png, l.info) & PNG_COLOR_MASK_COLOR)) png_set_gray_to_rgb(l.png);
    // 16-bit samples are in sRGB as 8-bit ones are, and each is its high
    // byte, as browsers decode them: the web page's pictures of a PNG are
    // then the converter's.
    png_set_alpha_mode_fixed(l.png, PNG_ALPHA_PNG, PNG_DEFAULT_sRGB);
    if (sixteen) png_set_strip_16(l.png);
    if (!alpha) png_set_add_alpha(l.png, 0xFF, PNG_FILLER_AFTER);
    l.passes = png_set_interlace_handling(l.png);
    png_read_update_info(l.png, l.info);
}

void readRow(Libpng& l) { png_read_row(l.png, l.target, nullptr); }

std::string sizeText(const Libpng& l) {
    return std::to_string(png_get_image_width(l.png, l.info)) + " x " +
           std::to_string(png_get_image_height(l.png, l.info)) + " pixels";
}

}  // namespace

PngRowReader::PngRowReader(PngByteSource& source) : png_(std::make_unique<Libpng>(source)) {
    Libpng& l = *png_;
    std::uint8_t signature[sizeof kSignature];
    std::size_t got = 0;
    int error = 0;
    if (!source.read(signature, sizeof signature, got, error))
        throw ConvertError(std::string("cannot read: ") + std::strerror(error));
    if (got < sizeof signature || std::memcmp(signature, kSignature, sizeof kSignature) != 0)
        throw ConvertError("not a PNG file");
    l.scan.feed(signature);
    l.png = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, &l, onError, onWarning, &l, allocate, release);
    if (l.png) l.info = png_create_info_struct(l.png);
    if (!l.png || !l.info) throw ConvertError("not enough memory to read the PNG");
    if (!guarded(l, readHeader)) throw ConvertError(std::string("damaged PNG: ") + l.message);
    if (png_get_image_width(l.png, l.info) > kMaxPngWidth)
        throw ConvertError("PNG too wide to convert (" + sizeText(l) + "; at most " + std::to_string(kMaxPngWidth) +
                           " across)");
    l.allocationLimit += std::uint64_t{png_get_image_width(l.png, l.info)} * kMaxRowBytesPerPixel;
}

PngRowReader::~PngRowReader() = default;

int PngRowReader::width() const { return static_cast<int>(png_get_image_width(png_->png, png_->info)); }
int PngRowReader::height() const { return static_cast<int>(png_get_image_height(png_->png, png_->info)); }
bool PngRowReader::interlaced() const { return png_get_interlace_type(png_->png, png_->info) != PNG_INTERLACE_NONE; }
PixelShape PngRowReader::shape() const { return png_->scan.shape(); }

void PngRowReader::startRows() {
    Libpng& l = *png_;
    if (l.started) return;
    l.started = true;
    if (!guarded(l, setUpRows)) throw ConvertError(std::string("damaged or truncated PNG: ") + l.message);
    l.row.resize(png_get_rowbytes(l.png, l.info));
}

std::span<const std::uint8_t> PngRowReader::nextRow() {
    startRows();
    Libpng& l = *png_;
    l.target = l.row.data();
    if (!guarded(l, readRow)) throw ConvertError(std::string("damaged or truncated PNG: ") + l.message);
    return l.row;
}

std::vector<std::uint8_t> PngRowReader::wholeImage() {
    startRows();
    Libpng& l = *png_;
    const std::size_t rowBytes = l.row.size();
    std::vector<std::uint8_t> image(rowBytes * static_cast<std::size_t>(height()));
    for (int pass = 0; pass < l.passes; ++pass)
        for (int y = 0; y < height(); ++y) {
            l.target = image.data() + rowBytes * static_cast<std::size_t>(y);
            if (!guarded(l, readRow)) throw ConvertError(std::string("damaged or truncated PNG: ") + l.message);
        }
    return image;
}

}  // namespace ds
