// The converter's two directions for a whole page, in memory (no disk).
#include <benchmark/benchmark.h>

#include <random>

#include "convert/PictureConvert.h"
#include "convert/PngRead.h"
#include "convert/PngWrite.h"

namespace {

// The fixed seed gives the same page in every run, so timings can be compared.
ds::Canvas noisePage() {
    std::mt19937 rng(11);
    ds::Canvas c;
    for (auto& b : c.bytes) b = static_cast<std::uint8_t>(rng());
    return c;
}

std::vector<std::uint8_t> pagePng(const ds::Canvas& c) {
    return ds::encodeOneBitPng(ds::pageRows(c, ds::kPageHeight), ds::Rgb{255, 255, 255}, ds::kPagePixelShape);
}

// A noise page is the worst case for the PNG's compression.
void BM_PictureToPng(benchmark::State& state) {
    // Made outside the timed loop, which covers unpacking the picture file and encoding the PNG.
    const std::vector<std::uint8_t> file = ds::pictureFileOf(noisePage());
    for (auto _ : state) {
        auto png = pagePng(ds::canvasOfPictureFile(file));
        benchmark::DoNotOptimize(png.data());
    }
}
BENCHMARK(BM_PictureToPng)->Unit(benchmark::kMillisecond);

// Times decoding, reduction to the page and packing as a picture file. The PNG is encoded once
// beforehand.
void BM_PngToPicture(benchmark::State& state) {
    const std::vector<std::uint8_t> png = pagePng(noisePage());
    ds::PageFromPngOptions options;
    // The benchmark's argument picks the method: 0 is the threshold, 1 the dither.
    options.oneBit.method = state.range(0) ? ds::OneBitMethod::Dither : ds::OneBitMethod::Threshold;
    for (auto _ : state) {
        auto file = ds::pictureFileOf(ds::pageFromPng(ds::decodePng(png), options));
        benchmark::DoNotOptimize(file.data());
    }
}
BENCHMARK(BM_PngToPicture)->Arg(0)->Arg(1)->ArgName("dither")->Unit(benchmark::kMillisecond);

// A photo four times the page's size in each direction, scaled down.
void BM_LargePngToPicture(benchmark::State& state) {
    // 2560 is 4 x 640. 1920 is 4 x 480, the height of the page's 200 rows when it is shown at 4:3
    // with square pixels.
    ds::OneBitImage big(2560, 1920);
    std::mt19937 rng(5);
    // Takes the lowest bit of one random number for each pixel, so every value is 0 or 1.
    for (auto& v : big.lit) v = rng() & 1;
    const auto png = ds::encodeOneBitPng(big, ds::Rgb{255, 255, 255}, ds::PixelAspect{});
    ds::PageFromPngOptions options;
    options.oneBit.method = ds::OneBitMethod::Dither;
    for (auto _ : state) {
        auto file = ds::pictureFileOf(ds::pageFromPng(ds::decodePng(png), options));
        benchmark::DoNotOptimize(file.data());
    }
}
BENCHMARK(BM_LargePngToPicture)->Unit(benchmark::kMillisecond);

}  // namespace
