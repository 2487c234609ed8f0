// What the page calls in the program (web/page.js): key events, and the
// files and PNGs it moves between the drive and the computer. The calls come
// while the program waits, and none of them waits.
#include <emscripten.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/ProgramError.h"
#include "convert/ConvertError.h"
#include "convert/PictureConvert.h"
#include "convert/PngFacts.h"
#include "convert/PngRead.h"
#include "convert/PngWrite.h"
#include "convert/SquarePixels.h"
#include "host/ScreenLayout.h"
#include "host/ScreenPng.h"
#include "host/web/DriveFileName.h"
#include "host/web/browser/DrivePut.h"
#include "host/web/browser/WebSession.h"

namespace {

using ds::webSession;

// The bytes made by the last call, or what went wrong with it.
std::vector<std::uint8_t> output;

int succeeded(std::vector<std::uint8_t> bytes) {
    output = std::move(bytes);
    return 1;
}

int failed(const std::string& why) {
    output.assign(why.begin(), why.end());
    return 0;
}

// Larger than any file the page makes a PNG of.
constexpr std::uintmax_t kMaxPictureFileBytes = 1 << 20;

std::vector<std::uint8_t> readDriveFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec) || std::filesystem::file_size(path, ec) > kMaxPictureFileBytes)
        throw ds::ConvertError("not a file the page can read");
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> namesOnDrive() {
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(ds::kWebDrive, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    return names;
}

// What a failed write of the drive says on the page.
std::string writeFailure(int number) {
    switch (number) {
        case ds::kDiskFull: return "the browser's storage is full";
        case ds::kDiskWriteProtected: return "the file there may not be replaced";
        case ds::kNotAFile: return "the name is taken by a folder";
        default: return "the drive could not take it (error " + std::to_string(number) + ")";
    }
}

ds::Modifiers modifiersOf(int bits) { return ds::Modifiers{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0}; }

}  // namespace

extern "C" {

// Bit 0: the page keeps the key from the browser; bit 1: a key for the
// program is waiting; bits 2 up: the PageAction.
EMSCRIPTEN_KEEPALIVE int dsKeyDown(const char* code, const char* key, int modifiers, int repeat) {
    const ds::KeyDownOutcome o = webSession().host.keyboard().keyDown(code, key, modifiersOf(modifiers), repeat != 0);
    return (o.taken ? 1 : 0) | (o.queued ? 2 : 0) | (static_cast<int>(o.action) << 2);
}

// 1 when the release typed a key for the program.
EMSCRIPTEN_KEEPALIVE int dsKeyUp(const char* code, int altStillHeld) {
    return webSession().host.keyboard().keyUp(code, altStillHeld != 0) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void dsFocusLost() { webSession().host.keyboard().focusLost(); }

EMSCRIPTEN_KEEPALIVE const std::uint8_t* dsOutputData() { return output.data(); }
EMSCRIPTEN_KEEPALIVE int dsOutputSize() { return static_cast<int>(output.size()); }

// The screen as Print Screen saves it on the desktop: at its 4:3 shape,
// each pixel a block of 5 x 12 square ones.
EMSCRIPTEN_KEEPALIVE int dsScreenPng() {
    const ds::DisplayState* display = webSession().host.display();
    if (!display) return failed("nothing on the screen yet");
    auto png = ds::encodePng(ds::screenPicture(*display, ds::ScreenShape::Shown));
    if (!png) return failed("not enough memory for the picture");
    return succeeded(std::move(*png));
}

// A picture file as dotsmith-convert makes it a PNG: 1 bit, lit pixels in
// `rgb`; with square pixels (as its --aspect: each page pixel a block, so
// that it looks right wherever it is opened), or exact: 640 x 200 with the
// page pixels' shape in pHYs, which few viewers heed.
EMSCRIPTEN_KEEPALIVE int dsPicturePng(const char* path, int rgb, int square) {
    try {
        const ds::Rgb colour{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                             static_cast<std::uint8_t>(rgb)};
        const ds::Canvas page = ds::canvasOfPictureFile(readDriveFile(path));
        const ds::OneBitImage rows = ds::pageRows(page, ds::kPageHeight);
        if (square) return succeeded(ds::encodeOneBitPng(ds::aspectUpscale(rows), colour, ds::PixelAspect{}));
        return succeeded(ds::encodeOneBitPng(rows, colour, ds::kPagePixelShape));
    } catch (const std::exception& e) {
        return failed(e.what());
    }
}

EMSCRIPTEN_KEEPALIVE int dsPictureOfRgba(const std::uint8_t* rgba, int width, int height, const std::uint8_t* png,
                                         int pngSize, int dither, int invert) {
    try {
        ds::OneBitOptions oneBit;
        oneBit.method = dither ? ds::OneBitMethod::Dither : ds::OneBitMethod::Threshold;
        oneBit.invert = invert != 0;
        const std::uint64_t pixels = std::uint64_t(width) * std::uint64_t(height);
        if (width <= 0 || height <= 0 || pixels > ds::kMaxPngPixels) return failed("the picture is too large");
        // As dotsmith-convert makes a picture of a PNG, from the pixels the
        // browser decoded.
        const ds::DecodedPng decoded{ds::greyOfRgba({rgba, static_cast<std::size_t>(pixels) * 4}, width, height),
                                     ds::pngPixelShape({png, static_cast<std::size_t>(pngSize)})};
        ds::PageFromPngOptions options;
        options.oneBit = oneBit;
        return succeeded(ds::pictureFileOf(ds::pageFromPng(decoded, options)));
    } catch (const std::exception& e) {
        return failed(e.what());
    }
}

EMSCRIPTEN_KEEPALIVE int dsDriveNameFor(const char* fileName, int replace) {
    const auto name = ds::driveFileNameFor(fileName, namesOnDrive(), replace != 0);
    if (!name) return failed("only .PIC, .PTN, .FNT and .HLP files and PNG pictures go onto the drive");
    return succeeded({name->begin(), name->end()});
}

// A file brought in, onto the drive under `name`; a file of that name
// there is kept in the drive's versions, as a save keeps it.
EMSCRIPTEN_KEEPALIVE int dsPutOnDrive(const char* name, const std::uint8_t* bytes, int size) {
    try {
        ds::putOnDrive(std::filesystem::path(ds::kWebDrive) / name, {bytes, static_cast<std::size_t>(size)});
        return succeeded({});
    } catch (const ds::ProgramError& e) {
        return failed(writeFailure(e.number));
    } catch (const std::exception& e) {
        return failed(e.what());
    }
}

// Where the screen goes in the page's area of width x height device pixels:
// x, y, width, height.
EMSCRIPTEN_KEEPALIVE const int* dsLayout(int width, int height, int integerScaling) {
    static int rect[4];
    const ds::ScreenRect r = ds::layoutScreen(width, height, integerScaling != 0);
    rect[0] = r.x, rect[1] = r.y, rect[2] = r.w, rect[3] = r.h;
    return rect;
}

}  // extern "C"
