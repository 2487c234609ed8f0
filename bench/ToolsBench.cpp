// The drawing tools, each measured per key press through the core on its
// largest figure, beside a plain memset of the Canvas.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "BenchSession.h"
#include "drawing/Inversion.h"
#include "drawing/Tools.h"
#include "editor/MainLoopTools.h"
#include "machine/Machine.h"

namespace ds {
namespace {

using bench::BenchSession;
using bench::LoopingKeysHost;
using bench::typed;

void runTool(benchmark::State& state, Resume (*tool)(Editor&), const std::string& answers, Point anchor, Point cursor) {
    BenchSession b(typed(answers.empty() ? " " : answers));
    b.editor.state.anchor = anchor;
    b.moveCursor(cursor);
    for (auto _ : state) {
        benchmark::DoNotOptimize(tool(b.editor));
        benchmark::DoNotOptimize(b.machine.canvas().bytes.data());
    }
}

void BM_ToolsMemsetCanvas(benchmark::State& state) {
    Canvas c;
    int v = 0;
    for (auto _ : state) {
        std::memset(c.bytes.data(), ++v, c.bytes.size());
        benchmark::DoNotOptimize(c.bytes.data());
    }
}
BENCHMARK(BM_ToolsMemsetCanvas);

void BM_InvertDrawingArea(benchmark::State& state) {
    DisplayState d;
    d.mode = ScreenMode::Graphics;
    for (auto _ : state) {
        invertDrawingArea(d);
        benchmark::DoNotOptimize(d.canvas.bytes.data());
    }
}
BENCHMARK(BM_InvertDrawingArea);

void BM_InvertWholeBlock(benchmark::State& state) {
    DisplayState d;
    d.mode = ScreenMode::Graphics;
    for (auto _ : state) {
        invertBlock(d, MarkedBlock{0, 0, 639, 191});
        benchmark::DoNotOptimize(d.canvas.bytes.data());
    }
}
BENCHMARK(BM_InvertWholeBlock);

// Per key press, through the core: each iteration is one whole tool.
void BM_KeyF10LongestLine(benchmark::State& s) { runTool(s, lineTool, "1", {0, 0}, {639, 191}); }
BENCHMARK(BM_KeyF10LongestLine);

void BM_KeyF4WholeBox(benchmark::State& s) { runTool(s, boxTool, "1", {0, 0}, {639, 191}); }
BENCHMARK(BM_KeyF4WholeBox);

void BM_KeyF3Radius639(benchmark::State& s) { runTool(s, circleTool, "1\r\r1\r", {0, 96}, {639, 96}); }
BENCHMARK(BM_KeyF3Radius639);

// Alternately fills the blank page with 1 and clears it again with 0.
void BM_KeyF5WholePage(benchmark::State& s) { runTool(s, paintTool, "1100", {0, 0}, {320, 96}); }
BENCHMARK(BM_KeyF5WholePage);

void BM_KeyCtrlF10(benchmark::State& s) { runTool(s, invertDrawingAreaTool, "", {0, 0}, {0, 0}); }
BENCHMARK(BM_KeyCtrlF10);

void BM_KeyCtrlF9WholeBlock(benchmark::State& s) {
    LoopingKeysHost host({KeyEvent{' ', 0}});
    Machine machine(host);
    Editor editor(machine);
    machine.setScreenMode(ScreenMode::Graphics);
    editor.state.tools.markedBlock = MarkedBlock{0, 0, 639, 191};
    for (auto _ : s) {
        benchmark::DoNotOptimize(invertBlockTool(editor));
        benchmark::DoNotOptimize(machine.canvas().bytes.data());
    }
}
BENCHMARK(BM_KeyCtrlF9WholeBlock);

void BM_KeyAltE(benchmark::State& s) { runTool(s, eraseTool, "", {0, 0}, {0, 0}); }
BENCHMARK(BM_KeyAltE);

void BM_KeyAltC(benchmark::State& s) { runTool(s, colourTool, "", {0, 0}, {320, 96}); }
BENCHMARK(BM_KeyAltC);

void BM_KeyF9(benchmark::State& s) { runTool(s, anchorTool, "", {0, 0}, {320, 96}); }
BENCHMARK(BM_KeyF9);

void BM_KeyCtrlF7(benchmark::State& s) { runTool(s, blockStartTool, "", {0, 0}, {639, 191}); }
BENCHMARK(BM_KeyCtrlF7);

// The message and its pause run on the jumping clock, so this is the work.
void BM_KeyCtrlF8(benchmark::State& s) { runTool(s, blockSetTool, "", {0, 0}, {639, 191}); }
BENCHMARK(BM_KeyCtrlF8);

// One move of the dot trail: each iteration enters the mode, plots a whole
// row of moves to the right and leaves; the counter gives the time per key.
void BM_KeyAltGTrailMove(benchmark::State& s) {
    constexpr int kMoves = 640;
    std::vector<KeyEvent> keys(kMoves, KeyEvent{0, scan::Right});
    keys.push_back(KeyEvent{27, 0});
    BenchSession b(std::move(keys));
    for (auto _ : s) {
        benchmark::DoNotOptimize(dotByDotTool(b.editor));
        benchmark::DoNotOptimize(b.machine.canvas().bytes.data());
    }
    s.counters["perKey"] =
        benchmark::Counter(kMoves + 1, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_KeyAltGTrailMove);

}  // namespace
}  // namespace ds
