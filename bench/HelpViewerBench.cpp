// A help-page round trip: stash the drawing, show a full page, take Esc,
// and put the drawing back.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "editor/Editor.h"
#include "editor/StatusRow.h"
#include "help/HelpViewer.h"
#include "host/headless/HeadlessHost.h"

namespace {

// Makes a temporary drive with one help page and removes it at the end. The benchmark declares it
// first, so it is destroyed last, after the editor and machine that use it.
struct HelpBenchDrive {
    std::filesystem::path dir;
    HelpBenchDrive() {
        std::string pattern = (std::filesystem::temp_directory_path() / "dsm-help-bench-XXXXXX").string();
        // mkdtemp writes the name it chose over the six X's, so it needs the string's own writable
        // buffer.
        if (::mkdtemp(pattern.data())) dir = pattern;
        // Title, second line, 20 body rows of 78 characters and the footer.
        std::ofstream page(dir / "DSM-1.HLP", std::ios::binary);
        page << "A TITLE OF THE PAGE\r\nTHE SECOND LINE\r\n";
        for (int row = 0; row < 20; ++row) page << std::string(78, static_cast<char>('A' + row)) << "\r\n";
        page << "Esc: back to the drawing\r\n\x1a";
    }
    ~HelpBenchDrive() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

void BM_HelpPageRoundTrip(benchmark::State& state) {
    HelpBenchDrive drive;
    auto host = std::make_unique<ds::HeadlessHost>();
    auto machine = std::make_unique<ds::Machine>(*host);
    auto editor = std::make_unique<ds::Editor>(*machine);
    machine->fileSystem.setDriveDirectory(drive.dir);
    machine->functionKeyLineOff();
    machine->setScreenMode(ds::ScreenMode::Graphics);
    editor->state.statusLegend = ds::statusLegendText();
    ds::showLegend(*editor);
    // Gives the viewer a drawing of varied bytes to keep: i * 7 is cut to 8 bits, so byte 37 holds
    // 259 - 256 = 3.
    for (int i = 0; i < ds::kCanvasBytes; ++i) machine->canvas().bytes[i] = static_cast<std::uint8_t>(i * 7);
    for (auto _ : state) {
        // Loaded again for each pass, since the viewer takes the Esc that ends it.
        host->setKeys({ds::KeyEvent{27, 0}});
        ds::helpViewer(*editor, 1);
    }
    benchmark::DoNotOptimize(machine->canvas().bytes[100]);
}
BENCHMARK(BM_HelpPageRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace
