/*
 * Renders a whole font to off-screen pages for a specimen picture. Every entry is first drawn
 * alone to measure how far the strokes reach, and that extent sets the line pitch and the start of
 * each line. SheetWriter then types the entries and a sample sentence along the font's direction,
 * keeping one current position and one pen across lines and pages. Finally the canvases are copied
 * out with the number of rows in use.
 */
#include "lettering/FontSheet.h"

#include <algorithm>

#include "base/ProgramError.h"
#include "drawcmd/DrawCommand.h"
#include "lettering/LayoutRules.h"
#include "lettering/OrnamentMap.h"
#include "raster/DisplayState.h"

namespace ds {

namespace {

constexpr int kMargin = 6;
// The middle of the page, so strokes in all four directions have room to be measured.
constexpr Point kScratchOrigin{320, 100};
const std::string kSample = "The quick brown fox jumps over the lazy dog.";
const std::string kOrnamentSample = "GREAT HOUSE OF BLUE VELVET SKY";

// How far a font's strokes reach from the glyph origin.
struct Extent {
    // Distances in pixels that start at 0 and only grow, so a font that draws nothing has an
    // extent of 0.
    int left = 0, right = 0, up = 0, down = 0;
};

DisplayState blankPage() {
    DisplayState d;
    d.mode = ScreenMode::Graphics;
    return d;
}

// Draws an entry (after its ornament) from the pen; a bad string keeps
// what it drew, as it would on the page.
void drawEntry(DisplayState& d, DrawCommandState& pen, const FontTable& table, int index, bool ornaments) {
    try {
        if (ornaments)
            if (auto o = ornamentFor(index)) executeDrawCommands(d, pen, table[*o].commands);
        executeDrawCommands(d, pen, table[index].commands);
    } catch (const ProgramError&) {
    }
}

// Each entry gets a fresh page, so a lit pixel belongs to that entry or its ornament, while the
// pen carries over from entry to entry as it does in typing. A pixel at (330, 92) is 10 right of
// the origin and 8 above it, so right becomes at least 10 and up at least 8.
Extent measure(const FontTable& table, bool ornaments) {
    Extent e;
    DrawCommandState pen;
    for (int i = 0; i < kFontEntries; ++i) {
        DisplayState d = blankPage();
        d.lastPoint = kScratchOrigin;
        drawEntry(d, pen, table, i, ornaments);
        for (int y = 0; y < kPageHeight; ++y)
            for (int x = 0; x < kPageWidth; ++x) {
                if (!d.canvas.pixel(x, y)) continue;
                e.left = std::max(e.left, kScratchOrigin.x - x);
                e.right = std::max(e.right, x - kScratchOrigin.x);
                e.up = std::max(e.up, kScratchOrigin.y - y);
                e.down = std::max(e.down, y - kScratchOrigin.y);
            }
    }
    return e;
}

// Types entries along lines of the font's direction, starting a new line
// (and, when the page is full, a new page) before an entry that would run
// past the margin.
class SheetWriter {
public:
    // Members are initialised in the order they are declared: the extent needs rules_.ornaments,
    // so rules_ must stay declared before extent_. newPage() comes last because lineStart() reads
    // the extent.
    SheetWriter(const FontTable& table, const std::string& key)
        : table_(table), rules_(layoutFor(key)), extent_(measure(table, rules_.ornaments)) {
        widest_ = 1;
        for (const FontEntry& e : table) widest_ = std::max(widest_, std::abs(e.advance));
        newPage();
    }

    // Text wraps before a word that would run past the margin.
    void type(const std::string& text) {
        // The search starts one past the word's start, so each later word keeps its leading space:
        // "The quick" is typed as "The" and " quick".
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find(' ', start + 1);
            if (end == std::string::npos) end = text.size();
            const std::string word = text.substr(start, end - start);
            if (!fits(advanceOf(word))) newLine();
            for (unsigned char c : word) typeEntry(c - kFirstGlyphCode);
            start = end;
        }
    }
    void typeEntry(int index) {
        if (table_[index].commands.empty()) return;
        // Index 0 is the space; dropping it at a line start keeps wrapped words flush with the
        // margin.
        if (index == 0 && atLineStart_) return;
        const int advance = advanceOf(index);
        // The line is broken at most once, then the entry is drawn in any case, so one too long
        // for a line cannot loop.
        if (!fits(advance)) newLine();
        atLineStart_ = false;
        page().lastPoint = at_;
        drawEntry(page(), pen_, table_, index, rules_.ornaments);
        at_ = step(at_, advance);
    }
    void newLine() {
        atLineStart_ = true;
        if (rules_.direction == WritingDirection::Right) {
            at_ = {kMargin, at_.y + linePitch()};
            if (at_.y + extent_.down > kPageHeight - 1) newPage();
        } else {
            // Downward text stacks its lines from right to left, upward text from left to right.
            const int pitch = linePitch() * (rules_.direction == WritingDirection::Down ? -1 : 1);
            at_ = {at_.x + pitch, lineStart().y};
            if (at_.x - extent_.left < 0 || at_.x + extent_.right > kPageWidth - 1) newPage();
        }
    }

    FontSheet finish() {
        FontSheet sheet;
        for (const DisplayState& d : pages_) sheet.pages.push_back(d.canvas);
        // Lines across the page can end part of the way down, while vertical lines take the full
        // height. With two pages, the last line at y 50 and a downward extent of 2, the last page
        // uses 50 + 2 + 6 = 58 rows and the height is 258.
        const int lastRows = rules_.direction == WritingDirection::Right
                                 ? std::min(kPageHeight, at_.y + extent_.down + kMargin)
                                 : kPageHeight;
        sheet.height = static_cast<int>(pages_.size() - 1) * kPageHeight + lastRows;
        return sheet;
    }

private:
    DisplayState& page() { return pages_.back(); }
    // An entry that does not move (an ornament) is shown apart.
    int advanceOf(int index) const {
        // An advance of 0 or less takes the widest advance in the table, which is at least 1, so
        // the position always moves on.
        const int advance = table_[index].advance;
        return advance > 0 ? advance : widest_;
    }
    int advanceOf(const std::string& word) const {
        int sum = 0;
        for (unsigned char c : word)
            if (!table_[c - kFirstGlyphCode].commands.empty()) sum += advanceOf(c - kFirstGlyphCode);
        return sum;
    }
    int linePitch() const {
        const bool across = rules_.direction == WritingDirection::Right;
        // With 8 rows above the origin and 2 below, lines lie 8 + 2 + 6 = 16 apart.
        return (across ? extent_.up + extent_.down : extent_.left + extent_.right) + kMargin;
    }
    Point lineStart() const {
        switch (rules_.direction) {
            // The origin is set in by the extent so that strokes stay inside the margin: with a
            // reach of 4 to the right, x is 640 - 1 - 6 - 4 = 629.
            case WritingDirection::Down: return {kPageWidth - 1 - kMargin - extent_.right, kMargin};
            case WritingDirection::Up: return {kMargin + extent_.left, kPageHeight - 1 - kMargin};
            case WritingDirection::Right: break;
        }
        return {kMargin, kMargin + extent_.up};
    }
    void newPage() {
        atLineStart_ = true;
        pages_.push_back(blankPage());
        at_ = lineStart();
    }
    Point step(Point p, int advance) const {
        switch (rules_.direction) {
            case WritingDirection::Down: return {p.x, p.y + advance};
            case WritingDirection::Up: return {p.x, p.y - advance};
            case WritingDirection::Right: break;
        }
        return {p.x + advance, p.y};
    }
    bool fits(int advance) const {
        const Point end = step(at_, advance);
        return end.x <= kPageWidth - kMargin && end.y >= kMargin && end.y <= kPageHeight - kMargin;
    }

    const FontTable& table_;
    LayoutRules rules_;
    Extent extent_;
    int widest_ = 1;
    std::vector<DisplayState> pages_;
    DrawCommandState pen_;
    Point at_;
    bool atLineStart_ = true;
};

}  // namespace

FontSheet renderFontSheet(const FontTable& table, const std::string& fontKey) {
    SheetWriter writer(table, fontKey);
    // Starts at 1 because the space has nothing to show.
    for (int i = 1; i < kFontEntries; ++i) writer.typeEntry(i);
    writer.newLine();
    // The sample for font 7 is all capitals, since only capitals have ornaments.
    writer.type(fontKey == "7" ? kOrnamentSample : kSample);
    return writer.finish();
}

}  // namespace ds
