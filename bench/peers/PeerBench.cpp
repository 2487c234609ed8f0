// Each raster primitive beside its peer, in the same run: OpenCV's drawing
// and fill on an 8-bit page of the same size where OpenCV is installed, and
// a memset of the whole Canvas always. RatioReport.cpp prints the ratios.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <random>
#include <vector>

#include "bench/peers/PeerPages.h"
#include "drawing/Inversion.h"
#include "raster/Raster.h"

#ifdef DOTSMITH_WITH_OPENCV
#include <opencv2/imgproc.hpp>
#endif

namespace ds::bench {
namespace {

// Each also reports the least time of its repetitions: on a shared machine
// the other work only ever adds time.
#define PEER_BENCHMARK(f)            \
    BENCHMARK(f)->ComputeStatistics( \
        "min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })

// The ends of 10,000 random segments, colours alternating 1 and 0.
const std::array<int, 4 * kLineCount>& segmentEnds() {
    // Built once, on the first call, and shared by both line benchmarks, so they draw identical
    // segments. The fixed seed repeats the same ends in every run.
    static const auto ends = [] {
        std::array<int, 4 * kLineCount> e{};
        std::mt19937 rng(7);
        // Even places hold x, 0 to 639, and odd places y, 0 to 199, so four values in a row make
        // one segment.
        for (std::size_t i = 0; i < e.size(); ++i) e[i] = static_cast<int>(rng() % (i % 2 ? 200 : 640));
        return e;
    }();
    return ends;
}

// Takes the index of a segment's first value, a multiple of 4: 0 gives 0, 4 gives 1, 8 gives 0
// again.
int segmentColour(std::size_t i) { return static_cast<int>(i & 4) >> 2; }

void BM_Memset16K(benchmark::State& state) {
    Canvas c;
    int v = 0;
    for (auto _ : state) {
        // The byte written changes from pass to pass, so a pass doesn't just repeat the last one's
        // values.
        std::memset(c.bytes.data(), ++v, kCanvasBytes);
        benchmark::ClobberMemory();
    }
}
// RatioReport.cpp looks results up by function name as a string. Rename a benchmark here alone and
// its row drops out of the table without an error; this one is the divisor of three rows.
PEER_BENCHMARK(BM_Memset16K);

void BM_OursLines(benchmark::State& state) {
    auto d = graphicsPage();
    const auto& ends = segmentEnds();
    for (auto _ : state) {
        // The page isn't cleared between passes; BM_CvLines also draws over its own last result,
        // which keeps the two alike.
        for (std::size_t i = 0; i < ends.size(); i += 4)
            drawLine(d, ends[i], ends[i + 1], ends[i + 2], ends[i + 3], segmentColour(i));
        benchmark::ClobberMemory();
    }
}
PEER_BENCHMARK(BM_OursLines);

void BM_OursCircle(benchmark::State& state) {
    auto d = graphicsPage();
    for (auto _ : state) {
        // Aspect 1.0 gives equal radii in pixels, to match cv::circle.
        drawCircle(d, 320, 100, 100, 1, std::nullopt, std::nullopt, 1.0);
        benchmark::ClobberMemory();
    }
}
PEER_BENCHMARK(BM_OursCircle);

void BM_OursEllipse(benchmark::State& state) {
    auto d = graphicsPage();
    for (auto _ : state) {
        // The aspect is left at its default here; the peer is an ellipse with half-axes 100 and
        // 42.
        drawCircle(d, 320, 100, 100, 1);
        benchmark::ClobberMemory();
    }
}
PEER_BENCHMARK(BM_OursEllipse);

void BM_OursCtrlF10(benchmark::State& state) {
    auto d = graphicsPage();
    for (auto _ : state) {
        // Inverting twice gives the first page back, so no restore is needed between passes.
        invertDrawingArea(d);
        benchmark::ClobberMemory();
    }
}
PEER_BENCHMARK(BM_OursCtrlF10);

void BM_OursCtrlF9WholeBlock(benchmark::State& state) {
    auto d = graphicsPage();
    for (auto _ : state) {
        // 640 x 192 pixels at eight to the byte is 15,360 bytes, slightly less than the memset it
        // is measured against.
        invertBlock(d, MarkedBlock{0, 0, 639, 191});
        benchmark::ClobberMemory();
    }
}
PEER_BENCHMARK(BM_OursCtrlF9WholeBlock);

// Each iteration restores the page with a copy and fills it, as the peer does.
void oursFill(benchmark::State& state, const FillPage& page) {
    // A working copy, because the page is a shared constant that the peer's fill starts from too.
    DisplayState d = page.display;
    for (auto _ : state) {
        // Without this the second pass would start on a seed already lit and have nothing to fill.
        // The copy is timed, here and in cvFill alike.
        d.canvas = page.display.canvas;
        floodFill(d, page.seed.x, page.seed.y, 1, 1);
        benchmark::ClobberMemory();
    }
}

void BM_OursFillBlank(benchmark::State& s) { oursFill(s, blankPage()); }
PEER_BENCHMARK(BM_OursFillBlank);
// The fill covers 320 open columns of 200 pixels and one gap in each of 320 walls, 64,320 pixels
// in all.
void BM_OursFillComb(benchmark::State& s) { oursFill(s, combPage()); }
PEER_BENCHMARK(BM_OursFillComb);
void BM_OursFillBox(benchmark::State& s) { oursFill(s, boxPage()); }
PEER_BENCHMARK(BM_OursFillBox);

#ifdef DOTSMITH_WITH_OPENCV

// OpenCV takes rows before columns, hence height first.
cv::Mat blankMat() { return cv::Mat(kPageHeight, kPageWidth, CV_8UC1, cv::Scalar(0)); }

// The page as one byte per pixel, 0 or 1.
cv::Mat matOf(const Canvas& c) {
    // Mat is indexed by row and then column, the reverse of Canvas::pixel.
    cv::Mat m = blankMat();
    for (int y = 0; y < kPageHeight; ++y)
        for (int x = 0; x < kPageWidth; ++x) m.at<std::uint8_t>(y, x) = c.pixel(x, y) ? 1 : 0;
    return m;
}

void BM_CvLines(benchmark::State& state) {
    cv::Mat m = blankMat();
    const auto& ends = segmentEnds();
    for (auto _ : state) {
        for (std::size_t i = 0; i < ends.size(); i += 4)
            cv::line(m, {ends[i], ends[i + 1]}, {ends[i + 2], ends[i + 3]}, cv::Scalar(segmentColour(i)), 1,
                     cv::LINE_8);
        benchmark::ClobberMemory();
    }
}
PEER_BENCHMARK(BM_CvLines);

void BM_CvCircle(benchmark::State& state) {
    cv::Mat m = blankMat();
    for (auto _ : state) {
        cv::circle(m, {320, 100}, 100, cv::Scalar(1), 1, cv::LINE_8);
        benchmark::ClobberMemory();
    }
}
PEER_BENCHMARK(BM_CvCircle);

void BM_CvEllipse(benchmark::State& state) {
    cv::Mat m = blankMat();
    for (auto _ : state) {
        // The axes are half-lengths, and 0 to 360 degrees draws the whole outline.
        cv::ellipse(m, {320, 100}, {100, 42}, 0, 0, 360, cv::Scalar(1), 1, cv::LINE_8);
        benchmark::ClobberMemory();
    }
}
PEER_BENCHMARK(BM_CvEllipse);

void cvFill(benchmark::State& state, const FillPage& page) {
    const cv::Mat original = matOf(page.display.canvas);
    // clone gives m its own pixels. A plain Mat copy shares them, so the fill would mark the
    // original and the restore would do nothing.
    cv::Mat m = original.clone();
    for (auto _ : state) {
        // Size and type already match, so copyTo reuses m's buffer and no allocation is timed.
        original.copyTo(m);
        // Zero tolerance both ways lets the fill join only equal pixels, so it stops at lit walls;
        // 4 keeps it from slipping through diagonally.
        cv::floodFill(m, {page.seed.x, page.seed.y}, cv::Scalar(1), nullptr, cv::Scalar(0), cv::Scalar(0), 4);
        benchmark::ClobberMemory();
    }
}

void BM_CvFillBlank(benchmark::State& s) { cvFill(s, blankPage()); }
PEER_BENCHMARK(BM_CvFillBlank);
void BM_CvFillComb(benchmark::State& s) { cvFill(s, combPage()); }
PEER_BENCHMARK(BM_CvFillComb);
void BM_CvFillBox(benchmark::State& s) { cvFill(s, boxPage()); }
PEER_BENCHMARK(BM_CvFillBox);

#endif

}  // namespace
}  // namespace ds::bench
