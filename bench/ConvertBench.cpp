// The converter's two directions for a whole page, in memory (no disk).
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <random>

#include "convert/PictureConvert.h"
#include "convert/PngRead.h"
#include "convert/PngWrite.h"
#include "support/ChildRun.h"
#include "support/PngWriter.h"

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
    ds::OneBitImage big(2560, 1920);
    std::mt19937 rng(5);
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

#ifdef DOTSMITH_PEAK_MEMORY_RUN
// A 48-megapixel photo (8000 x 6000, 8-bit RGB: soft shapes and grain, so
// it does not compress to nothing), dithered onto the page by the converter
// itself, run as a child so that its peak memory is its own (built with
// the tests, which make the program that measures it).
void BM_48MegapixelPhotoToPicture(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / ("dsm-bench-photo-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string photo = (dir / "photo.png").string(), picture = (dir / "PHOTO.PIC").string();
    ds::testing::PngToWrite sample;
    sample.width = 8000;
    sample.height = 6000;
    sample.colourType = PNG_COLOR_TYPE_RGB;
    sample.compression = 3;
    std::mt19937 rng(48);
    sample.row = [&](std::uint32_t y, std::vector<std::uint8_t>& row) {
        for (std::size_t x = 0; x < sample.width; ++x)
            for (std::size_t k = 0; k < 3; ++k) {
                const double shape = std::sin(static_cast<double>(x) / (300.0 + 90.0 * static_cast<double>(k))) *
                                         std::cos(y / 410.0) * 100 +
                                     128;
                row[x * 3 + k] = static_cast<std::uint8_t>(std::clamp(shape + int(rng() % 24) - 12, 0.0, 255.0));
            }
    };
    if (!ds::testing::writePng(photo, sample)) {
        state.SkipWithError("cannot write the photo");
        return;
    }
    long peak = 0;
    for (auto _ : state) {
        const ds::testing::ChildRun run =
            ds::testing::runChild({DOTSMITH_CONVERT, "--dither", "--force", photo, picture});
        if (run.status != 0) state.SkipWithError(run.err.c_str());
        peak = std::max(peak, run.peakKilobytes);
    }
    state.counters["peak_RSS_MB"] = double(peak) / 1024;
    state.counters["file_MB"] = double(std::filesystem::file_size(photo)) / (1 << 20);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_48MegapixelPhotoToPicture)->Unit(benchmark::kMillisecond)->Iterations(3);
#endif

}  // namespace
