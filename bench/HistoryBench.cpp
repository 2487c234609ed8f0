// The page history: a step recorded and undone, for a stroke and for the
// whole page, and the look at the page the main loop takes after each tool.
// Budgets: recording and undoing each under 20 us for one line, under
// 100 us for the whole page.
#include <benchmark/benchmark.h>

#include "editor/DrawingPage.h"
#include "history/PageHistory.h"

namespace {

using ds::Canvas;

// A line across the page, one pixel a column, as the line tool draws it.
Canvas withLine() {
    Canvas c;
    for (int x = 0; x < ds::kPageWidth; ++x) c.setPixel(x, x * 191 / 639, true);
    return c;
}

// Rows 0-191 inverted, as Ctrl-F10 does.
Canvas inverted() {
    Canvas c;
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < ds::kPageWidth; x += 8) c.bytes[Canvas::byteOffset(x, y)] = 0xFF;
    return c;
}

const Canvas& pageFor(int whole) {
    static const Canvas line = withLine(), page = inverted();
    return whole ? page : line;
}

// Each iteration records one step: the drawing changes, then changes back.
void BM_HistoryRecord(benchmark::State& state) {
    const Canvas& changed = pageFor(static_cast<int>(state.range(0)));
    const Canvas blank;
    ds::PageHistory history(blank);
    bool toChanged = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize(history.record(toChanged ? changed : blank));
        toChanged = !toChanged;
    }
    state.SetLabel(state.range(0) ? "whole page" : "one line");
}
BENCHMARK(BM_HistoryRecord)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Each iteration is one undo or one redo of the same step.
void BM_HistoryUndo(benchmark::State& state) {
    ds::PageHistory history{Canvas{}};
    history.record(pageFor(static_cast<int>(state.range(0))));
    bool undo = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize(undo ? history.undo() : history.redo());
        undo = !undo;
    }
    state.SetLabel(state.range(0) ? "whole page" : "one line");
}
BENCHMARK(BM_HistoryUndo)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// After a cursor move: the page with the dot shown, the drawing unchanged.
void BM_HistoryLookAfterMove(benchmark::State& state) {
    Canvas page = withLine();
    const Canvas drawing = page;
    page.invertPixel(300, 100);
    for (auto _ : state) benchmark::DoNotOptimize(ds::holdsDrawing(page, ds::Point{300, 100}, drawing));
}
BENCHMARK(BM_HistoryLookAfterMove)->Unit(benchmark::kMicrosecond);

}  // namespace
