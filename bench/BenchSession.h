// Hosts and the editor set-up shared by the benchmarks that drive the core.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editor/Editor.h"
#include "editor/StatusRow.h"
#include "machine/Machine.h"

namespace ds::bench {

// No screen and no sound, on a clock that jumps instead of sleeping.
class JumpingClockHost : public Host {
public:
    void present(const DisplayState&) override {}
    void startTone(int, int) override {}
    double nowMs() override { return now_; }
    void sleepUntilMs(double t) override {
        if (t > now_) now_ = t;
    }

private:
    double now_ = 0;
};

// Answers every question from a fixed list, over and over.
class LoopingKeysHost : public JumpingClockHost {
public:
    explicit LoopingKeysHost(std::vector<KeyEvent> keys) : keys_(std::move(keys)) {}
    std::optional<KeyEvent> pollKey() override { return waitKey(); }
    KeyEvent waitKey() override {
        const KeyEvent k = keys_[next_];
        next_ = (next_ + 1) % keys_.size();
        return k;
    }

private:
    std::vector<KeyEvent> keys_;
    std::size_t next_ = 0;
};

inline std::vector<KeyEvent> typed(const std::string& text) {
    std::vector<KeyEvent> keys;
    for (char c : text) keys.push_back(KeyEvent{static_cast<std::uint8_t>(c), 0});
    return keys;
}

// The editor on the graphics screen with its legend and the CursorDot at
// (0, 0), keys from a looping list.
struct BenchSession {
    LoopingKeysHost host;
    Machine machine{host};
    Editor editor{machine};

    explicit BenchSession(std::vector<KeyEvent> keys) : host(std::move(keys)) {
        machine.functionKeyLineOff();
        machine.setScreenMode(ScreenMode::Graphics);
        editor.state.statusLegend = statusLegendText();
        toggleCursorDot(editor);
    }
    BenchSession(const BenchSession&) = delete;
    BenchSession& operator=(const BenchSession&) = delete;

    // Moves the CursorDot to `to`.
    void moveCursor(Point to) {
        toggleCursorDot(editor);
        editor.state.cursor = to;
        toggleCursorDot(editor);
    }
};

}  // namespace ds::bench
