#include "lettering/SelectFont.h"

#include "base/ControlCode.h"
#include "editor/StatusRow.h"
#include "lettering/LoadFontFile.h"

namespace ds {

namespace {

// Echo stops short of the row's last column: printing there would move
// the text position past the row and scroll the drawing.
constexpr int kLastEchoColumn = 79;

// A control character or an extended key can never be part of a file name,
// and printed it could act on the screen (12 clears it, 10 scrolls it).
bool canNameFont(const KeyString& k) { return k.size() == 1 && static_cast<std::uint8_t>(k[0]) >= 32; }

void echo(Editor& e, const KeyString& k) {
    auto& l = e.state.lettering;
    ++l.fontKeyCount;
    if (e.display().printCol > kLastEchoColumn) return;
    e.machine.writeChar(static_cast<std::uint8_t>(k[0]));
    ++l.fontEchoCells;
}

void wipeEcho(Editor& e) {
    auto& l = e.state.lettering;
    for (int i = 0; i < l.fontEchoCells; ++i) {
        e.machine.writeChar(control::CursorLeft);
        e.machine.writeChar(' ');
        e.machine.writeChar(control::CursorLeft);
    }
    l.fontEchoCells = 0;
    l.fontKeyCount = 0;
}

}  // namespace

LetteringNext selectFont(Editor& e) {
    auto& l = e.state.lettering;
    statusPrompt(e, "ENTER FONT <1 - 8> ");
    l.fontKeyCount = 0;
    l.fontEchoCells = 0;
    l.fontPromptEntry.clear();
    for (;;) {
        const KeyString k = waitForKey(e);
        if (k.size() == 1 && k[0] == control::Backspace) {
            wipeEcho(e);
            l.fontNumberText.clear();
            l.fontPromptEntry.clear();
            e.machine.beep();
        } else if (isEnter(k)) {
            e.machine.beep();
            if (l.fontPromptEntry.empty()) return LetteringNext::at(LetteringStep::LetteringStart);
            return loadFontFile(e);
        } else if (isEsc(k)) {
            e.machine.beep();
            return LetteringNext::at(LetteringStep::LeaveLettering);
        } else if (canNameFont(k)) {
            echo(e, k);
            l.fontNumberText = k;
            l.fontPromptEntry = k;
        } else {
            e.machine.beep();
        }
    }
}

}  // namespace ds
