#include <benchmark/benchmark.h>

#include <string>

#include "drawcmd/DrawCommand.h"

namespace ds {
namespace {

// A bold capital B at double size in a dozen strokes, pen-up moves between
// them: about the size of a display-font glyph.
const std::string kGlyph =
    "S8BU9 R5 F1 D1 G1 L5 BR5 F1 D2 G1 L5 U9 BR1 D9 BR1 U9 BR4 F1 D1 G1 "
    "BD1 F1 D2 G1 BM+2,-9 E1 H1 BL9 BD9 R6";

void executeGlyphPass(benchmark::State& state) {
    DisplayState d;
    d.mode = ScreenMode::Graphics;
    DrawCommandState pen;
    DrawCommandVariables vars;
    int letterColour = 1;
    std::string glyph = kGlyph;
    const std::string setColour = "C=" + vars.integer(letterColour);
    const std::string drawGlyph = "X" + vars.fileText(glyph);
    int x = 0;
    for (auto _ : state) {
        d.lastPoint = {x, 100};
        x = (x + 8) % 600;
        executeDrawCommands(d, pen, setColour, vars);
        executeDrawCommands(d, pen, drawGlyph, vars);
        benchmark::DoNotOptimize(d.canvas.bytes.data());
    }
}
BENCHMARK(executeGlyphPass);

}  // namespace
}  // namespace ds
