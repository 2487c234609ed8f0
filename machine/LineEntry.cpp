// Prompted line entry: the typed text is edited in place on the screen.
#include <algorithm>

#include "base/ControlCode.h"
#include "machine/Machine.h"
#include "text/EntryItem.h"

namespace ds {
namespace {

constexpr std::size_t kMaxEntry = 255;
constexpr int kRefusalHighHz = 1000, kRefusalLowHz = 500, kRefusalMs = 60;
constexpr std::uint8_t kFirstPrintable = 32;

// A screen position, remembered with the scroll count it was valid for.
struct Place {
    int row = 1, col = 1;
    long scrolls = 0;
};

class LineEditor {
public:
    explicit LineEditor(Machine& m) : m_(m), start_(here()) {}

    // Edits until Enter; returns the raw entry.
    std::string run() {
        for (;;) {
            KeyString k = m_.waitForKey();
            bool done = k.isExtended() ? extendedKey(k.scanCode()) : characterKey(static_cast<std::uint8_t>(k[0]));
            if (done) return entry_;
        }
    }

private:
    Place here() const { return {m_.display.printRow, m_.display.printCol, m_.scrollCount()}; }

    // Where a remembered place is now, after the rows scrolled since.
    Place follow(Place p) const {
        p.row -= static_cast<int>(m_.scrollCount() - p.scrolls);
        p.scrolls = m_.scrollCount();
        if (p.row < 1) p.row = 1, p.col = 1;
        return p;
    }

    void moveTo(Place p) {
        m_.display.printRow = p.row;
        m_.display.printCol = p.col;
    }

    // Redraws the entry from its start, blanking what a shorter entry left,
    // and leaves the print position at the editing cursor.
    void render() {
        start_ = follow(start_);
        moveTo(start_);
        std::size_t cells = std::max(entry_.size(), shown_);
        Place cursorPlace = here();
        for (std::size_t i = 0; i < cells; ++i) {
            if (i == cursor_) cursorPlace = here();
            m_.writeChar(i < entry_.size() ? static_cast<std::uint8_t>(entry_[i]) : ' ');
        }
        if (cursor_ >= cells) cursorPlace = here();
        shown_ = entry_.size();
        moveTo(follow(cursorPlace));
        m_.display.touch();
    }

    void refuse() {
        m_.tone(kRefusalHighHz, kRefusalMs);
        m_.tone(kRefusalLowHz, kRefusalMs);
    }

    void type(char c) {
        bool grows = insert_ || cursor_ == entry_.size();
        if (grows && entry_.size() >= kMaxEntry) return refuse();
        if (grows)
            entry_.insert(cursor_, 1, c);
        else
            entry_[cursor_] = c;
        ++cursor_;
        render();
    }

    void erase(std::size_t from, std::size_t count) {
        entry_.erase(from, count);
        cursor_ = from;
        render();
    }

    void finishAtEnd() {
        cursor_ = entry_.size();
        render();
    }

    bool characterKey(std::uint8_t ch) {
        switch (ch) {
            case control::Enter:
                finishAtEnd();
                m_.writeChar(control::Enter);
                return true;
            case control::Break:
                finishAtEnd();
                m_.printText("*Break*");
                m_.writeChar(control::Enter);
                throw ProgramEnded{};
            case control::Esc: erase(0, entry_.size()); return false;
            case control::Backspace:
                if (cursor_ > 0) erase(cursor_ - 1, 1);
                return false;
            default:
                if (ch >= kFirstPrintable)
                    type(static_cast<char>(ch));
                else
                    refuse();
                return false;
        }
    }

    bool extendedKey(std::uint8_t code) {
        switch (code) {
            case scan::Left:
                if (cursor_ > 0) --cursor_, render();
                break;
            case scan::Right:
                if (cursor_ < entry_.size()) ++cursor_, render();
                break;
            case scan::End:
                cursor_ = entry_.size();
                render();
                break;
            case scan::CtrlEnd: erase(cursor_, std::string::npos); break;
            case scan::Del:
                if (cursor_ < entry_.size()) erase(cursor_, 1);
                break;
            case scan::Ins: insert_ = !insert_; break;
            default: refuse(); break;
        }
        return false;
    }

    Machine& m_;
    Place start_;
    std::string entry_;
    std::size_t cursor_ = 0;
    std::size_t shown_ = 0;
    bool insert_ = false;
};

// Shows the text cursor for the time of the entry, whatever way it ends.
class CursorShown {
public:
    explicit CursorShown(DisplayState& d) : d_(d), was_(d.textCursorVisible) { d_.textCursorVisible = true; }
    ~CursorShown() { d_.textCursorVisible = was_; }

private:
    DisplayState& d_;
    bool was_;
};

}  // namespace

// The program always asks without a question mark, so none is printed.
std::string Machine::enterLine(const std::string& prompt) {
    CursorShown shown(display);
    for (;;) {
        for (char c : prompt) writeChar(static_cast<std::uint8_t>(c));
        EntryItem item = splitEntryItem(LineEditor(*this).run());
        if (!item.extra) return item.text;
        printText("?Redo from start");
        writeChar(13);
    }
}

}  // namespace ds
