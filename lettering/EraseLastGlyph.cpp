#include "lettering/EraseLastGlyph.h"

#include "editor/StatusRow.h"
#include "lettering/GlyphDrawing.h"
#include "lettering/GlyphErrors.h"
#include "lettering/LayoutRules.h"

namespace ds {

LetteringNext eraseLastGlyph(Editor& e) {
    auto& l = e.state.lettering;
    const int savedLetterColour = l.letterColour;
    // Before any glyph was typed, the one at GlyphIndex as the font stands,
    // with the passes the letter colour gives it: the eraser's colour only
    // says what they are drawn in.
    const GlyphRecord glyph = l.lastGlyph ? *l.lastGlyph : glyphRecordFor(e, l.glyphIndex);
    l.letterColour = *colourQuestion(e, "ERASER COLOR?", ColourForm::Polling);
    blankRightZone(e);
    clearStatusRow(e);
    showCoordinates(e);
    toggleCursorDot(e);

    const GlyphOrigin origin = glyphOriginBefore(e.state.cursor, glyph.rules, glyph.advance, glyph.secondPass);
    e.state.cursor = origin.at;
    if (!origin.onPage) {
        e.machine.beep();
    } else {
        drawGlyphOrTrap(
            e, [&] { redrawGlyph(e, glyph, origin.at); }, [&] { l.letterColour = savedLetterColour; });
    }
    l.letterColour = savedLetterColour;
    toggleCursorDot(e);
    showCoordinates(e);
    showLetteringStatus(e);
    return LetteringNext::at(LetteringStep::LetteringKeyLoop);
}

}  // namespace ds
