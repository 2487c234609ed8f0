#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "display/FakeHost.h"
#include "display/FileTestDrive.h"
#include "editor/Editor.h"
#include "editor/MainLoop.h"
#include "editor/StatusRow.h"

namespace ds {
inline void PrintTo(const Point& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
}  // namespace ds

namespace ds::testing {

namespace key {
inline constexpr std::uint8_t AltT = 0x14, AltF = 0x21, AltL = 0x26, AltH = 0x23, CtrlF10 = 0x67;
inline constexpr char Backspace = 8, Tab = 9, Enter = 13, Esc = 27;
}  // namespace key

using Pixels = std::set<std::pair<int, int>>;

// A host that also keeps every StatusRow text it was showing whenever the
// program waited (for a key, a tone or a pause), so messages that are gone
// by the end of a run can still be checked.
class WatchingHost : public FakeHost {
public:
    const DisplayState* display = nullptr;
    std::vector<std::string> rowsSeen;

    KeyEvent waitKey() override {
        look();
        return FakeHost::waitKey();
    }
    void sleepUntilMs(double t) override {
        look();
        FakeHost::sleepUntilMs(t);
    }
    std::string statusRow() const {
        std::string row;
        for (int col = 0; col < kTextColumns; ++col) {
            const auto ch = display->graphicsChars[(kStatusRow - 1) * kTextColumns + col];
            row += ch == 0 ? ' ' : static_cast<char>(ch);
        }
        return row;
    }
    bool sawRowStarting(const std::string& text) const {
        return std::any_of(rowsSeen.begin(), rowsSeen.end(),
                           [&](const std::string& r) { return r.rfind(text, 0) == 0; });
    }

private:
    void look() {
        if (display && (rowsSeen.empty() || rowsSeen.back() != statusRow()))
            rowsSeen.push_back(statusRow());
    }
};

// One font entry of a fixture: advance and drawing commands.
struct Glyph {
    int advance = 0;
    std::string commands;
};

// The text of a font file with `items` items (202 for a whole font): the
// glyphs given, every other entry advance 0 and an empty string.
inline std::string fontFileText(const std::map<int, Glyph>& glyphs, int items = 202) {
    std::string text;
    for (int item = 0; item < items; ++item) {
        const int entry = item / 2;
        const auto g = glyphs.find(entry);
        if (item % 2 == 0)
            text += std::to_string(g == glyphs.end() ? 0 : g->second.advance) + ",";
        else
            text += "\"" + (g == glyphs.end() ? std::string() : g->second.commands) + "\"\r\n";
    }
    return text;
}

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline int entryOf(char c) { return static_cast<unsigned char>(c) - 32; }

// The editor in its main loop on a temporary drive, as start-up leaves it.
struct LetteringSession {
    TempDrive drive;
    WatchingHost host;
    Machine machine{host};
    Editor editor{machine};

    LetteringSession() {
        host.display = &machine.display;
        machine.fileSystem.setDriveDirectory(drive.dir());
        machine.functionKeyLineOff();
        machine.setScreenMode(2);
        machine.writeColourSelect(editor.state.foregroundColour);
        editor.state.statusLegend = statusLegendText();
        showLegend(editor);
    }
    LetteringSession(const LetteringSession&) = delete;
    LetteringSession& operator=(const LetteringSession&) = delete;

    void writeFont(const std::string& key, const std::map<int, Glyph>& glyphs, int items = 202) {
        drive.write("DSMF-" + key + ".FNT", fontFileText(glyphs, items));
    }

    LetteringSession& press(std::uint8_t scanCode, int times = 1) {
        for (int i = 0; i < times; ++i) host.press(scanCode);
        return *this;
    }
    LetteringSession& type(const std::string& text) {
        host.type(text);
        return *this;
    }
    LetteringSession& key(char c, int times = 1) {
        for (int i = 0; i < times; ++i) host.key(static_cast<std::uint8_t>(c));
        return *this;
    }
    // Straight one-pixel moves from wherever the cursor is.
    LetteringSession& moveBy(int dx, int dy) {
        press(dx < 0 ? scan::Left : scan::Right, dx < 0 ? -dx : dx);
        return press(dy < 0 ? scan::Up : scan::Down, dy < 0 ? -dy : dy);
    }
    // Alt-T, the font key, Enter and the letter colour.
    LetteringSession& startLettering(const std::string& fontKey, char colour) {
        press(key::AltT).type(fontKey).key(key::Enter).key(colour);
        return *this;
    }

    // Plays the queued keys; true if the program ended.
    bool run() {
        try {
            runMainLoop(editor, Resume::ShowCursor);
        } catch (const NoMoreKeys&) {
            return false;
        } catch (const ProgramEnded&) {
            return true;
        }
        return false;
    }

    Point cursor() const { return editor.state.cursor; }
    long beeps() const { return machine.speaker.beepCount; }
    std::string statusRow() const { return host.statusRow(); }
    const LetteringState& lettering() const { return editor.state.lettering; }

    // Lit pixels of rows 0-191 without the CursorDot.
    Pixels litDrawing() const {
        Canvas c = machine.display.canvas;
        c.invertPixel(cursor().x, cursor().y);
        Pixels lit;
        for (int y = 0; y < 192; ++y)
            for (int x = 0; x < kPageWidth; ++x)
                if (c.pixel(x, y)) lit.insert({x, y});
        return lit;
    }
    // Dark pixels of rows 0-191 without the CursorDot, for a page lit first.
    Pixels darkDrawing() const {
        Canvas c = machine.display.canvas;
        c.invertPixel(cursor().x, cursor().y);
        Pixels dark;
        for (int y = 0; y < 192; ++y)
            for (int x = 0; x < kPageWidth; ++x)
                if (!c.pixel(x, y)) dark.insert({x, y});
        return dark;
    }
};

// A horizontal run of pixels from (x, y), `length` long.
inline Pixels run(int x, int y, int length) {
    Pixels p;
    for (int i = 0; i < length; ++i) p.insert({x + i, y});
    return p;
}

inline Pixels operator+(Pixels a, const Pixels& b) {
    a.insert(b.begin(), b.end());
    return a;
}

}  // namespace ds::testing
