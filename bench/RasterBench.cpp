// Raster primitives against the cost of touching the whole Canvas once.
#include <benchmark/benchmark.h>

#include <array>
#include <cstring>
#include <random>

#include "raster/ImageArray.h"
#include "raster/Raster.h"

namespace ds {
namespace {

DisplayState graphicsPage() {
    DisplayState d;
    d.mode = ScreenMode::Graphics;
    return d;
}

void BM_CanvasMemset(benchmark::State& state) {
    Canvas c;
    for (auto _ : state) {
        std::memset(c.bytes.data(), 0, kCanvasBytes);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CanvasMemset);

// Each iteration restores the page with a Canvas copy (about one memset) and fills it.
void fillBench(benchmark::State& state, const DisplayState& page, int x, int y) {
    DisplayState d = page;
    long pixels = 0;
    for (auto _ : state) {
        d.canvas = page.canvas;
        floodFill(d, x, y, 1, 1);
        benchmark::ClobberMemory();
    }
    for (int py = 0; py < kPageHeight; ++py)
        for (int px = 0; px < kPageWidth; ++px) pixels += d.canvas.pixel(px, py) != page.canvas.pixel(px, py);
    state.counters["ns_per_filled_pixel"] =
        benchmark::Counter(static_cast<double>(pixels) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FillBlankPage(benchmark::State& state) { fillBench(state, graphicsPage(), 320, 100); }
BENCHMARK(BM_FillBlankPage);

// The same fill without the copy: lit on black, then black on lit, each a
// whole-page fill from the centre that leaves the page for the next one.
void BM_FillBlankPageNoCopy(benchmark::State& state) {
    auto d = graphicsPage();
    int colour = 1;
    for (auto _ : state) {
        floodFill(d, 320, 100, colour, colour);
        colour ^= 1;
        benchmark::ClobberMemory();
    }
    state.counters["ns_per_filled_pixel"] = benchmark::Counter(
        128000.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FillBlankPageNoCopy);

void BM_FillInsideBox(benchmark::State& state) {
    auto page = graphicsPage();
    drawBox(page, 20, 10, 619, 189);  // 600 x 180
    fillBench(state, page, 320, 100);
}
BENCHMARK(BM_FillInsideBox);

// One-pixel channels open alternately at the top and the bottom: the fill
// snakes through every column, one run per pixel.
void BM_FillCombPage(benchmark::State& state) {
    auto page = graphicsPage();
    for (int x = 1; x < kPageWidth; x += 2) {
        const bool openAtTop = (x / 2) % 2 == 0;
        drawLine(page, x, openAtTop ? 1 : 0, x, openAtTop ? 199 : 198);
    }
    fillBench(state, page, 0, 199);
}
BENCHMARK(BM_FillCombPage);

void BM_CircleRadius100(benchmark::State& state) {
    auto d = graphicsPage();
    for (auto _ : state) {
        drawCircle(d, 320, 100, 100, 1, 0.0, 6.28, 5.0 / 12);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CircleRadius100);

void BM_TenThousandRandomLines(benchmark::State& state) {
    auto d = graphicsPage();
    std::mt19937 rng(7);
    std::array<int, 4 * 10000> ends;
    for (std::size_t i = 0; i < ends.size(); ++i) ends[i] = static_cast<int>(rng() % (i % 2 ? 200 : 640));
    for (auto _ : state) {
        for (std::size_t i = 0; i < ends.size(); i += 4)
            drawLine(d, ends[i], ends[i + 1], ends[i + 2], ends[i + 3], static_cast<int>(i & 4) >> 2);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TenThousandRandomLines);

// Two of these per cursor move.
void BM_CursorDotStamp(benchmark::State& state) {
    auto d = graphicsPage();
    const std::array<std::uint16_t, 3> dot{1, 1, 0x0080};
    int x = 0;
    for (auto _ : state) {
        stampImage(d, x, 100, dot, StampAction::Xor);
        x = (x + 1) & 511;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CursorDotStamp);

void BM_PatternStamp(benchmark::State& state) {
    auto d = graphicsPage();
    std::array<std::uint16_t, 4000> pattern{};
    captureImage(d, 0, 0, 639, 98, pattern);
    for (auto _ : state) {
        stampImage(d, 0, 3, pattern, StampAction::Xor);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PatternStamp);

}  // namespace
}  // namespace ds
