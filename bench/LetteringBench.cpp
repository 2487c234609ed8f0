// Typing in the lettering mode, per key, with the font whose glyphs carry
// the most commands, drawn in letter colour 0 (two passes) where its key
// draws a second pass.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "BenchSession.h"
#include "disk/BlockReader.h"
#include "disk/ItemReader.h"
#include "lettering/LetteringKeyLoop.h"
#include "machine/Machine.h"

namespace ds {
namespace {

// Reads eight font files, keeps the one whose glyphs need the most commands for the sample line,
// and times letteringKey with it, one call per iteration. The same line serves to choose the font
// and as the keys typed, so the choice fits the text being drawn. Reading, choosing and setting up
// the lettering state all come before the timing loop and stay out of the result.
const std::string kLine = "The quick brown fox jumps over a lazy dog";  // 40 glyphs and a blank

FontTable readFont(int key) {
    std::ifstream in(std::string(DOTSMITH_DATA_DIR) + "/DSMF-" + std::to_string(key) + ".FNT", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    MemorySource source(bytes.data(), bytes.size());
    ItemReader items(source);
    FontTable table;
    for (FontEntry& e : table) {
        // The order matters: items are read in sequence, the advance before the commands, entry
        // after entry.
        e.advance = items.readInteger();
        e.commands = items.readString();
    }
    return table;
}

std::size_t commandsIn(const FontTable& t, const std::string& text) {
    std::size_t n = 0;
    // Entry 0 is the blank, code 32, so 'T' (84) takes entry 52. Text must hold no code below 32,
    // or the index wraps round.
    for (unsigned char c : text) n += t[c - 32].commands.size();
    return n;
}

void BM_TypeLineMostComplexFont(benchmark::State& state) {
    int busiest = 1;
    FontTable table = readFont(1);
    for (int key = 2; key <= 8; ++key) {
        FontTable t = readFont(key);
        // Strictly greater, so on a tie the lower key stays. The table and its number change
        // together, which keeps the label true to the font used.
        if (commandsIn(t, kLine) > commandsIn(table, kLine)) {
            table = std::move(t);
            busiest = key;
        }
    }
    bench::BenchSession b(bench::typed(kLine));
    auto& l = b.editor.state.lettering;
    l.fontTable = table;
    l.fontNumberText = std::to_string(busiest);
    l.letterColour = 0;
    l.letteringActive = true;
    b.moveCursor({0, 100});
    for (auto _ : state) benchmark::DoNotOptimize(letteringKey(b.editor));
    state.SetLabel("font " + l.fontNumberText);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TypeLineMostComplexFont);

}  // namespace
}  // namespace ds
