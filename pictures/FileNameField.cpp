#include "pictures/FileNameField.h"

#include "base/ControlCode.h"
#include "editor/StatusRow.h"

namespace ds {

namespace {

// Echoes a key as glyphs: a control character typed by mistake (Ctrl-L,
// Tab ...) must not clear, scroll or move over the drawing.
void echo(Machine& m, const KeyString& k) {
    for (char c : k) m.printGlyph(static_cast<std::uint8_t>(c));
}

// Wipes the echo of one removed key, one cell per character it showed: an
// extended key showed two, and wiping only one would leave the other on the
// row in front of the next key's echo.
void wipe(Machine& m, const KeyString& k) {
    for (std::size_t i = 0; i < k.size(); ++i) {
        m.writeChar(control::CursorLeft);
        m.writeChar(' ');
        m.writeChar(control::CursorLeft);
    }
}

std::string joinedName(const FileNameFieldState& f) {
    std::string name;
    for (const KeyString& k : f.nameKeys) {
        if (k == "/") break;
        name += k;
    }
    return name;
}

}  // namespace

NameFieldEnd fileNameField(Editor& e) {
    auto& f = e.state.files.nameField;
    auto& m = e.machine;
    f.namePosition = 1;
    for (;;) {
        const KeyString k = waitForKey(e);
        f.nameKeys[f.namePosition - 1] = k;
        if (k.size() == 1 && k[0] == control::Backspace) {
            if (--f.namePosition >= 1)
                wipe(m, f.nameKeys[f.namePosition - 1]);
            else
                f.namePosition = 1;
            continue;
        }
        if (k == "/") {
            f.enteredName = joinedName(f);
            return NameFieldEnd::Entered;
        }
        if (k == "." || isEnter(k)) {
            m.beep();
            continue;
        }
        if (isEsc(k)) {
            m.beep();
            return NameFieldEnd::Escaped;
        }
        echo(m, k);
        if (++f.namePosition > kNameKeySlots) {
            m.beep();
            messagePause(e);
            m.beep();
            return NameFieldEnd::TooLong;
        }
    }
}

}  // namespace ds
