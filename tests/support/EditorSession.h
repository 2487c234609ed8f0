#pragma once

#include <filesystem>
#include <string>

#include "editor/Editor.h"
#include "editor/StatusRow.h"
#include "program/ErrorTrap.h"
#include "program/MainLoop.h"
#include "program/Startup.h"
#include "support/FakeHost.h"
#include "support/FileTestDrive.h"
#include "support/GraphicsRows.h"
#include "support/KeyChars.h"
#include "support/PixelSet.h"

namespace ds::testing {

// A temporary drive, as a base listed before the session so that it is made
// first and removed last.
struct WithDrive {
    TempDrive drive;
};

// The editor in its main key loop on a fake host, set up by start-up's own
// steps after its dialog (help page 1 is not shown). Keys are queued first,
// then run() plays them until none are left.
// `Session` is the deriving class, so that the queueing calls chain on it.
template <class Session, class SessionHost = FakeHost>
struct EditorSession {
    SessionHost host;
    Machine machine{host};
    Editor editor{machine};

    EditorSession() : EditorSession(nullptr) {}
    explicit EditorSession(const std::filesystem::path* driveDir) {
        installErrorTrap(editor);
        if (driveDir) machine.fileSystem.setDriveDirectory(*driveDir);
        machine.functionKeyLineOff();
        enterEditor(editor);
    }
    // The machine holds the host by reference.
    EditorSession(const EditorSession&) = delete;
    EditorSession& operator=(const EditorSession&) = delete;

    Session& press(std::uint8_t scanCode, int times = 1) {
        for (int i = 0; i < times; ++i) host.press(scanCode);
        return self();
    }
    Session& type(const std::string& text) {
        host.type(text);
        return self();
    }
    Session& key(char c, int times = 1) {
        for (int i = 0; i < times; ++i) host.key(static_cast<std::uint8_t>(c));
        return self();
    }
    // Straight one-pixel moves from wherever the queued keys leave the cursor.
    Session& moveBy(int dx, int dy) {
        press(dx < 0 ? scan::Left : scan::Right, dx < 0 ? -dx : dx);
        return press(dy < 0 ? scan::Up : scan::Down, dy < 0 ? -dy : dy);
    }

    // Plays the queued keys through the main loop; true if the program ended.
    bool run(Resume entry = Resume::ShowCursor) {
        try {
            runMainLoop(editor, entry);
        } catch (const NoMoreKeys&) {
            return false;
        } catch (const ProgramEnded&) {
            return true;
        }
        return false;
    }

    Canvas& canvas() { return machine.display.canvas; }
    Point cursor() const { return editor.state.cursor; }
    long beeps() const { return machine.speaker.beepCount; }
    std::string statusRow() const { return statusRowOf(machine.display); }

    // The page as drawn, without the CursorDot (shown while the loop waits).
    Canvas drawing() const {
        Canvas c = machine.display.canvas;
        c.invertPixel(cursor().x, cursor().y);
        return c;
    }
    // Lit pixels of the drawing in rows 0-191.
    PixelSet litDrawing() const { return drawingPixels(true); }
    // Dark pixels of the drawing in rows 0-191, for a page lit first.
    PixelSet darkDrawing() const { return drawingPixels(false); }

private:
    Session& self() { return static_cast<Session&>(*this); }
    PixelSet drawingPixels(bool lit) const {
        const Canvas c = drawing();
        PixelSet found;
        for (int y = 0; y < 192; ++y)
            for (int x = 0; x < kPageWidth; ++x)
                if (c.pixel(x, y) == lit) found.insert({x, y});
        return found;
    }
};

}  // namespace ds::testing
