#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "display/FakeHost.h"
#include "editor/Editor.h"
#include "editor/MainLoop.h"
#include "editor/StatusRow.h"

namespace ds::testing {

// Keys of the old keyboard that the tools use, as FakeHost scan codes.
namespace key {
inline constexpr std::uint8_t CtrlF2 = 0x5F, CtrlF7 = 0x64, CtrlF8 = 0x65, CtrlF9 = 0x66,
                              CtrlF10 = 0x67;
inline constexpr std::uint8_t AltC = 0x2E, AltD = 0x20, AltE = 0x12, AltG = 0x22, AltH = 0x23;
inline constexpr std::uint8_t Esc = 27, Enter = 13;
}  // namespace key

using Pixels = std::set<std::pair<int, int>>;

// The editor in its main key loop on a fake host, set up as start-up leaves
// it; keys are queued first, then run() plays them until none are left.
struct ToolSession {
    FakeHost host;
    Machine machine{host};
    Editor editor{machine};

    ToolSession() {
        machine.functionKeyLineOff();
        machine.setScreenMode(2);
        machine.writeColourSelect(editor.state.foregroundColour);
        editor.state.statusLegend = statusLegendText();
        showLegend(editor);
    }
    // The machine holds the host by reference.
    ToolSession(const ToolSession&) = delete;
    ToolSession& operator=(const ToolSession&) = delete;

    ToolSession& press(std::uint8_t scanCode, int times = 1) {
        for (int i = 0; i < times; ++i) host.press(scanCode);
        return *this;
    }
    ToolSession& type(const std::string& text) {
        host.type(text);
        return *this;
    }
    // Moves the cursor from wherever it is by straight steps of one pixel.
    ToolSession& moveBy(int dx, int dy) {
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

    // The page as drawn, without the CursorDot (shown while the loop waits).
    Canvas drawing() {
        Canvas c = canvas();
        c.invertPixel(cursor().x, cursor().y);
        return c;
    }
    // Lit pixels of the drawing in rows 0-191.
    Pixels litDrawing() {
        const Canvas c = drawing();
        Pixels lit;
        for (int y = 0; y < 192; ++y)
            for (int x = 0; x < kPageWidth; ++x)
                if (c.pixel(x, y)) lit.insert({x, y});
        return lit;
    }

    // The characters last printed on text row 25, blanks for empty cells.
    std::string statusRow() const {
        std::string row;
        for (int col = 0; col < kTextColumns; ++col) {
            const auto ch = machine.display.graphicsChars[(kStatusRow - 1) * kTextColumns + col];
            row += ch == 0 ? ' ' : static_cast<char>(ch);
        }
        return row;
    }
    std::string rightZone() const { return statusRow().substr(kRightZoneColumn - 1, 13); }
};

// A page with the given pixels lit.
inline Canvas canvasWith(const Pixels& lit) {
    Canvas c;
    for (auto [x, y] : lit) c.setPixel(x, y, true);
    return c;
}

// Rows 0-191 of the page hold exactly `lit`, plus the CursorDot at the cursor.
inline void expectPage(ToolSession& s, const Pixels& lit) {
    Canvas expected = canvasWith(lit);
    expected.invertPixel(s.cursor().x, s.cursor().y);
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < kPageWidth; ++x)
            ASSERT_EQ(s.canvas().pixel(x, y), expected.pixel(x, y)) << x << "," << y;
}

inline Pixels wholeDrawingArea() {
    Pixels all;
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < kPageWidth; ++x) all.insert({x, y});
    return all;
}

}  // namespace ds::testing
