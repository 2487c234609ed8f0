/*
 * Times saving and loading one page through the file system layer, in a temporary directory that
 * each benchmark makes for itself and removes at the end. Both use the same patterned page, and
 * the load benchmark saves it once before its timed loop.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "disk/FileSystem.h"

namespace {

struct BenchDrive {
    std::filesystem::path dir;
    BenchDrive() {
        std::string pattern = (std::filesystem::temp_directory_path() / "dsm-bench-XXXXXX").string();
        // Only on success does dir get the path, in which mkdtemp has replaced the X characters.
        if (::mkdtemp(pattern.data())) dir = pattern;
    }
    ~BenchDrive() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

// The low byte of i * 13 takes all 256 values in turn, as 13 is odd.
ds::Canvas patterned() {
    ds::Canvas c;
    for (int i = 0; i < ds::kCanvasBytes; ++i) c.bytes[i] = static_cast<std::uint8_t>(i * 13);
    return c;
}

// Includes the flush to the disk that makes a save safe.
void BM_SaveImage(benchmark::State& state) {
    BenchDrive drive;
    ds::FileSystem files(drive.dir);
    const ds::Canvas canvas = patterned();
    // The same name is used each time, so every save after the first meets an existing file.
    for (auto _ : state) files.saveImage("BENCH.PIC", canvas);
}
BENCHMARK(BM_SaveImage)->Unit(benchmark::kMillisecond);

void BM_LoadImage(benchmark::State& state) {
    BenchDrive drive;
    ds::FileSystem files(drive.dir);
    files.saveImage("BENCH.PIC", patterned());
    ds::Canvas canvas;
    for (auto _ : state) {
        files.loadImage("BENCH.PIC", canvas);
        benchmark::DoNotOptimize(canvas.bytes.data());
    }
}
BENCHMARK(BM_LoadImage)->Unit(benchmark::kMicrosecond);

}  // namespace
