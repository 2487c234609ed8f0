#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/EditorSession.h"
#include "support/RowRecordingHost.h"

namespace ds {
inline void PrintTo(const Point& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
}  // namespace ds

namespace ds::testing {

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

inline int entryOf(char c) { return static_cast<unsigned char>(c) - 32; }

// The editor on a row-recording host with a temporary drive.
struct LetteringSession : WithDrive, EditorSession<LetteringSession, RowRecordingHost> {
    LetteringSession() : EditorSession(&drive.dir()) {}

    void writeFont(const std::string& key, const std::map<int, Glyph>& glyphs, int items = 202) {
        drive.write("DSMF-" + key + ".FNT", fontFileText(glyphs, items));
    }
    // Alt-T, the font key, Enter and the letter colour.
    LetteringSession& startLettering(const std::string& fontKey, char colour) {
        press(scan::AltT).type(fontKey).key(key::Enter).key(colour);
        return *this;
    }

    const LetteringState& lettering() const { return editor.state.lettering; }
};

// A horizontal run of pixels from (x, y), `length` long.
inline PixelSet run(int x, int y, int length) { return rectangle(x, y, x + length - 1, y); }

}  // namespace ds::testing
