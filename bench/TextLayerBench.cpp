// The text layer's share of one cursor move: the coordinates redrawn on the
// StatusRow of the graphics screen.
#include <benchmark/benchmark.h>

#include "machine/Machine.h"

namespace ds {
namespace {

// Leaves only the Machine's own work in the timings: nothing is shown or slept on, the clock
// stands at 0, and a wait for a key throws instead of blocking the run.
class IdleHost : public Host {
public:
    std::optional<KeyEvent> pollKey() override { return std::nullopt; }
    KeyEvent waitKey() override { throw NoMoreKeys{}; }
    void present(const DisplayState&) override {}
    void startTone(int, int) override {}
    double nowMs() override { return 0; }
    void sleepUntilMs(double) override {}
};

// Prints the 13 characters in one call, the yardstick for BM_CoordinatesAsFields, which puts as
// many in the same place with six calls.
void BM_CoordinatesAsOneText(benchmark::State& state) {
    IdleHost host;
    Machine m(host);
    m.functionKeyLineOff();
    m.setScreenMode(ScreenMode::Graphics);
    const std::string text = "X123 Y 45 |16";
    for (auto _ : state) {
        m.positionCursor(25, 66);
        m.printText(text);
        benchmark::DoNotOptimize(m.canvas().bytes.data());
    }
}
BENCHMARK(BM_CoordinatesAsOneText);

void BM_CoordinatesAsFields(benchmark::State& state) {
    IdleHost host;
    Machine m(host);
    m.functionKeyLineOff();
    m.setScreenMode(ScreenMode::Graphics);
    int x = 0;
    for (auto _ : state) {
        m.positionCursor(25, 66);
        m.printText("X");
        m.printFormatted("###", x);
        m.printText(" Y");
        m.printFormatted("###", 191 - x % 192);
        m.printText(" |");
        m.printFormatted("##", 16);
        // Wraps after 639, so x keeps to three digits; x = 200 prints 191 - 8 = 183 as the second
        // number.
        x = (x + 1) % 640;
        benchmark::DoNotOptimize(m.canvas().bytes.data());
    }
}
BENCHMARK(BM_CoordinatesAsFields);

}  // namespace
}  // namespace ds
