/*
 * Draws the glyph of one typed character with the cursor dot hidden, moves the cursor past it and
 * returns to the key loop. The glyph's record stays in the lettering state, where Backspace finds
 * it again.
 */
#include "lettering/DrawTypedGlyph.h"

#include "editor/StatusRow.h"
#include "lettering/GlyphDrawing.h"
#include "lettering/GlyphErrors.h"
#include "lettering/LayoutRules.h"

namespace ds {

LetteringNext drawTypedGlyph(Editor& e, int code) {
    auto& l = e.state.lettering;
    l.glyphIndex = code - kFirstGlyphCode;
    toggleCursorDot(e);
    // An entry without commands only beeps; the second toggle brings back the dot hidden above.
    if (l.fontTable[l.glyphIndex].commands.empty()) {
        toggleCursorDot(e);
        e.machine.beep();
        return LetteringNext::at(LetteringStep::LetteringKeyLoop);
    }
    const Point origin = e.state.cursor;
    l.lastGlyph = glyphRecordFor(e, l.glyphIndex);
    drawGlyphOrTrap(
        e, [&] { drawNewGlyph(e, *l.lastGlyph, origin); }, [] {});
    const GlyphRecord& g = *l.lastGlyph;
    e.state.cursor = cursorAfterGlyph(origin, g.rules, g.advance, g.secondPass);
    showCoordinates(e);
    toggleCursorDot(e);
    return LetteringNext::at(LetteringStep::LetteringKeyLoop);
}

}  // namespace ds
