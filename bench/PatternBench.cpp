// Pattern stamps of the largest full-width pattern in each action, and a
// pattern file save and load through the file layer.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "BenchSession.h"
#include "machine/Machine.h"
#include "patterns/PatternFile.h"
#include "patterns/PatternStamp.h"
#include "raster/ImageArray.h"

namespace ds {
namespace {

// No key waiting, and Esc to every question.
class QuietHost : public bench::JumpingClockHost {
public:
    std::optional<KeyEvent> pollKey() override { return std::nullopt; }
    KeyEvent waitKey() override { return KeyEvent{27, 0}; }
};

struct BenchDrive {
    std::filesystem::path dir;
    BenchDrive() {
        std::string pattern = (std::filesystem::temp_directory_path() / "dsm-pattern-XXXXXX").string();
        if (::mkdtemp(pattern.data())) dir = pattern;
    }
    ~BenchDrive() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

// The editor on a quiet host with a temporary drive.
struct DriveSession {
    BenchDrive drive;
    QuietHost host;
    Machine machine{host};
    Editor editor{machine};
    DriveSession() { machine.fileSystem.setDriveDirectory(drive.dir); }
};

// 640 x 50 pixels captured from an irregular page, stamped at (0, 100).
void BM_StampFullWidth50Rows(benchmark::State& state) {
    DisplayState d;
    d.mode = ScreenMode::Graphics;
    for (int i = 0; i < kCanvasBytes; ++i) d.canvas.bytes[i] = static_cast<std::uint8_t>(i * 29);
    PatternImage p{};
    captureImage(d, 0, 0, 639, 49, p);
    const auto action = static_cast<StampAction>(state.range(0));
    for (auto _ : state) {
        stampPattern(d, {0, 100}, p, action);
        benchmark::DoNotOptimize(d.canvas.bytes.data());
    }
}
BENCHMARK(BM_StampFullWidth50Rows)
    ->Arg(static_cast<int>(StampAction::Xor))
    ->Arg(static_cast<int>(StampAction::And))
    ->Arg(static_cast<int>(StampAction::Or))
    ->Unit(benchmark::kMicrosecond);

void BM_SavePattern(benchmark::State& state) {
    DriveSession session;
    Editor& e = session.editor;
    for (std::size_t i = 0; i < e.state.patterns.patternImage.size(); ++i)
        e.state.patterns.patternImage[i] = static_cast<std::uint16_t>(i * 31);
    for (auto _ : state) writePatternFile(e, "BENCH.PTN");
}
BENCHMARK(BM_SavePattern)->Unit(benchmark::kMillisecond);

void BM_LoadPattern(benchmark::State& state) {
    DriveSession session;
    Editor& e = session.editor;
    writePatternFile(e, "BENCH.PTN");
    for (auto _ : state) {
        readPatternFile(e, "BENCH.PTN");
        benchmark::DoNotOptimize(e.state.patterns.patternImage.data());
    }
}
BENCHMARK(BM_LoadPattern)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ds
