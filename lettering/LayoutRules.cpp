/*
 * Turns a font key into its writing direction and pass rules, and computes cursor positions from
 * them. Stepping forward wraps at the page edge; stepping back for Backspace clamps there and
 * reports that the origin was off the page.
 */
#include "lettering/LayoutRules.h"

#include "editor/CursorMoves.h"

namespace ds {

namespace {

// Not a modulo: the overshoot is dropped. With last at 199, 205 gives 0 and -3 gives 199.
int wrapped(int v, int last) {
    if (v > last) return 0;
    if (v < 0) return last;
    return v;
}

}  // namespace

LayoutRules layoutFor(const std::string& key) {
    if (key == "2") return {WritingDirection::Down, false, false, false};
    if (key == "3") return {WritingDirection::Up, false, false, false};
    if (key == "5") return {WritingDirection::Right, false, false, false};
    if (key == "1") return {WritingDirection::Right, true, true, false};
    if (key == "7") return {WritingDirection::Right, true, false, true};
    return {};
}

Point cursorAfterGlyph(Point origin, const LayoutRules& rules, int advance, bool secondPass) {
    switch (rules.direction) {
        case WritingDirection::Down: return {origin.x, wrapped(origin.y + advance, kCursorMaxY)};
        case WritingDirection::Up: return {origin.x, wrapped(origin.y - advance, kCursorMaxY)};
        case WritingDirection::Right: break;
    }
    // A second pass lies one pixel to the right, so where the rules say so the cursor moves one
    // more; glyphOriginBefore must subtract the same pixel.
    const int extra = secondPass && rules.passMovesCursor ? 1 : 0;
    return {wrapped(origin.x + extra + advance, kCursorMaxX), origin.y};
}

GlyphOrigin glyphOriginBefore(Point cursor, const LayoutRules& rules, int advance, bool secondPass) {
    Point at = cursor;
    switch (rules.direction) {
        case WritingDirection::Down: at.y -= advance; break;
        case WritingDirection::Up: at.y += advance; break;
        case WritingDirection::Right: at.x -= advance + (secondPass && rules.passMovesCursor ? 1 : 0); break;
    }
    // Moving right with the cursor at x 4 and an advance of 9 gives -5, which becomes x 0 with
    // onPage false.
    GlyphOrigin out{at, true};
    if (at.x < 0)
        out = {{0, at.y}, false};
    else if (at.x > kCursorMaxX)
        out = {{kCursorMaxX, at.y}, false};
    else if (at.y < 0)
        out = {{at.x, 0}, false};
    else if (at.y > kCursorMaxY)
        out = {{at.x, kCursorMaxY}, false};
    return out;
}

}  // namespace ds
