#pragma once

// The program built once per fuzz process on a drive of its own, and put
// back into the state it was built in before every input: starting it
// afresh for each input would cost far more than the input itself.

#include <vector>

#include "FuzzDrive.h"
#include "base/Key.h"
#include "editor/Editor.h"
#include "host/headless/HeadlessHost.h"
#include "machine/Machine.h"
#include "program/MainLoop.h"
#include "program/Program.h"
#include "program/Startup.h"

namespace ds::fuzzing {

// Keys that take the program from its title to the main loop without
// loading a picture, and past help page 1.
inline std::vector<KeyEvent> startupKeys() { return {{' ', 0}, {13, 0}, {'N', 0}, {13, 0}, {13, 0}, {27, 0}}; }

inline KeyEvent ch(char c) { return KeyEvent{static_cast<std::uint8_t>(c), 0}; }
inline KeyEvent ext(std::uint8_t scan) { return KeyEvent{0, scan}; }

inline void type(std::vector<KeyEvent>& keys, std::string_view text) {
    for (char c : text) keys.push_back(ch(c));
}

class FuzzEditor {
public:
    enum class Start {
        // The whole start-up from the title, up to the main loop's first
        // wait for a key, with the error trap installed.
        Program,
        // Start-up's editor screen without its dialog and without the
        // error trap: the errors of a part called directly come out of it.
        Screen,
    };

    explicit FuzzEditor(Start start, bool shipped = true) : drive(shipped) {
        drive.lay({});
        machine.fileSystem.setDriveDirectory(drive.dir());
        if (start == Start::Program) {
            host.setKeys(startupKeys());
            (void)runProgram(editor, ProgramOptions{});
        } else {
            machine.functionKeyLineOff();
            enterEditor(editor);
        }
        saved_ = Saved{machine.display, machine.keyboard, machine.speaker, editor.state, host.nowMs()};
    }
    FuzzEditor(const FuzzEditor&) = delete;
    FuzzEditor& operator=(const FuzzEditor&) = delete;

    // Back to the state the program was built in, no file open, with these
    // keys to come.
    void reset(std::vector<KeyEvent> keys = {}) {
        machine.fileSystem.closeAllFiles();
        machine.display = saved_.display;
        machine.keyboard = saved_.keyboard;
        machine.speaker = saved_.speaker;
        editor.state = saved_.state;
        host.setNowMs(saved_.nowMs);
        host.setKeys(std::move(keys));
    }

    // The main loop from where start-up left it, until the keys run out or
    // the program ends.
    void runMainLoop() {
        try {
            ds::runMainLoop(editor, Resume::PollKey);
        } catch (const NoMoreKeys&) {
        } catch (const ProgramEnded&) {
        }
    }

    FuzzDrive drive;
    HeadlessHost host;
    Machine machine{host};
    Editor editor{machine};

private:
    struct Saved {
        DisplayState display;
        KeyboardState keyboard;
        SpeakerState speaker;
        EditorState state;
        double nowMs;
    };
    Saved saved_;
};

}  // namespace ds::fuzzing
