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

#include "support/EditorSession.h"

namespace ds {
inline void PrintTo(const Point& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
}  // namespace ds

namespace ds::testing {

namespace key {
inline constexpr std::uint8_t AltT = 0x14, AltF = 0x21, AltL = 0x26, AltH = 0x23, CtrlF10 = 0x67;
inline constexpr char Backspace = 8, Tab = 9, Enter = 13, Esc = 27;
}  // namespace key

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
    std::string statusRow() const { return statusRowOf(*display); }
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

// The editor on a watching host with a temporary drive.
struct LetteringSession : WithDrive, EditorSession<LetteringSession, WatchingHost> {
    LetteringSession() : EditorSession(&drive.dir()) { host.display = &machine.display; }

    void writeFont(const std::string& key, const std::map<int, Glyph>& glyphs, int items = 202) {
        drive.write("DSMF-" + key + ".FNT", fontFileText(glyphs, items));
    }
    // Alt-T, the font key, Enter and the letter colour.
    LetteringSession& startLettering(const std::string& fontKey, char colour) {
        press(key::AltT).type(fontKey).key(key::Enter).key(colour);
        return *this;
    }

    const LetteringState& lettering() const { return editor.state.lettering; }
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
