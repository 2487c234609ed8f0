#pragma once

// Runs the whole program in-process from a key script, on the headless host,
// with a directory as its drive.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "editor/StatusRow.h"
#include "host/KeyScript.h"
#include "host/headless/HeadlessHost.h"
#include "program/Program.h"
#include "support/FileTestDrive.h"
#include "support/GraphicsRows.h"
#include "support/StartupKeys.h"

namespace ds::testing {

// A temporary drive holding the ten help pages of the data directory.
class HelpDrive : public TempDrive {
public:
    HelpDrive() {
        for (int page = 1; page <= 10; ++page) copyDataFile("DSM-" + std::to_string(page) + ".HLP");
    }
};

// What the screen showed while the program paused for a message.
struct PauseShot {
    bool graphics = false;
    // Rows 1-25: the TextScreen's characters, or on the graphics screen the
    // characters last printed; blanks on the right removed.
    std::vector<std::string> rows;
    const std::string& row(int r) const { return rows[static_cast<std::size_t>(r - 1)]; }
};

inline std::string textRowOf(const DisplayState& d, int row) {
    std::string s;
    for (int col = 1; col <= kTextColumns; ++col) s += static_cast<char>(d.text.at(row, col).ch);
    return s;
}

inline std::string trimmed(std::string s) {
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

// The headless host, also taking a picture of the screen at every message
// pause (a wait of the pause's length that no key ends).
class PauseRecordingHost final : public Host {
public:
    explicit PauseRecordingHost(std::vector<KeyEvent> keys) : inner(std::move(keys)) {}

    std::optional<KeyEvent> pollKey() override { return inner.pollKey(); }
    KeyEvent waitKey() override { return inner.waitKey(); }
    void present(const DisplayState& d) override {
        last_ = &d;
        inner.present(d);
    }
    void startTone(int hz, int ms) override { inner.startTone(hz, ms); }
    double nowMs() override { return inner.nowMs(); }
    void sleepUntilMs(double t) override {
        if (last_ && t - inner.nowMs() >= kMessagePauseMs) shots.push_back(shot(*last_));
        inner.sleepUntilMs(t);
    }

    HeadlessHost inner;
    std::vector<PauseShot> shots;

private:
    static PauseShot shot(const DisplayState& d) {
        PauseShot p;
        p.graphics = d.mode == ScreenMode::Graphics;
        for (int r = 1; r <= kTextRows; ++r)
            p.rows.push_back(trimmed(p.graphics ? graphicsRowOf(d, r) : textRowOf(d, r)));
        return p;
    }
    const DisplayState* last_ = nullptr;
};

// One run of the whole program from its entry. Plan faults on files()
// before run(): the calls of start-up count too.
class ScriptRun {
public:
    ScriptRun(const std::string& script, const std::filesystem::path& drive)
        : host_(std::make_unique<PauseRecordingHost>(parseKeyScript(script))),
          machine_(std::make_unique<Machine>(*host_)),
          editor_(std::make_unique<Editor>(*machine_)) {
        machine_->fileSystem.setDriveDirectory(drive);
    }

    // Runs until the program ends or the keys run out; true if it ended.
    bool run(bool monochrome = false, bool extras = false) {
        ProgramOptions options;
        options.monochrome = monochrome;
        options.extras = extras;
        return runProgram(*editor_, options).ended;
    }

    Machine& machine() { return *machine_; }
    Editor& editor() { return *editor_; }
    EditorState& state() { return editor_->state; }
    FileSystem& files() { return machine_->fileSystem; }
    DisplayState& display() { return machine_->display; }
    Canvas& canvas() { return display().canvas; }
    long beeps() const { return machine_->speaker.beepCount; }
    std::size_t keysLeft() const { return host_->inner.keysLeft(); }
    bool onGraphics() const { return machine_->onGraphics(); }
    const std::vector<PauseShot>& pauses() const { return host_->shots; }

    // The characters last printed on a row of the graphics screen.
    std::string graphicsRow(int row) { return graphicsRowOf(display(), row); }
    std::string statusRow() { return graphicsRow(kStatusRow); }
    // One row of the TextScreen, blanks on the right removed.
    std::string textRow(int row) { return trimmed(textRowOf(display(), row)); }
    // The page without the CursorDot, which the main loop shows while it waits.
    Canvas drawing() {
        Canvas c = canvas();
        c.invertPixel(state().cursor.x, state().cursor.y);
        return c;
    }

private:
    std::unique_ptr<PauseRecordingHost> host_;
    std::unique_ptr<Machine> machine_;
    std::unique_ptr<Editor> editor_;
};

// The script with the start-up answers in front of it.
inline std::string afterStartup(const std::string& keys) { return std::string(kStartupKeys) + keys; }

}  // namespace ds::testing
