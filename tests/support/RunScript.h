#pragma once

// Runs the whole program in-process from a key script, on the headless host,
// with a directory as its drive.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "editor/StatusRow.h"
#include "host/headless/KeyScript.h"
#include "host/headless/ReplaySession.h"
#include "display/FileTestDrive.h"
#include "support/StartupKeys.h"

namespace ds::testing {

// A temporary drive holding the ten help pages of the data directory.
class HelpDrive : public TempDrive {
public:
    HelpDrive() {
        for (int page = 1; page <= 10; ++page) {
            const std::string name = "DSM-" + std::to_string(page) + ".HLP";
            std::filesystem::copy_file(std::filesystem::path(DOTSMITH_DATA_DIR) / name, path(name));
        }
    }
};

// One run of the program. Plan faults on `files()` before run().
class ScriptRun {
public:
    explicit ScriptRun(const std::string& script, const std::filesystem::path& drive)
        : session_(std::make_unique<ReplaySession>(parseKeyScript(script))), drive_(drive) {
        machine().fileSystem.setDriveDirectory(drive_);
    }

    // Runs until the program ends or the keys run out; true if it ended.
    bool run(bool monochrome = false) {
        ReplayOptions options;
        options.drive = drive_.string();
        options.monochrome = monochrome;
        return session_->run(options).ended;
    }

    Machine& machine() { return session_->machine; }
    Editor& editor() { return session_->editor; }
    EditorState& state() { return session_->editor.state; }
    FileSystem& files() { return machine().fileSystem; }
    DisplayState& display() { return machine().display; }
    Canvas& canvas() { return display().canvas; }
    long beeps() const { return session_->machine.speaker.beepCount; }
    std::size_t keysLeft() const { return session_->host.keysLeft(); }
    bool onGraphics() { return machine().onGraphics(); }

    // The characters last printed on a row of the graphics screen.
    std::string graphicsRow(int row) {
        std::string s;
        for (int col = 0; col < kTextColumns; ++col) {
            const auto ch = display().graphicsChars[(row - 1) * kTextColumns + col];
            s += ch == 0 ? ' ' : static_cast<char>(ch);
        }
        return s;
    }
    std::string statusRow() { return graphicsRow(kStatusRow); }
    // One row of the TextScreen, blanks on the right removed.
    std::string textRow(int row) {
        std::string s;
        for (int col = 1; col <= kTextColumns; ++col) s += static_cast<char>(display().text.at(row, col).ch);
        s.erase(s.find_last_not_of(' ') + 1);
        return s;
    }

private:
    std::unique_ptr<ReplaySession> session_;
    std::filesystem::path drive_;
};

// The script with the start-up answers in front of it.
inline std::string afterStartup(const std::string& keys) { return std::string(kStartupKeys) + keys; }

}  // namespace ds::testing
